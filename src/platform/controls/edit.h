// The class "Edit": a field of one line, or of many. Lines end in "\r\n", which counts as one position.
#pragma once

#include "platform/window/messages.h"

namespace platform {

constexpr DWORD ES_LEFT = 0, ES_CENTER = 0x01, ES_RIGHT = 0x02, ES_MULTILINE = 0x04, ES_UPPERCASE = 0x08,
                ES_LOWERCASE = 0x10, ES_PASSWORD = 0x20, ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80,
                ES_READONLY = 0x800, ES_WANTRETURN = 0x1000;

constexpr UINT EM_GETSEL = WM_USER;      // answers (start, end)
constexpr UINT EM_SETSEL = WM_USER + 1;  // l: (start, end); an end of -1, or beyond the text, is its end
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;         // w: modified
constexpr UINT EM_REPLACESEL = WM_USER + 18;       // l: const char*
constexpr UINT EM_LIMITTEXT = WM_USER + 21;        // w: the most that can be typed; 0 for no limit
constexpr UINT EM_SETPASSWORDCHAR = WM_USER + 28;  // w: non-zero hides the text
constexpr UINT EM_SETREADONLY = WM_USER + 31;      // w: read-only

// Setting the text clears the modify flag and sends EN_CHANGE at once. Text pasted into a field of one line arrives
// as WM_CHAR messages, so whatever filters typing filters it too.
constexpr int EN_SETFOCUS = 0x100, EN_KILLFOCUS = 0x200, EN_CHANGE = 0x300;

inline void selectText(HWND edit, int start = 0, int end = -1) {
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(start, end));
}

}  // namespace platform
