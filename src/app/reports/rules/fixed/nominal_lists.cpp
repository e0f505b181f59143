/*
 * Lists the nominal ledger one line to an account, either with balances split into debits and
 * credits or with codes and names alone. Both reports pass an empty choice of accounts to
 * forEachChosen, which stands for the whole ledger.
 */
#include "app/reports/rules/fixed/nominal_lists.h"

namespace app {

Outcome WriteTrialBalanceReport(const ReportJob& job, DebitsAndCredits& totals) {
    ReportWriter report(job.books, job.path,
                        {"Trial",
                         "TRIAL.RPT",
                         {textColumn(0, 7), textColumn(8, 31), amountColumn(65), amountColumn(85), endColumn(95)}});
    if (!report) return report.finish();
    beginReport(job, report, "Nominal Ledger Trial Balance").columnHeadings("\tAcct\tName\tDebit\tCredit").blank();

    // The caller's totals are cleared first, so that figures from an earlier run aren't added in.
    // When the report can't be begun, the return above leaves them as they were.
    totals = {};
    const Outcome walked =
        forEachChosen<NominalRecord>(job, LedgerType::Nominal, {}, [&](const NominalRecord& account) {
            if (utils::isZero(account.balance)) return;
            report.detail(ReportLine().text(account.code).text(account.name).debitOrCredit(account.balance));
            totals.add(account.balance);
        });
    // Two skipped columns bring the totals under the debits and credits.
    report.blank().total(ReportLine().skip(2).amount(totals.debits).amount(totals.credits));
    return finishReport(report, walked);
}

Outcome WriteChartListing(const ReportJob& job) {
    ReportWriter report(job.books, job.path,
                        {"CatPrint", "CHART.RPT", {textColumn(0, 7), textColumn(8, 31), endColumn(50)}});
    if (!report) return report.finish();
    beginReport(job, report, "Chart of Accounts").columnHeadings("\tAcct\tName\t").blank();

    const auto list = [&](const NominalRecord& account) {
        report.detail(ReportLine().text(account.code).text(account.name));
    };
    return finishReport(report, forEachChosen<NominalRecord>(job, LedgerType::Nominal, {}, list));
}

}  // namespace app
