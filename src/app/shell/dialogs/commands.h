// The commands of the menu and toolbar: what each opens, and who may use it when.
#pragma once

#include "platform/base/types.h"

namespace app {

// Checks the user's rights, the open windows and the password, and then runs the command or has its dialog opened.
bool DispatchMenuCommand(platform::HWND window, int command);

bool mayUseCommand(int command);
// Whether the user may open a dialog that was open when the layout of the screen was saved.
bool mayOpenDialog(int dialog);

// Switches every menu item and toolbar button on or off, by the user's rights and whether named users are on.
void ApplyMenuRights();

}  // namespace app
