// Logging on and off, and asking for a password again.
#pragma once

#include "app/shell/dialogs/application.h"

namespace app {

enum class Greeting { None, Picture };

// Asks whatever the company asks of those who come in; the company need not be the open one. With the picture, it is
// shown for a moment even when there is nothing to ask. Nothing when the user cancels.
std::optional<User> logOnTo(Books& company, HWND owner, Greeting greeting);

// Each asks only when there is a password: the logged-on user's, or that of the company itself.
bool confirmUser(HWND owner);
bool confirmCompanyPassword(Books& company, HWND owner);

// Reads the company's records again, and brings caption, menu, criteria and wallpaper into line with them and with
// the user. It follows every log-on and every change of company.
void followCompany();

// The same for a new user, who is also made known to the other stations. False when they cannot be reached.
bool continueAs(User user);

std::string serverNameFile();

}  // namespace app
