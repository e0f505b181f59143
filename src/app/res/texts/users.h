// What the user is told about log-on, passwords and rights.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg InvalidPassword{8015, "You have entered an invalid password"};
constexpr Msg InvalidLogonName{8016, "You have entered an invalid logon name"};

constexpr Msg OverwriteUserCaption{8000, "Overwrite User"};
constexpr Msg OverwriteUser{8001, "User %s already exists.\n\nOverwrite the users current settings ?"};
constexpr Msg DeleteUserCaption{8004, "Delete User"};
constexpr Msg DeleteUser{8005, "Are you sure you wish to delete User %s?"};
constexpr Msg ModulesTitle{8009, "Modules for %s "};
constexpr Msg FullAccess{8010, "Full"};
constexpr Msg NoAccess{8011, "None"};
constexpr Msg PartialAccess{8012, "Partial"};
constexpr Msg ScreensTitle{8014, "Screens for %s (%s)"};
constexpr Msg SelectModuleFirst{6708, "You must select a module before using this option"};
constexpr Msg NameReserved{9003, "That logon name is reserved for the supervisor"};

}  // namespace app::msg
