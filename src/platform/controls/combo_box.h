// The class "ComboBox": a choice from a drop-down list, which with CBS_DROPDOWN can also be typed.
#pragma once

#include <string>
#include <string_view>

#include "platform/window/messages.h"

namespace platform {

constexpr DWORD CBS_DROPDOWN = 2, CBS_DROPDOWNLIST = 3, CBS_SORT = 0x100;
constexpr DWORD CBS_TYPEMASK = 0x03;

// Choosing through these messages notifies nobody.
constexpr UINT CB_LIMITTEXT = WM_USER + 1;     // w: the most that can be typed
constexpr UINT CB_ADDSTRING = WM_USER + 3;     // l: const char*; answers its row
constexpr UINT CB_DELETESTRING = WM_USER + 4;  // w: row
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7;
constexpr UINT CB_GETLBTEXT = WM_USER + 8;      // w: row; l: std::string* to fill
constexpr UINT CB_INSERTSTRING = WM_USER + 10;  // w: row, or -1 for the end; l: const char*
constexpr UINT CB_RESETCONTENT = WM_USER + 11;
constexpr UINT CB_FINDSTRING = WM_USER + 12;    // l: a prefix, in either case
constexpr UINT CB_SELECTSTRING = WM_USER + 13;  // as CB_FINDSTRING, and chooses the row
constexpr UINT CB_SETCURSEL = WM_USER + 14;     // w: row, or -1 for none
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;  // w: open
constexpr UINT CB_GETITEMDATA = WM_USER + 16;   // w: row
constexpr UINT CB_SETITEMDATA = WM_USER + 17;   // w: row; l: data
constexpr UINT CB_FINDSTRINGEXACT = WM_USER + 24;

constexpr LRESULT CB_ERR = -1;
constexpr int CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5;

// The everyday messages with their types.
struct ComboBox {
    HWND window;

    int add(std::string_view text) const { return ask(CB_ADDSTRING, 0, toParam(std::string(text).c_str())); }
    void clear() const { ask(CB_RESETCONTENT); }
    int count() const { return ask(CB_GETCOUNT); }
    int current() const { return ask(CB_GETCURSEL); }
    void setCurrent(int row) const { ask(CB_SETCURSEL, row); }

    std::string text(int row) const {
        std::string text;
        ask(CB_GETLBTEXT, row, toParam(&text));
        return text;
    }
    int ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(SendMessage(window, message, wParam, lParam));
    }
};

}  // namespace platform
