/*
 * Keeps the window's messages flowing while a condition is awaited, and discards keys and clicks.
 */
#include "net/waiting.h"

#include "platform/base/clock.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

namespace net {
using namespace platform;

namespace {

constexpr UINT kLookInterval = 20;  // milliseconds

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message > WM_MOUSEMOVE && message <= WM_MOUSELAST);
}

}  // namespace

bool dispatchWithoutInput() {
    MSG message;
    if (!GetMessage(message)) {
        // GetMessage has consumed the quit message, so it is posted again for the outer loops.
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (!IsInputMessage(message.message)) DispatchMessage(message);
    return true;
}

bool waitUntil(const std::function<bool()>& condition) {
    if (condition()) return true;

    const WaitCursor hourglass;
    const std::int64_t deadline = GetTickCount() + kPatience;
    // GetMessage blocks while nothing arrives; this timer wakes it so that the condition and
    // deadline are looked at again.
    const UINT alarm = SetTimer({}, 0, kLookInterval);
    bool met = false;
    while (alarm && !met && GetTickCount() < deadline && dispatchWithoutInput()) met = condition();
    KillTimer({}, alarm);
    return met;
}

}  // namespace net
