// The controls of the dialogs that print layouts.
#pragma once

#include "app/res/ids/common.h"

namespace app::id {

constexpr int BrowseLayouts = 275;
constexpr int StatementFrom = Date;
constexpr int StatementTo = DueDate;

// Of the invoice window: the kind of the invoice in hand.
constexpr int ShownInvoiceKind = 1292;

}  // namespace app::id
