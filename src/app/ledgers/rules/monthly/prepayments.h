// The lists of prepayments and of accruals: amounts that the month end charges in equal parts.
#pragma once

#include "app/shell/rules/books.h"
#include "kit/records/periodic.h"

namespace app {

[[nodiscard]] bool isSpreadLength(int months);

// Not rounded; 0 while there are no months.
[[nodiscard]] double monthlyPart(const records::PrepayAccrualRecord& entry);

[[nodiscard]] bool isPartlyPosted(const records::PrepayAccrualRecord& entry);

// Refuses the bank accounts and all the control accounts. It serves for depreciation too.
Outcome checkChargeAccount(Books& books, std::string_view nominal);

// Replaces the file of prepayments or of accruals, unless an entry is incomplete. `opened` is the file as the list was
// read when it was opened. The months posted belong to the month end: where one ran since, an entry as it was opened
// keeps the count that the file now holds. Refused when the file was changed in any other way meanwhile.
Outcome savePrepayments(Books& books, DataFile file, const std::vector<records::PrepayAccrualRecord>& opened,
                        std::vector<records::PrepayAccrualRecord> entries);

}  // namespace app
