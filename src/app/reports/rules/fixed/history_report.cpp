/*
 * Prints an account's postings line by line, in groups of those that belong together, with a total
 * on a group's last line and the account's figures in a footer. WriteHistoryReport sets out the
 * columns and hands a HistoryWriter to the walk over the chosen accounts, which uses the overload
 * for the ledger's record type. Customer and supplier postings come through chains prepared
 * beforehand, nominal ones through walkActivity. Both overloads hold one posting back until the
 * next is seen, and share the running group total, so an account must write its last line before
 * another begins.
 */
#include "app/reports/rules/fixed/history_report.h"

#include <cmath>
#include <utility>

#include "app/ledgers/rules/ageing.h"
#include "app/ledgers/rules/history.h"
#include "app/res/texts/ledgers.h"
#include "app/res/texts/report_pages.h"
#include "kit/post/chains.h"
#include "kit/records/effects.h"

using namespace records;

namespace app {
namespace {

using namespace utils;

constexpr int kRuleWidth = 3;

// The columns without a width take the parts of an account's heading, the footer's words, and the tab that ends a
// line. Every column after the number moves right by what a posting number longer than five digits needs, so that
// in large books the number never runs into its type.
std::vector<print::ReportColumn> columnsOf(LedgerType ledger, RecordNo lastPosting) {
    constexpr int kDigitsWithRoom = 5;
    // A last posting of 1234567 has seven digits, so more is 2; up to 99999 it is 0 and the
    // columns stay as written below.
    const int more = std::max<int>(0, std::ssize(std::to_string(lastPosting)) - kDigitsWithRoom);
    std::vector<print::ReportColumn> columns;
    if (ledger == LedgerType::Nominal) {
        columns = {textColumn(0, 7),  textColumn(6, 3),  textColumn(10, 7), textColumn(19, 7), textColumn(28, 31),
                   textColumn(41, 0), textColumn(50, 0), amountColumn(69),  textColumn(70, 0), textColumn(76, 0),
                   amountColumn(83),  amountColumn(95),  endColumn(128)};
    } else {
        // The eleventh, where an account's heading gives the telephone number, stands past the longest contact.
        columns = {textColumn(0, 7),   textColumn(6, 3),  textColumn(10, 7), textColumn(19, 7), textColumn(28, 7),
                   textColumn(35, 31), textColumn(50, 0), textColumn(59, 0), amountColumn(75),  textColumn(76, 1),
                   textColumn(91, 0),  amountColumn(89),  amountColumn(103), endColumn(128)};
    }
    for (auto column = columns.begin() + 1; column != columns.end(); ++column)
        column->position = static_cast<std::uint16_t>(column->position + more);
    return columns;
}

// A posting whose line waits until the next one shows whether it ends its group.
struct Item {
    RecordNo number;
    PostingRecord posting;
    double value;
};

ReportLine startOf(const Item& item) {
    const PostingRecord& posting = item.posting;
    return ReportLine()
        .number(item.number)
        .text(TransactionTypeCode(posting.type))
        .date(posting.date)
        .text(posting.reference);
}

// An asterisk means that nothing has been paid, p that a part has, and an empty field that the
// posting is settled. The paid flag is looked at first, whatever the amount paid.
std::string_view unpaidMark(const PostingRecord& posting) {
    return posting.paid ? "" : isPositive(posting.amountPaid) ? "p" : "*";
}

// Keeps what must last from one account to the next: whether an account has been begun, and the
// turn among the chains. It is to be called once for each account.
class HistoryWriter {
public:
    // A customer or supplier ledger's accounts have their chains walked in turn.
    HistoryWriter(const ReportJob& job, ReportWriter& report, LedgerType ledger, post::AccountChains* chains = nullptr)
        : books_(job.books),
          progress_(job.progress),
          report_(report),
          ledger_(ledger),
          lastColumn_(std::ssize(columnsOf(ledger, 0)) - 1),
          chains_(chains) {}

