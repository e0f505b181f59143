// The reports with an entry for each account of the customer, supplier or nominal ledger.
#pragma once

#include "app/reports/rules/report_job.h"
#include "app/shell/rules/posting_value.h"

namespace app {

// Of customers and suppliers, the aged analysis as at today.
Outcome WriteBalancesReport(const ReportJob& job, records::LedgerType ledger, const ChosenRecords& accounts);

Outcome WriteAccountListReport(const ReportJob& job, records::LedgerType ledger, const ChosenRecords& accounts);

// Every nominal account that has a balance. The report is written whether or not the two totals agree.
Outcome WriteTrialBalanceReport(const ReportJob& job, DebitsAndCredits& totals);

Outcome WriteChartListing(const ReportJob& job);

}  // namespace app
