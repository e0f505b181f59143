// Menu bars and their pop-ups. Choosing an item posts WM_COMMAND to the window that has the bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

constexpr UINT MF_BYCOMMAND = 0, MF_BYPOSITION = 0x400;  // what `item` is; a command is looked for in pop-ups too
constexpr UINT MF_ENABLED = 0, MF_GRAYED = 0x01, MF_DISABLED = 0x02;
constexpr UINT MF_UNCHECKED = 0, MF_CHECKED = 0x08;
constexpr UINT MF_STRING = 0, MF_POPUP = 0x10, MF_SEPARATOR = 0x800;

// An item with items of its own is a pop-up, and one without text a separator. In the text '&' marks the
// mnemonic, and what follows a tab is shown as the item's key.
struct MenuItem {
    std::string text;
    int id = 0;
    std::vector<MenuItem> items;
    UINT flags = 0;
};

HMENU CreateMenu(const std::vector<MenuItem>& items = {});
void DestroyMenu(HMENU menu);
void SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);

HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
int GetMenuItemID(HMENU menu, int position);  // -1 for a pop-up

// Changes show at once. These three answer the MF_... state before, or -1 when there is no such item.
int GetMenuState(HMENU menu, int item, UINT flags = MF_BYCOMMAND);
int EnableMenuItem(HMENU menu, int item, UINT flags);
int CheckMenuItem(HMENU menu, int item, UINT flags);

bool AppendMenu(HMENU menu, const MenuItem& added);
bool InsertMenu(HMENU menu, int before, UINT flags, const MenuItem& added);
bool DeleteMenu(HMENU menu, int item, UINT flags = MF_BYCOMMAND);

}  // namespace platform
