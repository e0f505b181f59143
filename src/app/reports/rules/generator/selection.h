// Walking the records of a report's type, and keeping the rows that meet its criteria.
#pragma once

#include "app/reports/rules/generator/rows.h"
#include "app/reports/rules/generator/run.h"

namespace app::generator {

// A row is an account, product or document, or else, when any line asks for them, each of its postings, movements or
// items. The rows of a management report are the postings of the audit trail.
Outcome SelectReportRows(Books& books, const ReportDefinition& definition, const PostingRanges& ranges,
                         ReportRows& rows, Progress& progress);

}  // namespace app::generator
