// The ways into the application: for its launcher, and for a host that shows it inside a window of its own.
#pragma once

#include <string_view>

#include "platform/base/types.h"

namespace app {

// Runs the application on the company in a folder, or in the program folder when none is given, until the user
// leaves it. Gives the code of the quit message, or 0 when it cannot start.
int STARTUP(std::string_view companyFolder, int showCommand, platform::HWND host = {}, platform::HWND hostClient = {});

// Opens a company without menu, toolbar, log-on or message loop. The host pumps the messages, and passes those that
// its window does not know to MAINWNDPROC.
[[nodiscard]] bool STARTAPP(std::string_view companyFolder, platform::HWND host, platform::HWND hostClient);
// Closes the application's windows and leaves the host's.
bool ENDAPP();

}  // namespace app