    Outcome operator()(const CustomerSupplierRecord& account) {
        // Each label and its value make one field, so that a blank always parts them, and neither a long contact
        // nor a long telephone number runs into anything.
        ReportLine heading =
            ReportLine().text(msg::HistoryAccountLabel.text).text(account.reference).skip().text(account.name).skip(2);
        heading.text(msg::HistoryContactLabel.text + account.contact.str())
            .skip(3)
            .text(msg::HistoryTelephoneLabel.text + account.telephone.str());
        beginAccount(heading, msg::HistoryHeadings.text);

        std::optional<Item> last;
        double paid = 0;
        const auto write = [&](RecordNo number, const PostingRecord& posting) {
            // The posting held back can be written now: it ends its group if the type changes or
            // the two don't belong together. With postings A, A, B, the first A is written when
            // the second arrives, without a total, and the second when B arrives, with the total
            // of both.
            if (last)
                WriteHistoryLine(*last, last->posting.type != posting.type || !belongTogether(last->posting, posting));
            last = {number, posting, grossOf(posting)};
            accumulate(paid, paymentIn(posting));
        };
        // The chains are taken by turn and not by account, so accounts must arrive in the order in
        // which the chains were built, and turn_ must move on once for each, even one without
        // postings.
        const auto end = chains_ ? post::walkPostings(*chains_, turn_++, account, write)
                                 : post::walkPostings(books_.files, account, write);
        // Nothing follows the last posting, so it closes its group whatever it is, which also
        // leaves the group total at zero for the next account.
        if (last) WriteHistoryLine(*last, true);
        endPostings(last.has_value());

        const auto footer = [&](std::string_view label, double amount) {
            report_.total(ReportLine().text(label).skip(7).amount(amount));
        };
        footer(msg::AmountOutstandingLabel.text, account.balance);
        footer(msg::PaidThisPeriodLabel.text, paid);
        footer(msg::CreditLimitLabel.text, account.creditLimit);
        footer((ledger_ == LedgerType::Customers ? msg::SalesYearToDateLabel : msg::PurchasesYearToDateLabel).text,
               account.turnoverYear);
        report_.endGroup();
        return outcomeOfWalk(books_, DataFile::Postings, end);
    }

    Outcome operator()(const NominalRecord& account) {
        beginAccount(ReportLine().text(msg::HistoryAccountLabel.text).text(account.code).skip().text(account.name),
                     msg::NominalHistoryHeadings.text);

        // A posting that the walk passes over, being worth nothing to the account, ends a group too.
        const bool walksFile = viewOf(books_, account).seesBeyondChain();
        // The number that comes next if nothing is passed over. In a walk of the file, posting 41
        // expects 42; along the account's chain it expects the link kept in the posting. A
        // different number means a gap, and so the end of a group.
        const auto follower = [&](const Item& item) {
            return walksFile ? item.number + 1 : item.posting.nextOfNominal.get();
        };
        std::optional<Item> last;
        DebitsAndCredits totals;
        const auto end =
            walkActivity(books_, account, [&](RecordNo number, const PostingRecord& posting, double value) {
                if (last) writeNominalLine(*last, follower(*last) != number || !belongTogether(last->posting, posting));
                last = {number, posting, value};
                totals.add(value);
                return progress_.step(number, books_.control.lastPosting);  // one account may hold most of them
            });
        if (last) writeNominalLine(*last, true);
        endPostings(last.has_value());

        const auto footer = [](std::string_view label) { return ReportLine().skip(5).text(label).skip(4); };
        report_.total(footer(kTotalsLabel).amount(totals.debits).amount(totals.credits));
        // A balance that isn't positive skips the debit column and is printed without its sign
        // under the credits: -250 appears there as 250.
        report_.total(
            footer(msg::BalanceLabel.text).skip(isPositive(account.balance) ? 0 : 1).amount(std::abs(account.balance)));
        report_.endGroup();
        return outcomeOfWalk(books_, DataFile::Postings, end);
    }

private:
    void beginAccount(std::string_view heading, std::string_view columnHeadings) {
        if (std::exchange(begun_, true)) books_.company.pageThrow ? report_.pageBreak() : report_.blank().blank();
        report_.beginGroup().rule(0, lastColumn_, kRuleWidth).groupHeading(heading).rule(0, lastColumn_, kRuleWidth);
        report_.groupHeading(columnHeadings).blank();
    }

