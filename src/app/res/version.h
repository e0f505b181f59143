// The program's version, as the About box, the launcher and reports give it.
#pragma once

#include <string_view>

namespace app {

constexpr std::string_view kVersionLine = "Tolbane 1.0.0";

}  // namespace app
