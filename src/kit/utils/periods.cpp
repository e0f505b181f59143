#include "kit/utils/periods.h"

#include <algorithm>

#include "kit/utils/dates.h"

namespace utils {
namespace {

PeriodBucket bucketOf(DateNumber date, int firstMonth, int startYear) {
    if (date <= 0) return kBeforeTheYear;
    const DateComponents parts = DATENUMBERTOCOMPONENTS(date);
    return std::max(parts.month - firstMonth + (parts.year - startYear) * records::kMonthsInYear, kBeforeTheYear);
}

}  // namespace

DateNumber periodStart(const CompanyRecord& company, PeriodBucket period) {
    return dateNumber({.day = 1, .month = company.firstMonth + period, .year = company.startYear});
}

bool ISDATEOUTSIDEFYEAR(const CompanyRecord& company, DateNumber date) {
    return date != 0 && (date < periodStart(company, 1) || ISDATEBEYONDFYEAR(company, date));
}

bool ISDATEBEYONDFYEAR(const CompanyRecord& company, DateNumber date) {
    return date != 0 && date >= periodStart(company, kLastPeriod + 1);
}

PeriodBucket GETBUCKETNUMBER(const CompanyRecord& company, DateNumber date) {
    return bucketOf(date, company.firstMonth, company.startYear);
}

PeriodBucket GETPRIORYEARBUCKETNUMBER(const CompanyRecord& company, DateNumber date) {
    return bucketOf(date, company.firstMonth, company.startYear - 1);
}

}  // namespace utils
