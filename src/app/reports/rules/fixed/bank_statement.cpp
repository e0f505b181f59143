/*
 * Writes statements of the movements of one account, each line with the balance after it. The bank
 * report walks all postings three times for each account, once for each section, and the cash
 * report walks them twice, first to add up what lies before the period and then to list what lies
 * in it. In both, the balance belongs to the calling function and StatementLines changes it
 * through a reference, so the order of the walks decides the balance that each line shows.
 */
#include "app/reports/rules/fixed/bank_statement.h"

#include <cmath>

#include "app/res/texts/report_pages.h"
#include "app/res/texts/reports.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/posting_value.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

// The values index kSectionTitles, so the two must keep the same order.
enum class Section { Reconciled, Payments, Receipts };
constexpr Msg kSectionTitles[] = {msg::ReconciledSection, msg::UnreconciledPaymentsSection,
                                  msg::UnreconciledReceiptsSection};
// Counts the columns at 0, 6, 7, 11, 21 and 30. Skipping them puts the next text in the details
// column at 45.
constexpr int kColumnsBeforeDetails = 6;

// Columns without a width, so that a statement is not offered as CSV.
ReportForm statementForm(std::string_view key, std::string_view fileName) {
    return {key,
            fileName,
            {textColumn(0, 0), amountColumn(6, 0), textColumn(7, 0), textColumn(11, 0), textColumn(21, 0),
             textColumn(30, 0), textColumn(45, 0), amountColumn(85, 0), amountColumn(100, 0), amountColumn(115, 0),
             textColumn(116, 0), endColumn(125)}};
}

Section sectionOf(const PostingRecord& posting, double value) {
    // An opening balance counts as reconciled whatever its mark says, so it goes into the first
    // section, from which the running balance starts.
    if (posting.bankReconciled || posting.details == kOpeningBalanceDetails) return Section::Reconciled;
    return value < 0 ? Section::Payments : Section::Receipts;
}

// The lines under one heading.
class StatementLines {
public:
    // Prints the column headings at once, so the title of the page must be written before an
    // object is made.
    StatementLines(ReportWriter& report, double& balance) : report_(report), balance_(balance) {
        report_.columnHeadings(msg::StatementHeadings.text).blank();
    }

    void broughtForward() {
        report_.detail(
            withBalance(ReportLine().skip(kColumnsBeforeDetails).text(msg::BankStatementBroughtForward.text).skip(2)));
    }

    // Receipts are positive.
    void WriteBankStatementLine(RecordNo number, const PostingRecord& posting, double value) {
        listed_ = true;
        totals_.add(value);
        accumulate(balance_, value);

        ReportLine line;
        line.skip().number(number).text(TransactionTypeCode(posting.type)).date(reportedDate(posting));
        line.text(posting.reference).text(posting.chequeNumber).text(posting.details);
        // The sign is turned because the payments column stands to the left of the receipts. For
        // the same reason finish() gives the credits before the debits.
        report_.detail(withBalance(line.debitOrCredit(-value)));
    }

    // The brought-forward line does not set `listed_`, so a statement with nothing else still ends
    // with the message that there are no transactions.
    void finish() {
        ReportLine sums = ReportLine().skip(kColumnsBeforeDetails + 1).amount(totals_.credits).amount(totals_.debits);
        if (listed_) {
            report_.blank().total(withBalance(sums));
        } else {
            report_.message(kNoTransactionsLine);
        }
    }

private:
    // The figure is printed without a sign and the mark after it carries the sign: a balance of
    // -25 shows as 25 with "OD". Zero takes the other mark.
    ReportLine withBalance(ReportLine line) const {
        return line.amount(std::abs(balance_)).text(isNegative(balance_) ? "OD" : " *");
    }

    ReportWriter& report_;
    double& balance_;
    DebitsAndCredits totals_;
    bool listed_ = false;
};

