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

// Replaces the file of prepayments or of accruals, unless an entry is incomplete.
Outcome savePrepayments(Books& books, DataFile file, const std::vector<records::PrepayAccrualRecord>& entries);

}  // namespace app
