// The selection criteria of a report's line, such as `>=100 AND (<500 OR =1000)` or `=AB*`.
#pragma once

#include "app/res/report_variables.h"

namespace app::generator {

// Whether the cell meets the criteria, read from left to right. Comparing a text leaves the cell in capitals.
[[nodiscard]] bool EvaluateCriteria(std::string_view criteria, ValueType type, std::string& cell);

// DDMMYY as YYYYMMDD, which compares in the order of time. Any other text is left as it is.
[[nodiscard]] std::string inDateOrder(std::string_view date);

}  // namespace app::generator
