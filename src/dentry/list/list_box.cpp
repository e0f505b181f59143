// The framework's plain list: a frame around a stock list box in which each click toggles a row.
#include "platform/controls/list_box.h"

#include "dentry/widgets/procedures.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"

using namespace platform;

namespace dentry {
namespace {

constexpr DWORD kInnerStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                              LBS_MULTIPLESEL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL;

bool isListBoxMessage(UINT message) {
    return message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT;
}

}  // namespace

LRESULT LISTBOXWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND inner = GetWindow(window, GW_CHILD);
    switch (message) {
        case WM_CREATE:
            MoveWindow(
                CreateWindow(
                    {.lpszClass = "ListBox", .style = kInnerStyle, .hwndParent = window, .id = GetDlgCtrlID(window)}),
                GetClientRect(window));
            return 0;
        case WM_SIZE: MoveWindow(inner, GetClientRect(window)); return 0;
        case WM_SETFOCUS: SetFocus(inner); return 0;
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_COMMAND: return SendMessage(GetParent(window), message, wParam, lParam);
        case WM_SETREDRAW:
        case WM_SETFONT: return SendMessage(inner, message, wParam, lParam);
    }
    if (isListBoxMessage(message)) return SendMessage(inner, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dentry
