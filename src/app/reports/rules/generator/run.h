// Running a report of the user's own design.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"
#include "kit/utils/dates.h"

namespace app::generator {

// Every range includes both its ends.
struct CodeRange {
    std::string from;
    std::string to = "ZZZZZZ";

    [[nodiscard]] bool contains(const Code& code) const;
};

struct RunRanges {
    DateNumber fromDate = 0;
    DateNumber toDate = utils::kLastDate;
    RecordNo firstPosting = 1;
    RecordNo lastPosting = kMostPostings;
    CodeRange customers;
    CodeRange suppliers;
    CodeRange nominals;
};

struct RunRequest {
    std::string name;  // of the definition's file in the REPORTS folder, without its extension
    std::string title;
    std::string reportPath;
    RunRanges ranges;
};

// Writes the report file. A run that selects nothing, or is stopped, is refused with msg::NoInformation.
Outcome RunReportDefinition(Books& books, const RunRequest& request, Progress& progress);

}  // namespace app::generator
