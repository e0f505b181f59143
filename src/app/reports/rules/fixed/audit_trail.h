// The audit trail report: every field of every posting in a range.
#pragma once

#include "app/reports/rules/posting_ranges.h"
#include "app/reports/rules/report_job.h"

namespace app {

// For tracing damage: the numbers of the next postings of the same account and of the same nominal account.
enum class ChainLinks { Hidden, Shown };

// Refused when no posting is selected.
Outcome WriteAuditTrailReport(const ReportJob& job, const PostingRanges& ranges, ChainLinks links = ChainLinks::Hidden);

}  // namespace app
