// The controls and commands of the telephone dialler.
#pragma once

namespace app::id {

constexpr int ModemReply = 214;
constexpr int SecondsLeft = 293;

constexpr int EndDialler = 200;  // without touching the port
constexpr int HangUp = 1114;

}  // namespace app::id
