// The hooks through which the framework sees keys, and a host's messages, before any window does.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/window/input.h"
#include "platform/window/mdi.h"

using namespace platform;

namespace dentry {

namespace {

// F4 and F5 belong to the fields, and F10 to the menu.
constexpr UINT kFunctionKeys[] = {VK_F1, VK_F2, VK_F3, VK_F6, VK_F7, VK_F8, VK_F9, VK_F11, VK_F12};

// The host must see these even when a dialog has taken them.
constexpr UINT kHostsMessages[] = {WM_ACTIVATE,   WM_KILLFOCUS, WM_ACTIVATEAPP, WM_NCACTIVATE,
                                   WM_SYSKEYDOWN, WM_SYSKEYUP,  WM_SYSCHAR,     WM_SYSCOMMAND};

bool isAmong(std::span<const UINT> values, WPARAM value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

HWND focusedPictureButton() {
    const HWND focus = GetFocus();
    return isOfClass(focus, kBitmapButtonClass) || isOfClass(GetParent(focus), kBitmapButtonClass) ? focus : HWND{};
}

void releaseKey(const DEntryState& state, WPARAM key) {
    if (key == VK_RETURN) library().enterUnanswered = false;
    if (key == VK_RETURN && library().enterWindow != focusedPictureButton()) library().enterWindow = {};
    // Held Ctrl reaches the client with every key but F6: Ctrl+F6 has already moved to the next window, and F6 there
    // would act on a window the user did not mean (in an allocation, clearing a line).
    const bool switchedWindow = key == VK_F6 && isKeyDown(VK_CONTROL);
    if (isAmong(kFunctionKeys, key) && !switchedWindow) {
        SendMessage(state.options.frame, kFunctionKey, key, toParam(activeTarget(state)));
    }
}

// True to swallow the key.
bool pressKey(const DEntryState& state, WPARAM key) {
    const HWND child = GetActiveWindow() == state.options.frame ? activeMdiChild(state.mdiClient) : HWND{};
    const bool minimised = child && IsIconic(child);
    library().enterUnanswered = key == VK_RETURN;
    if (key == VK_RETURN) library().enterWindow = minimised ? HWND{} : focusedPictureButton();
    if (!minimised) return false;

    if (key == VK_RETURN) ShowWindow(child, SW_SHOWNORMAL);
    if (key == VK_ESCAPE) SendMessage(child, WM_CLOSE);
    return key == VK_RETURN || key == VK_ESCAPE;
}

}  // namespace

LRESULT KEYBOARDFILTERFUNC(int code, WPARAM key, LPARAM flags) {
    const DEntryState* state = code >= 0 ? stateOf(GetActiveWindow()) : nullptr;
    if (state && isOfClass(state->options.frame, kApplicationClass)) {
        if (flags & KF_UP) {
            releaseKey(*state, key);
        } else if (pressKey(*state, key)) {
            return 1;
        }
    }
    return CallNextHookEx(library().keyboardHook, code, key, flags);
}

// A host's message loop knows nothing of MODELESSDIALOGMESSAGE.
LRESULT MESSAGEFILTERFUNC(int code, WPARAM wParam, LPARAM lParam) {
    const DEntryState* state = code >= 0 ? stateOf(GetActiveWindow()) : nullptr;
    if (state && slotOf(activeTarget(*state))) {
        MSG& message = *fromParam<MSG>(lParam);
        const bool canHide = message.message < WM_USER && !isAmong(kHostsMessages, message.message);
        // Private messages are left for the host to dispatch, or they would arrive twice.
        if (message.message < WM_USER && MODELESSDIALOGMESSAGE(message, state->options.frame) && canHide) {
            message = {.hwnd = message.hwnd, .message = WM_TIMECHANGE};
            return 0;
        }
    }
    return CallNextHookEx(library().messageHook, code, wParam, lParam);
}

}  // namespace dentry
