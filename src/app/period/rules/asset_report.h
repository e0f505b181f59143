// The printed valuation of the fixed assets.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app::period {

// Counts as cancelled when there are no assets.
Outcome writeAssetReport(Books& books, std::string_view path, Progress& progress);

}  // namespace app::period
