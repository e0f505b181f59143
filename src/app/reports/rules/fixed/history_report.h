// The transactions of each account of the customer, supplier or nominal ledger.
#pragma once

#include "app/reports/rules/report_job.h"

namespace app {

Outcome WriteHistoryReport(const ReportJob& job, records::LedgerType ledger, const ChosenRecords& accounts);

}  // namespace app
