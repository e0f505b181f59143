/*
 * Writes the reports that list accounts: aged or nominal balances, names and contacts, the trial
 * balance and the chart of accounts. Each one opens a writer with its own columns and returns
 * finish() at once if that did not work. It then writes title and headings and has forEachChosen()
 * call a lambda that prints one account and, where needed, adds to the totals. The outcome of that
 * walk goes to finishReport(), which gives the caller the final result.
 */
#include "app/reports/rules/fixed/account_lists.h"

#include "app/ledgers/rules/ageing.h"
#include "app/ledgers/rules/balances.h"
#include "app/res/texts/report_pages.h"
#include "app/shell/rules/folders.h"

using namespace records;

namespace app {
namespace {

constexpr std::string_view kListKey = "Title1";

// The aged analysis and the nominal balances share this key and file name, and differ only in
// their columns.
ReportForm balancesForm(std::vector<print::ReportColumn> columns) {
    return {"Balance", "BALANCES.RPT", std::move(columns), print::Paging::KeepTogether};
}

// The name stands close after the code and the turnover a little further right than a name's full width would
// suggest, so that a long name and a large turnover never run into each other.
std::vector<print::ReportColumn> agedColumns() {
    // The order is code, name, turnover, the mark for an exceeded limit, credit limit, total, and
    // then the periods from 86 to 130. AgedLine::after() fills its cells by position, so a column
    // added or moved here needs the same change there.
    return {textColumn(0, 7),  textColumn(8, 31), amountColumn(50),  textColumn(51, 0),
            amountColumn(64),  amountColumn(75),  amountColumn(86),  amountColumn(97),
            amountColumn(108), amountColumn(119), amountColumn(130), endColumn(133)};
}

// The third and fourth stay empty, so that Debit and Credit stand where the aged analysis has its credit limit and
// balance. The last takes the tab that ends each line.
std::vector<print::ReportColumn> nominalBalanceColumns() {
    return {textColumn(0, 7), textColumn(12, 31), amountColumn(46), textColumn(47, 0),
            amountColumn(64), amountColumn(75),   amountColumn(86)};
}

// The figures of one printed line. The accounts and the totals both use it, so their amounts fall
// in the same columns.
struct AgedLine {
    double turnover = 0;
    double creditLimit = 0;
    AgedBalance aged;

    void add(const AgedLine& other) {
        utils::accumulate(turnover, other.turnover);
        utils::accumulate(creditLimit, other.creditLimit);
        aged.add(other.aged);
    }

