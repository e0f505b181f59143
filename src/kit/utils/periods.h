// Where a date lies in a company's financial year.
#pragma once

#include "kit/records/accounts.h"
#include "kit/records/company.h"

namespace utils {

using records::CompanyRecord;
using records::DateNumber;
using records::PeriodBucket;

constexpr PeriodBucket kBeforeTheYear = 0;
constexpr PeriodBucket kLastPeriod = records::kMonthsInYear;

// The first day of a month of the financial year: period 1 gives the year's start, and 13 the next year's.
[[nodiscard]] DateNumber periodStart(const CompanyRecord& company, PeriodBucket period);

// Both are false for no date.
[[nodiscard]] bool ISDATEOUTSIDEFYEAR(const CompanyRecord& company, DateNumber date);
[[nodiscard]] bool ISDATEBEYONDFYEAR(const CompanyRecord& company, DateNumber date);

// Above kLastPeriod for a date beyond the year.
[[nodiscard]] PeriodBucket GETBUCKETNUMBER(const CompanyRecord& company, DateNumber date);
[[nodiscard]] PeriodBucket GETPRIORYEARBUCKETNUMBER(const CompanyRecord& company, DateNumber date);

}  // namespace utils