// Visits what moved the account, as visit(number, posting, value).
template <class Visitor>
Outcome forEachMovement(const ReportJob& job, const AccountView& view, Visitor&& visit) {
    return forEachPosting(job, 1, kMostPostings, [&](RecordNo number, const PostingRecord& posting) {
        // Postings that do not touch the account have the value zero and are dropped here, so
        // sectionOf never has to place a zero.
        if (const double value = PostingValue(view, posting); !isZero(value)) visit(number, posting, value);
    });
}

void WriteBankStatementHeading(ReportWriter& report, Section section, const NominalRecord& account) {
    report.WriteReportHeading(platform::format(msg::BankStatementTitle.text, account.name.str().c_str(),
                                               account.code.str().c_str(),
                                               kSectionTitles[static_cast<int>(section)].text));
}

Outcome writeAccount(const ReportJob& job, ReportWriter& report, const NominalRecord& account) {
    // Declared outside the loop so that it runs on from section to section. With 100 reconciled,
    // payments of 30 and receipts of 20, the sections end at 100, 70 and 90.
    double balance = 0;
    for (const Section section : {Section::Reconciled, Section::Payments, Section::Receipts}) {
        if (section != Section::Reconciled) report.pageBreak();
        WriteBankStatementHeading(report, section, account);

        StatementLines lines(report, balance);
        const auto list = [&](RecordNo number, const PostingRecord& posting, double value) {
            if (sectionOf(posting, value) == section) lines.WriteBankStatementLine(number, posting, value);
        };
        if (const Outcome walked = forEachMovement(job, {.code = account.code, .bank = true}, list); !walked)
            return walked;
        lines.finish();
    }
    return done();
}

}  // namespace

Outcome WriteBankStatementReport(const ReportJob& job, const std::vector<RecordNo>& banks) {
    if (banks.empty()) return refused(msg::NoInformation);
    ReportWriter report(job.books, job.path, statementForm("Statement", "BANK.RPT"));
    if (!report) return report.finish();
    job.progress.stage(msg::BankStatementStage.text);

    // Taken by reference because the page break below compares addresses to recognise the first
    // entry. A copy would never match, and the first statement would start with a page break.
    for (const RecordNo& number : banks) {
        BankRecord bank;
        if (!READREC(job.books[DataFile::Bank], number, bank)) return readFailure(job.books, DataFile::Bank);
        const auto account = job.books.nominal(bank.code);
        if (!account) return failed(msg::CantFindAccount, bank.code.str());

        if (&number != &banks.front()) report.pageBreak();
        if (const Outcome written = writeAccount(job, report, *account); !written) return written;
    }
    return report.finish();
}

Outcome writeCashStatement(const ReportJob& job, DateNumber from, DateNumber to) {
    const auto account = job.books.controlAccount(ControlSlot::PettyCash);
    if (!account) return refused(msg::NoInformation);
    const AccountView view = viewOf(job.books, *account);
    ReportWriter report(job.books, job.path, statementForm("CashStatement", "CASH.RPT"));
    if (!report) return report.finish();
    const std::string title =
        platform::format(msg::CashStatementTitle.text, account->name.str().c_str(), account->code.str().c_str());
    beginReport(job, report, title, from, to);

    double balance = 0;
    // Nothing is printed in this walk. It must be complete before broughtForward(), which prints
    // the balance as it stands.
    const Outcome earlier = forEachMovement(job, view, [&](RecordNo, const PostingRecord& posting, double value) {
        if (reportedDate(posting) < from) accumulate(balance, value);
    });
    if (!earlier) return earlier;

    StatementLines lines(report, balance);
    if (!isZero(balance)) lines.broughtForward();
    const Outcome walked = forEachMovement(job, view, [&](RecordNo number, const PostingRecord& posting, double value) {
        const DateNumber date = reportedDate(posting);
        // Both dates are included. Earlier postings are already in the balance, and later ones are
        // in neither the lines nor the balance.
        if (date >= from && date <= to) lines.WriteBankStatementLine(number, posting, value);
    });
    lines.finish();
    return finishReport(report, walked);
}

}  // namespace app
