// The variables that layouts may name, in the order in which the variable list offers them.
#pragma once

#include <vector>

#include "layout/format/variables.h"

namespace app::res {

std::vector<layout::LayoutVariableDef> layoutVariables();

}  // namespace app::res
