// Gives the text of a layout's variable.
#pragma once

#include <string>
#include <string_view>

#include "app/reports/rules/letters/merge_state.h"

namespace app::letters {

// A variable of the kind of document gives exactly its width in characters. Any other name gives itself.
std::string EvaluateLayoutVariable(LayoutMergeState& state, std::string_view name);

}  // namespace app::letters
