// The class "Static": labels, rules, frames and icons. None takes the mouse or the focus.
#pragma once

#include "platform/window/messages.h"

namespace platform {

// Text wraps at blanks. A label too low for two lines is centred vertically, and so lines up with its field.
constexpr DWORD SS_LEFT = 0, SS_CENTER = 1, SS_RIGHT = 2, SS_ICON = 3, SS_BLACKRECT = 4, SS_GRAYRECT = 5,
                SS_WHITERECT = 6, SS_BLACKFRAME = 7, SS_GRAYFRAME = 8, SS_WHITEFRAME = 9, SS_SIMPLE = 11,
                SS_LEFTNOWORDWRAP = 12;
constexpr DWORD SS_TYPEMASK = 0x0F;
constexpr DWORD SS_NOPREFIX = 0x80;  // '&' is shown, and marks no mnemonic

constexpr UINT STM_SETICON = WM_USER;  // w: HICON

}  // namespace platform
