/*
 * Closes the income and cost accounts into retained profit by journals, rolls the year's figures
 * into last year's and moves the company to its next financial year. closeYear opens the report
 * and runs a YearEndRun, then the optional clear of the audit trail, as one transaction. Within
 * the run the nominal accounts come first, then the customer and supplier turnovers, and last the
 * control and company records. The number of the last posting is counted up in memory by writetran
 * and reaches the file in startNextYear.
 */
#include "app/period/rules/year_end.h"

#include "app/period/rules/adjustments.h"
#include "app/reports/rules/report_writer.h"
#include "app/res/texts/labels.h"
#include "kit/post/chains.h"
#include "kit/records/effects.h"
#include "platform/base/text.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

// The columns are filled in order by transfer: account code, account name, then the amount as a
// debit or a credit.
const ReportForm kReportForm{
    "YearEnd",
    "YEAR.RPT",
    {textColumn(0, 6), textColumn(8, 31), amountColumn(68, 11), amountColumn(88, 11), endColumn(100)}};

class YearEndRun {
public:
    YearEndRun(Books& books, const YearEnd& run, ReportWriter& report, Progress& progress)
        : books_(books), run_(run), report_(report), progress_(progress) {}

    Outcome YearEndUpdate() {
        const ControlRecord& control = books_.control;
        if (control.dataCorrupt != 0 || control.lastPosting >= kMostPostings ||
            control.slot(ControlSlot::RetainedProfit) == 0)
            return refused(msg::NoRetainedEarnings);

        auto categories = recfile::readAll<CategoryRecord>(books_[DataFile::Categories]);
        // New postings are numbered from lastPosting + 1, so a file with fewer records than
        // lastPosting would be left with a gap.
        const auto onFile = countRecords(books_[DataFile::Postings]);
        if (!categories || !onFile || *onFile < control.lastPosting) return failed(msg::ErrorReadingFile);
        categories_ = std::move(*categories);

        Outcome outcome =
            amendFile<NominalRecord>(books_, DataFile::Nominal, [&](auto& all) { return closeAccounts(all); });
        if (outcome) outcome = rollTurnovers(DataFile::Sales, msg::ResettingCustomerTurnovers);
        if (outcome) outcome = rollTurnovers(DataFile::Purchase, msg::ResettingSupplierTurnovers);
        return outcome ? startNextYear() : outcome;
    }

private:
    enum class Nature { Income, Cost, BalanceSheet };

    // Looks for the first category, up to the last of the overheads, whose range holds the code,
    // both ends included. Those up to the last sales category are income and the others costs; a
    // code in none of them belongs to the balance sheet. Category numbers start at 1, hence the
    // index number - 1, and the limit also respects a shorter file.
    Nature natureOf(const NominalRecord& account) const {
        const auto last = std::min<RecordNo>(categoriesOf(CategoryGroup::Overheads).last, std::ssize(categories_));
        const std::string code = account.code.str();
        for (RecordNo number = 1; number <= last; ++number) {
            const CategoryRecord& category = categories_[number - 1];
            if (platform::lstrcmp(code, category.lowest.str()) >= 0 &&
                platform::lstrcmp(code, category.highest.str()) <= 0)
                return number <= categoriesOf(CategoryGroup::Sales).last ? Nature::Income : Nature::Cost;
        }
        return Nature::BalanceSheet;
    }

    Outcome closeAccounts(std::vector<NominalRecord>& accounts) {
        // A record number, counted from 1, so it must lie within the file before accounts[retained
        // - 1] is used.
        const RecordNo retained = books_.control.slot(ControlSlot::RetainedProfit);
        if (retained < 1 || retained > std::ssize(accounts)) return refused(msg::NoRetainedEarnings);

        progress_.stage(msg::ClearingYearEndBalances.text);
        double loss = 0;
        for (NominalRecord& account : accounts) {
            progress_.step(&account - accounts.data(), std::ssize(accounts));
            if (natureOf(account) == Nature::BalanceSheet) continue;
            // Added before transfer brings the balance to zero. With income of -1000 and costs of
            // 700, the loss is -300: the journals are 1000, -700 and, for retained profit, -300,
            // which sum to zero.
            accumulate(loss, account.balance);
            if (!transfer(account, -account.balance)) return fileFailure(books_[DataFile::Postings]);
        }
        if (!transfer(accounts[retained - 1], loss)) return fileFailure(books_[DataFile::Postings]);

        progress_.stage(msg::SettingMonthEndBalances.text);
        // Must follow all the transfers, because the new year opens with the balance that they
        // leave: zero for the closed accounts.
        for (NominalRecord& account : accounts) rollFigures(account);
        return done();
    }

