// Running a report of the user's own design.
#pragma once

#include "app/reports/rules/posting_ranges.h"
#include "app/shell/rules/progress.h"

namespace app::generator {

struct RunRequest {
    std::string name;  // of the definition's file in the REPORTS folder, without its extension
    std::string title;
    std::string reportPath;
    PostingRanges ranges;
};

// Writes the report file. A run that selects nothing, or is stopped, is refused with msg::NoInformation.
Outcome RunReportDefinition(Books& books, const RunRequest& request, Progress& progress);

}  // namespace app::generator
