// The day books: the postings of one kind, with their totals.
#pragma once

#include "app/reports/rules/posting_ranges.h"
#include "app/reports/rules/report_job.h"

namespace app {

// A day book goes by the type that it lists. That of BR also lists what customers have paid, that of BP what was paid
// to suppliers, and that of JD both sides of the journals. Refused when it would be empty.
Outcome WriteDayBookReport(const ReportJob& job, records::TransactionType kind, const PostingRanges& ranges);

}  // namespace app
