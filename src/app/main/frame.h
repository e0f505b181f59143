// The frame window: the menu's commands, and what dialogs and the framework ask of the application.
#pragma once

#include "platform/base/types.h"

namespace app {

platform::LRESULT MAINWNDPROC(platform::HWND window, platform::UINT message, platform::WPARAM wParam,
                              platform::LPARAM lParam);

void showToolbar(bool shown);

// Closes every window of the application but the frame, and lets go of the company.
void shutDown();

}  // namespace app
