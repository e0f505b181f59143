#include "kit/utils/dates.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/base/clock.h"
#include "platform/base/text.h"

namespace utils {
namespace {

namespace chrono = std::chrono;
using platform::format;

// Two digits 80 to 99 are 1980 to 1999, and 00 to 59 are 2000 to 2059: the whole span a record can hold, so that
// books kept today can be carried on for as long as their dates fit, and not only up to 2025.
constexpr int kFirstYear = 80;
constexpr std::size_t kDateDigits = 6;
constexpr std::size_t kLongestTypedDate = 10;
constexpr std::size_t kLongFormWidth = 20;

struct Month {
    std::string_view name;
    int days;
};
constexpr Month kMonths[] = {{"January", 31},   {"February", 28}, {"March", 31},    {"April", 30},
                             {"May", 31},       {"June", 30},     {"July", 31},     {"August", 31},
                             {"September", 30}, {"October", 31},  {"November", 30}, {"December", 31}};
constexpr int kFebruary = 2;

constexpr bool isMonth(int month) {
    return month >= 1 && month <= std::ssize(kMonths);
}

bool isValid(DateComponents date) {
    return date.year >= kFirstYear && date.day >= 1 && date.day <= GETLASTDATE(date.year, date.month) &&
           dateNumber(date) <= kLastDate;
}

const char* suffixOf(int day) {
    if (day >= 11 && day <= 13) return "th";
    switch (day % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::string _ParseDate(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text.substr(0, kLongestTypedDate), std::back_inserter(digits), platform::isDigit);
    return digits;
}

}  // namespace

DateNumber dateNumber(DateComponents date) {
    const auto month = chrono::year(date.fullYear()) / chrono::January + chrono::months(date.month - 1);
    return static_cast<DateNumber>(chrono::sys_days(month / 1).time_since_epoch().count()) + date.day;
}

DateComponents DATENUMBERTOCOMPONENTS(DateNumber date) {
    if (date <= 0) return {};
    const chrono::year_month_day parts{chrono::sys_days(chrono::days(date - 1))};
    return {static_cast<int>(unsigned{parts.day()}), static_cast<int>(unsigned{parts.month()}),
            int{parts.year()} - DateComponents::kBaseYear};
}

std::string DATESTRINGFROMCOMPONENTS(DateComponents date) {
    return format("%02d%02d%02d", date.day, date.month, date.year % 100);
}

std::string DATENUMBERTOSTRING(DateNumber date) {
    return date > 0 ? DATESTRINGFROMCOMPONENTS(DATENUMBERTOCOMPONENTS(date)) : "      ";
}

std::string DATENUMBERTOFULLSTRING(DateNumber date) {
    return date > 0 ? DATENUMBERTOSTRING(date).insert(4, "/").insert(2, "/") : "        ";
}

std::string DATENUMBERTOTEXT(DateNumber date) {
    if (date <= 0) return platform::padded("", kLongFormWidth);
    const DateComponents parts = DATENUMBERTOCOMPONENTS(date);
    const std::string month(monthName(parts.month));
    return platform::padded(format("%d%s %s %d", parts.day, suffixOf(parts.day), month.c_str(), parts.fullYear()),
                            kLongFormWidth);
}

std::optional<DateComponents> DATESTRINGTOCOMPONENTS(std::string_view text) {
    const std::string digits = _ParseDate(text);
    if (digits.size() != kDateDigits) return std::nullopt;

    const auto pair = [&](std::size_t at) { return (digits[at] - '0') * 10 + digits[at + 1] - '0'; };
    const DateComponents date{pair(0), pair(2), pair(4) < kFirstYear ? pair(4) + 100 : pair(4)};
    if (!isValid(date)) return std::nullopt;
    return date;
}

DateNumber DATESTRINGTONUMBER(std::string_view text) {
    const auto date = DATESTRINGTOCOMPONENTS(text);
    return date ? dateNumber(*date) : 0;
}

bool ISDATEVALID(std::string_view text) {
    return DATESTRINGTOCOMPONENTS(text).has_value();
}

DateNumber GETSYSTEMDATE() {
    const platform::LocalTime now = platform::localTime();
    const DateComponents today{now.day, now.month, now.year - DateComponents::kBaseYear};
    return isValid(today) ? dateNumber(today) : 0;
}

std::string GETSYSTEMTIME() {
    const platform::LocalTime now = platform::localTime();
    return format("%02d:%02d", now.hour, now.minute);
}

int GETLASTDATE(int year, int month) {
    if (!isMonth(month)) return 0;
    return kMonths[month - 1].days + (month == kFebruary && year % 4 == 0 ? 1 : 0);
}

std::string_view monthName(int month) {
    return isMonth(month) ? kMonths[month - 1].name : "";
}

}  // namespace utils
