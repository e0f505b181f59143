// The two plain listings of the whole nominal ledger.
#pragma once

#include "app/reports/rules/report_job.h"
#include "app/shell/rules/posting_value.h"

namespace app {

// Every account that has a balance. The report is written whether or not the two totals agree.
Outcome WriteTrialBalanceReport(const ReportJob& job, DebitsAndCredits& totals);

Outcome WriteChartListing(const ReportJob& job);

}  // namespace app
