// Day numbers, and the texts in which dates are typed and shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/records/stored.h"

namespace utils {

using records::DateNumber;

// The last day that a record can hold: 17 September 2059.
constexpr DateNumber kLastDate = 32767;

struct DateComponents {
    static constexpr int kBaseYear = 1900;

    int day = 0;
    int month = 0;  // from 1
    int year = 0;   // since kBaseYear

    constexpr int fullYear() const { return kBaseYear + year; }
    constexpr bool operator==(const DateComponents&) const = default;
};

// Counts on past kLastDate, and takes a month outside 1 to 12 as lying in a later or an earlier year.
[[nodiscard]] DateNumber dateNumber(DateComponents date);

// All zeros for no date.
[[nodiscard]] DateComponents DATENUMBERTOCOMPONENTS(DateNumber date);

// "261226" and "26/12/26"; as many blanks for no date.
[[nodiscard]] std::string DATESTRINGFROMCOMPONENTS(DateComponents date);
[[nodiscard]] std::string DATENUMBERTOSTRING(DateNumber date);
[[nodiscard]] std::string DATENUMBERTOFULLSTRING(DateNumber date);

// "26th December 2026", padded to 20 characters.
[[nodiscard]] std::string DATENUMBERTOTEXT(DateNumber date);

// A date is exactly six digits, with or without anything between them. Years run from 80 for 1980 to 59 for 2059.
[[nodiscard]] std::optional<DateComponents> DATESTRINGTOCOMPONENTS(std::string_view text);
[[nodiscard]] DateNumber DATESTRINGTONUMBER(std::string_view text);
[[nodiscard]] bool ISDATEVALID(std::string_view text);

// Today, or 0 when the clock shows a date that could not be typed.
[[nodiscard]] DateNumber GETSYSTEMDATE();
[[nodiscard]] std::string GETSYSTEMTIME();

// The number of days in a month; 0 when there is no such month. The year may be in full or since 1900.
[[nodiscard]] int GETLASTDATE(int year, int month);

// Empty when there is no such month.
[[nodiscard]] std::string_view monthName(int month);

}  // namespace utils
