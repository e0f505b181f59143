// Hands a report to the printing library, to go wherever the company's output choice says.
#pragma once

#include <functional>

#include "app/shell/rules/outcome.h"
#include "platform/base/types.h"

namespace app {

// For a report file that exists already.
void showReport(platform::HWND dialog, std::string_view path);

// Has `write` write a report to a temporary path, and shows it. A refusal or failure is shown instead; for a report
// that has nothing in it, `write` gives cancelled(). True when there was a report.
bool runReport(platform::HWND dialog, const std::function<Outcome(const std::string& path)>& write);

}  // namespace app
