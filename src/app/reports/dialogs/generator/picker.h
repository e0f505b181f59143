// The variable picker, in which a line of a definition gets its variable or expression, and its options.
#pragma once

#include "app/reports/rules/generator/definition.h"
#include "dentry/form.h"

namespace app::generator {

// `line` is to stand at `position`, among the definition's other lines. Nothing when the user cancels.
std::optional<ReportLineDesign> pickVariable(dentry::Form designer, ReportDefinition others, int position,
                                             ReportLineDesign line);

}  // namespace app::generator
