// Logging on and off, and asking for a password again.
#pragma once

#include "app/shell/dialogs/application.h"

namespace app {

enum class Greeting { None, Picture };

// Asks whatever the company asks of those who come in; the company need not be the open one. With the picture, it is
// shown for a moment even when there is nothing to ask. Nothing when the user cancels.
std::optional<User> logOnTo(Books& company, platform::HWND owner, Greeting greeting);

// Each asks only when there is a password: the logged-on user's, or that of the company itself.
bool confirmUser(platform::HWND owner);
bool confirmCompanyPassword(Books& company, platform::HWND owner);

// For the dialogs that are opened from now on.
void use3DLook(bool on);

// Brings the caption, the menu, the look and the hint cards into line with the company's and the user's settings.
void followSettings();
// Reads the company's records again, and does the same for everything else. It follows every log-on, restore and
// change of company.
void followCompany();

// Goes over to the company in a folder as that user. When it cannot be opened, the present one stays.
bool changeCompany(const std::string& folder, User user);

std::string serverNameFile();

}  // namespace app
