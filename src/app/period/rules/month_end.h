// Closing a month.
#pragma once

#include "app/period/rules/audit_clear.h"

namespace app::period {

enum class Closing { Month, Year };

// Refused while a recurring entry of this month or before is unposted. One dated in the next financial year cannot be
// posted yet, so it does not hold up the year end.
Outcome checkRecurringEntries(Books& books, records::DateNumber today, Closing closing);

struct MonthEnd {
    records::DateNumber today = 0;
    records::DateNumber clearDate = 0;
    bool clearAuditTrail = false;
    bool accruals = false;
    bool prepayments = false;
    bool depreciation = false;
};

// Runs the chosen steps, moves the recurring entries on and starts the month's turnovers afresh. A step that lacks a
// nominal account is left out and remarked on; any other failure undoes the whole run. `journals` counts the
// postings of the steps.
Outcome closeMonth(Books& books, const MonthEnd& run, Progress& progress, Remarks& remarks,
                   records::RecordNo* journals = nullptr);

}  // namespace app::period
