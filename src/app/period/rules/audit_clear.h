// Shortening the audit trail without changing any balance.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app::period {

// What went amiss in a run without stopping it.
using Remarks = std::vector<Outcome>;

// Folds the postings dated before `date` into one opening balance for each nominal account, except those that still
// wait for the bank reconciliation or the VAT return. Folded items that are not yet settled stay with their customer
// or supplier. The new order is: those items, the opening balances, the postings kept whole.
Outcome ClearAuditTrail(Books& books, records::DateNumber date, Progress& progress, Remarks& remarks);

}  // namespace app::period