    // The line handed in must have its first two columns filled already. The mark is written even
    // when it is empty, because leaving it out would move the credit limit and all that follows
    // one column to the left.
    ReportLine after(ReportLine line, bool overLimit = false) const {
        line.amount(turnover).text(overLimit ? "*" : "").amount(creditLimit).amount(aged.total);
        for (const double amount : aged.periods) line.amount(amount);
        return line;
    }
};

Outcome writeAgedAnalysis(const ReportJob& job, LedgerType ledger, const ChosenRecords& accounts) {
    const LedgerSide side = sideOfLedger(ledger);
    ReportWriter report(job.books, job.path, balancesForm(agedColumns()));
    if (!report) return report.finish();
    beginReport(job, report, (side == LedgerSide::Customer ? msg::AgedDebtorsTitle : msg::AgedCreditorsTitle).text);
    report.columnHeadings({});
    report.columnHeadings(msg::AgedHeadings.text).blank();

    // Stays empty until the first account is added, so a choice that matches no account prints no
    // line of totals.
    std::optional<AgedLine> totals;
    const auto list = [&](const CustomerSupplierRecord& account) {
        const AgedLine figures{account.turnoverYear, account.creditLimit, AgeAccountItems(job.books, side, account)};
        // If the postings of an account could not all be read, the walk ends here with a read
        // failure, before incomplete figures are printed or added to the totals.
        if (!figures.aged.complete) return readFailure(job.books, DataFile::Postings);
        (totals ? *totals : totals.emplace()).add(figures);

        report.beginGroup();
        report.detail(
            figures.after(ReportLine().text(account.reference).text(account.name), isOverCreditLimit(account)));
        // Every account takes four lines, whether or not it has a contact and a telephone number.
        for (const Name& contact : {account.contact, account.telephone}) report.detail(ReportLine().text(contact));
        report.endGroup().blank();
        return done();
    };
    const Outcome walked = forEachChosen<CustomerSupplierRecord>(job, ledger, accounts, list);
    // The label takes the first column and skip() passes over the name, which brings the turnover
    // to the third. After a walk that failed partway, this line covers the accounts printed until
    // then.
    if (totals) report.blank().total(totals->after(ReportLine().text(kTotalsLabel).skip()));
    return finishReport(report, walked);
}

Outcome writeNominalBalances(const ReportJob& job, const ChosenRecords& accounts) {
    ReportWriter report(job.books, job.path, balancesForm(nominalBalanceColumns()));
    if (!report) return report.finish();
    beginReport(job, report, msg::NominalBalancesTitle.text);
    report.columnHeadings({}).columnHeadings(msg::NominalBalancesHeadings.text).blank();

    DebitsAndCredits totals;
    const auto list = [&](const NominalRecord& account) {
        // Code and name fill two columns and two are skipped, so the balance goes to the fifth or
        // the sixth, as debit or credit.
        report.detail(ReportLine().text(account.code).text(account.name).skip(2).debitOrCredit(account.balance));
        totals.add(account.balance);
    };
    const Outcome walked = forEachChosen<NominalRecord>(job, LedgerType::Nominal, accounts, list);
    // The label fills one column and three are skipped, so the two sums stand in the fifth and
    // sixth, beneath the balances they add up.
    report.blank().total(ReportLine().text(kTotalsLabel).skip(3).amount(totals.debits).amount(totals.credits));
    return finishReport(report, walked);
}

Outcome writeContactList(const ReportJob& job, LedgerType ledger, const ChosenRecords& accounts) {
    // The nominal ledger goes to writeNominalList() instead, so a ledger that is not the
    // customers' is taken as the suppliers'.
    const bool customers = ledger == LedgerType::Customers;
    // The right-hand edge stands where a full fax number ends, so that the report as text never cuts one off.
    ReportWriter report(job.books, job.path,
                        {kListKey,
                         customers ? "CUSTOMER.RPT" : "SUPPLIER.RPT",
                         {textColumn(0, 7), textColumn(10, 31), textColumn(42, 31), textColumn(72, 31),
                          textColumn(102, 31), endColumn(132)}});
    if (!report) return report.finish();
    beginReport(job, report, (customers ? msg::CustomerListTitle : msg::SupplierListTitle).text);
    report.columnHeadings(msg::AccountListHeadings.text).blank();

    const auto list = [&](const CustomerSupplierRecord& account) {
        ReportLine line = ReportLine().text(account.reference).text(account.name);
        report.detail(line.text(account.contact).text(account.telephone).text(account.fax));
    };
    return finishReport(report, forEachChosen<CustomerSupplierRecord>(job, ledger, accounts, list));
}

// Expects a writer that has its title and headings already. It writes the rows and also finishes
// the report, so a caller must add nothing afterwards.
Outcome listNominalNames(const ReportJob& job, ReportWriter& report, const ChosenRecords& accounts) {
    const auto list = [&](const NominalRecord& account) {
        report.detail(ReportLine().text(account.code).text(account.name));
    };
    return finishReport(report, forEachChosen<NominalRecord>(job, LedgerType::Nominal, accounts, list));
}

Outcome writeNominalList(const ReportJob& job, const ChosenRecords& accounts) {
    ReportWriter report(job.books, job.path,
                        {kListKey, "NOMINAL.RPT", {textColumn(0, 7), textColumn(10, 31), textColumn(80, 31)}});
    if (!report) return report.finish();
    beginReport(job, report, msg::NominalListTitle.text).columnHeadings(msg::NominalListHeadings.text).blank();
    return listNominalNames(job, report, accounts);
}

}  // namespace

// Any ledger other than the nominal one gets the aged analysis, which reads customer and supplier
// records.
Outcome WriteBalancesReport(const ReportJob& job, LedgerType ledger, const ChosenRecords& accounts) {
    return ledger == LedgerType::Nominal ? writeNominalBalances(job, accounts)
                                         : writeAgedAnalysis(job, ledger, accounts);
}

Outcome WriteAccountListReport(const ReportJob& job, LedgerType ledger, const ChosenRecords& accounts) {
    return ledger == LedgerType::Nominal ? writeNominalList(job, accounts) : writeContactList(job, ledger, accounts);
}

Outcome WriteTrialBalanceReport(const ReportJob& job, DebitsAndCredits& totals) {
    ReportWriter report(job.books, job.path,
                        {"Trial",
                         "TRIAL.RPT",
                         {textColumn(0, 7), textColumn(8, 31), amountColumn(65), amountColumn(85), endColumn(95)}});
    if (!report) return report.finish();
    beginReport(job, report, msg::TrialBalanceTitle.text).columnHeadings(msg::TrialBalanceHeadings.text).blank();

    // The caller receives the sums through this parameter. They are cleared only once the writer
    // is open, so after an earlier return they still hold what the caller passed in.
    totals = {};
    const Outcome walked =
        forEachChosen<NominalRecord>(job, LedgerType::Nominal, {}, [&](const NominalRecord& account) {
            // Accounts without a balance are left out of the listing, and would add nothing to
            // either sum.
            if (!hasBalance(account)) return;
            report.detail(ReportLine().text(account.code).text(account.name).debitOrCredit(account.balance));
            totals.add(account.balance);
        });
    // Skipping the code and the name puts the sums in the third and fourth columns, beneath the
    // debits and credits.
    report.blank().total(ReportLine().skip(2).amount(totals.debits).amount(totals.credits));
    return finishReport(report, walked);
}

// Named CHART.RPT, not ASSETS.RPT: that name belongs to the asset valuation report, which would overwrite it.
Outcome WriteChartListing(const ReportJob& job) {
    ReportWriter report(job.books, job.path,
                        {"CatPrint", "CHART.RPT", {textColumn(0, 7), textColumn(6, 31), endColumn(50)}});
    if (!report) return report.finish();
    beginReport(job, report, msg::ChartOfAccountsTitle.text).columnHeadings(msg::ChartOfAccountsHeadings.text).blank();
    // The rows are those of the nominal list, code and name, set in this report's own columns.
    return listNominalNames(job, report, {});
}

}  // namespace app
