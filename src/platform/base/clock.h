// The date, the time of day, and the passing of time.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct LocalTime {
    int year = 0;   // in full: 2026
    int month = 0;  // from 1
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

[[nodiscard]] LocalTime localTime();
[[nodiscard]] LocalTime localTimeAt(std::int64_t secondsSince1970);

// Makes localTime() stand still at the given moment, or run again.
void fixLocalTime(std::optional<LocalTime> moment);

// Milliseconds since some fixed moment, to within a few; never goes back.
[[nodiscard]] std::int64_t GetTickCount();

}  // namespace platform
