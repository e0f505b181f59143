// Waiting for another station.
#pragma once

#include <functional>

#include "platform/base/types.h"

namespace net {

// In milliseconds: how long any station waits for another.
constexpr platform::UINT kPatience = 20'000;

// Takes the next message and dispatches it, unless it is a key or a click. False when the program is to end.
bool dispatchWithoutInput();

// Does that under the hourglass until the condition holds. False when patience runs out first.
bool waitUntil(const std::function<bool()>& condition);

}  // namespace net
