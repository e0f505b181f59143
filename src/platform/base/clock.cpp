#include "platform/base/clock.h"

#include <chrono>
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

std::int64_t GetTickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
