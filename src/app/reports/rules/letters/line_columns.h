// The variables that print one column of a document's lines, going on to the next line at each use.
#pragma once

#include <optional>
#include <string>

#include "app/reports/rules/letters/merge_state.h"

namespace app::letters {

// Nothing when the variable is not a line column.
std::optional<std::string> lineValue(LayoutMergeState& state, const LayoutVariableDef& variable);

}  // namespace app::letters
