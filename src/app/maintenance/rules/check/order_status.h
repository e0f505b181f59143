// The status that an order's lines imply, worked out one product line at a time.
#pragma once

#include <optional>

#include "kit/records/document.h"

namespace app::medic {

// None until the first product line.
using ExpectedStatus = std::optional<records::OrderStatus>;

ExpectedStatus afterSalesLine(ExpectedStatus soFar, const records::DocumentItemRecord& line);
ExpectedStatus afterPurchaseLine(ExpectedStatus soFar, const records::DocumentItemRecord& line, bool onOrder);

// Whether a purchase order has been placed, and is neither complete nor cancelled.
bool isOnOrder(records::OrderStatus status);

// The lines cannot show that an order was cancelled.
bool matches(records::OrderStatus stored, ExpectedStatus expected);

}  // namespace app::medic
