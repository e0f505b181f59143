// The texts of the telephone dialler.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg CantOpenPort{40, "Can't Open Communications Port"};
constexpr Msg CantClosePort{41, "Can't Close Communications Port"};
constexpr Msg CantInitialisePort{50, "Can't Initialise Communications Port"};

}  // namespace app::msg