    // A positive debit is a debit and a negative one a credit. An account with a zero amount gets
    // neither a posting nor a line in the report.
    bool transfer(NominalRecord& account, double debit) {
        if (isZero(debit)) return true;
        PostingRecord posting =
            journal(narrative(run_.today, "YREND ", msg::LedgerYearEndDetails.text), account.code, debit);
        posting.paymentReference = posting.reference;
        markPaid(posting, run_.today);
        report_.detail(ReportLine().text(account.code).text(account.name).debitOrCredit(debit));
        return writetran(posting, account);
    }

    // Unlike an ordinary posting this moves the balance but no month's figure: those become last year's as they stand.
    bool writetran(const PostingRecord& posting, NominalRecord& account) {
        const RecordNo number = books_.control.lastPosting + 1;
        books_.control.lastPosting = number;
        accumulate(account.balance, effectOf(posting.type).nominal * posting.net);
        // The record is written before it is chained, so that the account's chain does not lead to
        // a posting that is not there.
        return WRITEREC(books_[DataFile::Postings], number, posting) &&
               post::appendToChain(books_.files, account, number);
    }

    void rollFigures(NominalRecord& account) const {
        const Nature nature = natureOf(account);
        for (int month = 0; month < kMonthsInYear; ++month) {
            const double actual = account.periods[month + 1];
            // At 10 percent an income figure of -200 becomes -220 and is stored as a budget of
            // 220, because income budgets are kept positive; a cost of 200 becomes 220 as it
            // stands.
            const double raised = actual * run_.budgetIncrease * 0.01 + actual;
            if (run_.actualsToBudgets)
                account.budgets[month] =
                    nature == Nature::BalanceSheet ? 0 : ROUND(nature == Nature::Income ? -raised : raised);
            account.lastYear[month] = actual;
        }
        // Sets the first element to the opening balance and the months after it to zero, so the
        // loop above must have copied them already.
        account.periods = {account.balance};
    }

    Outcome rollTurnovers(DataFile ledger, Msg title) {
        progress_.stage(title.text);
        return amendEach<CustomerSupplierRecord>(books_, ledger, [](CustomerSupplierRecord& account) {
            account.turnoverLastYear = account.turnoverYear;
            account.turnoverYear = account.turnoverMonth = 0;
        });
    }

    Outcome startNextYear() {
        if (!WRITEREC(books_[DataFile::Control], 1, books_.control)) return fileFailure(books_[DataFile::Control]);
        if (!books_.loadCompany()) return failed(msg::ErrorReadingFile);

        // The year is raised in a copy, so the company in memory changes only once the record has
        // been written.
        CompanyRecord next = books_.company;
        // Always advanced: years are stored from 1900, so stopping at 99 would stop every year after 1999.
        ++next.startYear;
        if (!WRITEREC(books_[DataFile::Setup], 1, next)) return fileFailure(books_[DataFile::Setup]);
        books_.company = next;
        books_.noteChange({LedgerType::Control, ChangeAction::PostingsMade});
        books_.noteChange({LedgerType::Company, ChangeAction::SettingsChanged});
        return done();
    }

    Books& books_;
    const YearEnd& run_;
    ReportWriter& report_;
    Progress& progress_;
    std::vector<CategoryRecord> categories_;
};

}  // namespace

Outcome closeYear(Books& books, const YearEnd& run, std::string_view reportPath, Progress& progress, Remarks& remarks) {
    if (run.today <= 0) return refused(msg::DateIncorrect);
    ReportWriter report(books, reportPath, kReportForm);
    // Without its report the year end does nothing at all, not even the clear of the audit trail: the user is told,
    // and the books stay as they were for another try, rather than being cleared of a year that was not closed.
    if (!report) return report.finish();
    report.WriteReportHeading(msg::YearEndReportTitle.text, run.today).columnHeadings(msg::YearEndHeadings.text);

    // The report is finished inside the transaction, so a report that cannot be completed undoes
    // the year end too. The audit trail is cleared only after the year has been closed.
    const Outcome closed = wholeOrNothingAlone(books, msg::YearEndAlone, [&] {
        Outcome outcome = YearEndRun(books, run, report, progress).YearEndUpdate();
        if (outcome && run.clearAuditTrail) outcome = ClearAuditTrail(books, run.today, progress, remarks);
        return outcome ? report.finish() : outcome;
    });
    // The failure is what the user is told. Should the control record not read back either, the copy in memory stays,
    // and whatever needs the file next fails and says so.
    if (!closed) (void)books.loadControl();
    return closed;
}

}  // namespace app::period
