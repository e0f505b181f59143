// What has gone into and out of a bank account or the petty cash, with a running balance.
#pragma once

#include "app/reports/rules/report_job.h"

namespace app {

// For each of the bank accounts: what is reconciled, then the other payments, then the other receipts. The balance
// runs on through the three, to end at the account's balance in the books.
Outcome WriteBankStatementReport(const ReportJob& job, const std::vector<records::RecordNo>& banks);

// What lies before the first date is brought forward in one line.
Outcome writeCashStatement(const ReportJob& job, records::DateNumber from, records::DateNumber to);

}  // namespace app
