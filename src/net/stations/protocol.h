// What the two sides of a station agree on, besides the messages themselves.
#pragma once

#include <string_view>

#include "net/client.h"

namespace net {

// The events that a station posts to its own window are NetworkEvent, in common/messages.h.

// The server's first word in a session.
constexpr std::string_view kWelcome = "+";
constexpr std::string_view kNoFreeSlot = "-";

// One byte more than any message has, so that an oversized one shows.
constexpr std::size_t kReceiveLimit = kMaxMessageSize + 1;

}  // namespace net
