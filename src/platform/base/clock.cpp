#include "platform/base/clock.h"

#include <ctime>

namespace platform {
namespace {

std::optional<LocalTime> fixedMoment;

}  // namespace

LocalTime localTime() {
    return fixedMoment ? *fixedMoment : localTimeAt(std::time(nullptr));
}

LocalTime localTimeAt(std::int64_t secondsSince1970) {
    const std::time_t moment = secondsSince1970;
    std::tm local{};
    localtime_r(&moment, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void fixLocalTime(std::optional<LocalTime> moment) {
    fixedMoment = moment;
}

// Long work asks after every record whether it is time to show its progress, so the clock must be cheap to read. The
// coarse one is a few milliseconds behind, which such deadlines do not notice.
std::int64_t GetTickCount() {
    constexpr std::int64_t kNanosecondsToAMillisecond = 1'000'000;
    constexpr std::int64_t kMillisecondsToASecond = 1'000;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::int64_t{now.tv_sec} * kMillisecondsToASecond + now.tv_nsec / kNanosecondsToAMillisecond;
}

}  // namespace platform
