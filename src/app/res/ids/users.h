// The controls of the dialogs that keep users and their rights.
#pragma once

#include "app/res/ids/company.h"

namespace app::id {

constexpr int CopyUser = 1297;
constexpr int Modules = 1310;
constexpr int Screens = 1311;
constexpr int Access = 1314;
constexpr int FullAccess = 366;
constexpr int NoAccess = 367;
constexpr int PartialAccess = 368;

}  // namespace app::id
