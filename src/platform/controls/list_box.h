// The class "ListBox". It paints only the rows in view, and is as quick with a million as with ten.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/owner_draw.h"
#include "platform/window/messages.h"

namespace platform {

constexpr DWORD LBS_NOTIFY = 0x01, LBS_SORT = 0x02, LBS_MULTIPLESEL = 0x08, LBS_OWNERDRAWFIXED = 0x10,
                LBS_HASSTRINGS = 0x40, LBS_USETABSTOPS = 0x80, LBS_WANTKEYBOARDINPUT = 0x400,
                LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;  // every list box keeps the height it is given

// An "item" is a const char*, or the item data itself in an owner-drawn list without LBS_HASSTRINGS.
// Selecting through these messages notifies nobody.
constexpr UINT LB_ADDSTRING = WM_USER + 1;     // l: item; answers its row
constexpr UINT LB_INSERTSTRING = WM_USER + 2;  // w: row, or -1 for the end; l: item
constexpr UINT LB_DELETESTRING = WM_USER + 3;  // w: row; answers the rows left
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETSEL = WM_USER + 6;     // w: selected; l: row, or -1 for all
constexpr UINT LB_SETCURSEL = WM_USER + 7;  // w: row, or -1 for none
constexpr UINT LB_GETSEL = WM_USER + 8;     // w: row
constexpr UINT LB_GETCURSEL = WM_USER + 9;  // the caret row when many can be selected
constexpr UINT LB_GETTEXT = WM_USER + 10;   // w: row; l: std::string* to fill
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;  // as LB_FINDSTRING, and selects the row
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
constexpr UINT LB_FINDSTRING = WM_USER + 16;  // w: the row before the first to try, or -1; l: a prefix, or exact data
constexpr UINT LB_GETSELCOUNT = WM_USER + 17;
constexpr UINT LB_GETSELITEMS = WM_USER + 18;          // l: std::vector<int>* to fill with the rows
constexpr UINT LB_SETTABSTOPS = WM_USER + 19;          // w: how many; l: const int*, in dialog units
constexpr UINT LB_SETHORIZONTALEXTENT = WM_USER + 21;  // w: the rows' width in pixels
constexpr UINT LB_SETTOPINDEX = WM_USER + 24;          // w: row
constexpr UINT LB_GETITEMRECT = WM_USER + 25;          // w: row; l: RECT* to fill
constexpr UINT LB_GETITEMDATA = WM_USER + 26;          // w: row
constexpr UINT LB_SETITEMDATA = WM_USER + 27;          // w: row; l: data
constexpr UINT LB_SELITEMRANGE = WM_USER + 28;         // w: selected; l: (first row, last row)
constexpr UINT LB_SETCARETINDEX = WM_USER + 31;        // w: row, which is brought into view
constexpr UINT LB_GETCARETINDEX = WM_USER + 32;
constexpr UINT LB_SETITEMHEIGHT = WM_USER + 33;  // l: pixels
constexpr UINT LB_GETITEMHEIGHT = WM_USER + 34;
constexpr UINT LB_FINDSTRINGEXACT = WM_USER + 35;

constexpr LRESULT LB_ERR = -1, LB_ERRSPACE = -2;
constexpr int LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5;

// The everyday messages with their types, for any window that answers them.
struct ListBox {
    HWND window;

    int add(std::string_view text) const { return ask(LB_ADDSTRING, 0, toParam(std::string(text).c_str())); }
    int addData(LPARAM data) const { return ask(LB_ADDSTRING, 0, data); }
    void remove(int row) const { ask(LB_DELETESTRING, row); }
    void clear() const { ask(LB_RESETCONTENT); }
    int count() const { return ask(LB_GETCOUNT); }
    int current() const { return ask(LB_GETCURSEL); }
    void setCurrent(int row) const { ask(LB_SETCURSEL, row); }
    bool isSelected(int row) const { return ask(LB_GETSEL, row) > 0; }
    void select(int row, bool selected = true) const { ask(LB_SETSEL, selected, row); }
    LPARAM data(int row) const { return SendMessage(window, LB_GETITEMDATA, row); }
    void setData(int row, LPARAM data) const { ask(LB_SETITEMDATA, row, data); }

    std::string text(int row) const {
        std::string text;
        ask(LB_GETTEXT, row, toParam(&text));
        return text;
    }
    std::vector<int> selectedRows() const {
        std::vector<int> rows;
        ask(LB_GETSELITEMS, 0, toParam(&rows));
        return rows;
    }
    int ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(SendMessage(window, message, wParam, lParam));
    }
};

}  // namespace platform
