// The profit and loss account, the balance sheet, and the two reports that compare this year with other figures.
#pragma once

#include "app/reports/rules/report_job.h"

namespace app {

enum class FinancialStatement {
    ProfitAndLoss,
    BalanceSheet,
    Budget,
    PriorYear,
    Test,  // the categories, and the layouts that they give, without amounts
};

// For one month of the financial year, from 1 to 12, and for the year up to its end.
Outcome WriteFinancialStatement(const ReportJob& job, FinancialStatement statement, int period);

}  // namespace app
