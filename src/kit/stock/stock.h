// Posting movements of stock, and costing what goes out first in, first out.
#pragma once

#include <optional>

#include "kit/recfile/file_table.h"
#include "kit/records/company.h"
#include "kit/records/product.h"

namespace stock {

using recfile::FileTable;
using recfile::Locking;

// Goods in reduce the quantity on order, and goods out the quantity allocated, unless they belong to no order.
enum class Order { Fulfilled, None };

// Completes the movement, appends it to its product's chain and updates the product; or answers false with no file
// changed. `price` becomes the product's last cost price on goods in; 0 stands for the movement's cost price.
// A movement without a quantity succeeds and posts nothing.
[[nodiscard]] bool STOCKPOST(FileTable& files, const records::CompanyRecord& company, Order order, double price,
                             records::StockMovementRecord& movement, Locking locking = Locking::Off);

// The cost of a quantity, taken from the oldest incoming movements of a chain, which are marked as used. What they
// cannot cover costs nothing. Nothing, with no file changed, when the chain is broken or cannot be written.
[[nodiscard]] std::optional<double> COSTOFSALES(FileTable& files, double quantity, records::RecordNo firstMovement);

// Replaces a movement by the next of its product; false at the end of the chain.
[[nodiscard]] bool GETTRANSACTIONITEM(FileTable& files, records::StockMovementRecord& movement);

enum class NonStockItem { No, Special1, Special2, Message, NonStockProduct };

// The three special codes count only when padded to full width. Any other code is looked up, if given a record.
[[nodiscard]] NonStockItem ISITNONSTOCKITEM(FileTable& files, std::string_view code,
                                            records::ProductRecord* product = nullptr);

}  // namespace stock
