// What an owner-drawn list box or button asks of its parent.
#pragma once

#include "platform/base/types.h"

namespace platform {

constexpr UINT ODT_LISTBOX = 2, ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4;
constexpr UINT ODS_SELECTED = 0x01, ODS_DISABLED = 0x04, ODS_FOCUS = 0x10;
constexpr UINT ODS_HOTLIGHT = 0x40;  // the mouse is over the button

// The action is always ODA_DRAWENTIRE, on a freshly erased background.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    int CtlID = 0;
    int itemID = 0;  // the row; -1 for the focus mark of an empty list
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    LPARAM itemData = 0;
};

// Sent once, while the list box is being made.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    int CtlID = 0;
    int itemHeight = 0;
};

// The first item is the one being placed or looked for, and has no row yet.
struct COMPAREITEMSTRUCT {
    UINT CtlType = 0;
    int CtlID = 0;
    HWND hwndItem;
    int itemID1 = -1;
    LPARAM itemData1 = 0;
    int itemID2 = 0;
    LPARAM itemData2 = 0;
};

}  // namespace platform
