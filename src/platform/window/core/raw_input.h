// Keys and mouse actions as they came from the desktop. Each finds its window only when its turn comes, since what
// went before may have moved the focus or opened a box.
#pragma once

#include <optional>

#include "platform/window/core/window_record.h"

namespace platform::core {

struct RawInput {
    MSG message;      // `hwnd` is the top-level window that it arrived at
    WPARAM held = 0;  // MK_... bits and kAltHeld
    char character = 0;
};

constexpr WPARAM kAltHeld = 0x20;

constexpr bool isKeyMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}
constexpr bool isMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

// Starts taking input away from Qt's widgets.
void interceptInput();
void queueInput(const RawInput& input);

// The message that the input would become, without acting on it.
MSG previewInput(const RawInput& input);
// Runs the hooks and any change of activation; nothing when the input goes no further.
std::optional<MSG> takeInput(const RawInput& input);

// A choice that a menu takes in itself counts as input, so that GetKeyState says what was held as it was made.
void noteHeldAsChosen(WPARAM held);

// For a control that has been clicked. False when the focus was refused, or the click ended meanwhile in a box.
bool takeFocusByClick(HWND control);

}  // namespace platform::core
