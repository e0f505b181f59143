// The keyboard and the mouse: focus, activation, key codes, capture and cursors.
#pragma once

#include "platform/base/types.h"

namespace platform {

// Synchronous and re-entrant. The loser is told first, while GetFocus already gives the new window; a SetFocus made
// meanwhile wins. Answers the window that had the focus.
HWND SetFocus(HWND window);
HWND GetFocus();
// The top-level window that has the focus. It stays so while another program is in front.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
// Whether the window is part of the one that the desktop has in front, with no menu or drop-down list open.
bool hasUsersAttention(HWND window);

// Letters and digits are their capital characters.
constexpr UINT VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04, VK_BACK = 0x08, VK_TAB = 0x09,
               VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14,
               VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
               VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
               VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DIVIDE = 0x6F;
constexpr UINT VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76,
               VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B;
constexpr UINT VK_OTHER = 0xDF;  // any other key that types a character

// Bits of a key message's lParam.
constexpr LPARAM KF_ALTDOWN = LPARAM{1} << 29, KF_REPEAT = LPARAM{1} << 30, KF_UP = LPARAM{1} << 31;
// Bits of a mouse message's wParam.
constexpr WPARAM MK_LBUTTON = 0x01, MK_RBUTTON = 0x02, MK_SHIFT = 0x04, MK_CONTROL = 0x08, MK_MBUTTON = 0x10;

// Negative while Shift, Control, Alt or a mouse button is held, as of the input message last taken.
int GetKeyState(UINT key);
inline bool isKeyDown(UINT key) {
    return GetKeyState(key) < 0;
}

HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
POINT GetCursorPos();

enum CursorShape {
    IDC_ARROW,
    IDC_IBEAM,
    IDC_WAIT,
    IDC_CROSS,
    IDC_SIZEWE,
    IDC_SIZENS,
    IDC_SIZENWSE,
    IDC_SIZENESW,
    IDC_HAND,
    IDC_ZOOM
};
HCURSOR LoadCursor(CursorShape shape);
// Holds until the mouse next moves over a window, or the program next waits. Answers the cursor replaced.
HCURSOR SetCursor(HCURSOR cursor);

// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursor(IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};

}  // namespace platform
