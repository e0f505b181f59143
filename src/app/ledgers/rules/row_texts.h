// The text of a row in each list of the ledgers: its cells, joined by tabs.
#pragma once

#include <initializer_list>

#include "app/ledgers/rules/ageing.h"
#include "kit/records/document.h"
#include "kit/records/periodic.h"
#include "kit/records/product.h"

namespace app {

[[nodiscard]] std::string joinCells(std::initializer_list<std::string_view> cells);

// Two cells, of which the one for the value's sign holds its size; both are empty for nothing.
[[nodiscard]] std::string debitAndCreditCells(double value);

// The ledger windows and finders.
[[nodiscard]] std::string ledgerRow(const records::CustomerSupplierRecord& account);
[[nodiscard]] std::string ledgerRow(const records::NominalRecord& account);
[[nodiscard]] std::string ledgerRow(const records::ProductRecord& product);
[[nodiscard]] std::string bankRow(const records::NominalRecord& account);
[[nodiscard]] std::string invoiceRow(const records::DocumentRecord& invoice);
[[nodiscard]] std::string salesOrderRow(const records::DocumentRecord& order);
[[nodiscard]] std::string purchaseOrderRow(const records::DocumentRecord& order);
[[nodiscard]] std::string salesOrderLineRow(const records::DocumentItemRecord& item);
[[nodiscard]] std::string purchaseOrderLineRow(const records::DocumentItemRecord& item);
[[nodiscard]] std::string assetRow(const records::AssetRecord& asset);

// The enquiries. A posting that ends a group is given the group's total.
[[nodiscard]] std::string balanceRow(const records::CustomerSupplierRecord& account);
[[nodiscard]] std::string agedRow(const AgedRecord& aged);
[[nodiscard]] std::string historyRow(records::RecordNo number, const records::PostingRecord& posting,
                                     std::optional<double> groupTotal);
[[nodiscard]] std::string amountOutstandingRow(const records::PostingRecord& posting);
[[nodiscard]] std::string nominalHistoryRow(records::RecordNo number, const records::PostingRecord& posting,
                                            double value);

}  // namespace app
