// Closing the financial year.
#pragma once

#include "app/period/rules/audit_clear.h"

namespace app::period {

struct YearEnd {
    records::DateNumber today = 0;
    bool clearAuditTrail = false;
    bool actualsToBudgets = false;
    double budgetIncrease = 0;  // percent
};

// Clears the profit and loss accounts into retained earnings, makes this year's figures last year's and starts the
// next year: all of that, or nothing. The journals are listed in a report at `reportPath`.
Outcome closeYear(Books& books, const YearEnd& run, std::string_view reportPath, Progress& progress, Remarks& remarks);

}  // namespace app::period