    void endPostings(bool any) {
        if (!any) report_.message(kNoTransactionsLine);
        report_.blank();
    }

    void WriteHistoryLine(const Item& item, bool endsGroup) {
        const PostingRecord& posting = item.posting;
        ReportLine line = startOf(item).text(posting.nominal).text(posting.details).skip(2).amount(item.value);
        line.text(unpaidMark(posting)).skip();
        accumulate(groupTotal_, item.value);
        // Reading the total also clears it for the next group. The type's effect on the control
        // account chooses between the two total columns, the first being for an increase.
        if (endsGroup) line.skip(effectOf(posting.type).control > 0 ? 0 : 1).amount(std::exchange(groupTotal_, 0));
        report_.detail(line);

        if (const double outstanding = outstandingOf(posting); isPositive(outstanding))
            report_.detail(ReportLine().skip(5).text(msg::AmountOutstandingLabel.text).skip(2).amount(outstanding));
    }

    // The line shows the size of the value, while the group total adds values with their signs:
    // 100 and -30 print as 100 and 30, and the group ends with 70.
    void writeNominalLine(const Item& item, bool endsGroup) {
        ReportLine line = startOf(item).text(item.posting.details).skip(2).amount(std::abs(item.value)).skip(2);
        accumulate(groupTotal_, item.value);
        if (endsGroup) line.debitOrCredit(std::exchange(groupTotal_, 0));
        report_.detail(line);
    }

    Books& books_;
    Progress& progress_;
    ReportWriter& report_;
    LedgerType ledger_;
    // The index of the end column, where the rules stop. The number of columns doesn't depend on
    // the last posting, so the constructor asks for them with 0.
    int lastColumn_;
    bool begun_ = false;
    double groupTotal_ = 0;
    post::AccountChains* chains_;
    std::size_t turn_ = 0;  // of the account among the chains
};

std::string_view titleOf(LedgerType ledger) {
    switch (ledger) {
        case LedgerType::Customers: return msg::CustomerHistoryTitle.text;
        case LedgerType::Suppliers: return msg::SupplierHistoryTitle.text;
        default: return msg::NominalHistoryTitle.text;
    }
}

}  // namespace

Outcome WriteHistoryReport(const ReportJob& job, LedgerType ledger, const ChosenRecords& accounts) {
    ReportWriter report(
        job.books, job.path,
        {"History", "HISTORY.RPT", columnsOf(ledger, job.books.control.lastPosting), print::Paging::KeepTogether});
    if (!report) return report.finish();
    beginReport(job, report, titleOf(ledger));

    if (ledger == LedgerType::Nominal) {
        HistoryWriter writer(job, report, ledger);
        return finishReport(report, forEachChosen<NominalRecord>(job, ledger, accounts, writer));
    }
    // Without a choice of accounts the whole ledger is listed here first, because the chains and
    // the walk below need the same list in the same order.
    const ChosenRecords chosen = accounts ? accounts : recordsInKeyOrder(job.books, ledger);
    const std::vector<RecordNo> none;
    post::AccountChains chains = post::chainsInTurn<CustomerSupplierRecord>(
        job.books.files, job.books[recfile::GETDATAFILENUMBER(ledger)], chosen ? *chosen : none);
    HistoryWriter writer(job, report, ledger, &chains);
    return finishReport(report, forEachChosen<CustomerSupplierRecord>(job, ledger, chosen, writer));
}

}  // namespace app
