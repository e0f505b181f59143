/*
 * Checks the fixed reports from end to end: a test enters postings in a temporary company, has a
 * report written to a file, reads that file back and compares its text. The fixture holds the
 * company and one report job, so successive reports in a test go to the same path, and each must
 * be read before the next is written. Line expectations compare cells joined by '|', while the
 * printing tests open the file itself and check the character position at which a text stands.
 * Postings are numbered from 1 in the order of entry, and the expected lines rely on that order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/reports/rules/fixed/account_lists.h"
#include "app/reports/rules/fixed/audit_trail.h"
#include "app/reports/rules/fixed/bank_statement.h"
#include "app/reports/rules/fixed/day_books.h"
#include "app/reports/rules/fixed/financial_statements.h"
#include "app/reports/rules/fixed/history_report.h"
#include "app/reports/rules/fixed/order_reports.h"
#include "app/reports/rules/fixed/selection_report.h"
#include "app/res/report_choices.h"
#include "app/res/texts/reports.h"
#include "kit/records/document.h"
#include "platform/base/text.h"
#include "print/format/character_grid.h"
#include "print/format/report_file.h"
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;
using support::day;
using Lines = std::vector<std::string>;

// Each test starts from a new company that already holds one customer and one supplier. A posting
// entered without a date appears in the expected lines as 261226.
class FixedReports : public testing::Test {
protected:
    FixedReports() {
        company.addCustomer("ACME", "Acme Ltd");
        company.addSupplier("BOLT", "Bolt Bros");
    }

    // Without the column headings.
    Lines linesOf(const Outcome& written, int headingLines = 1) {
        EXPECT_TRUE(written) << written.message.text;
        const Lines all = support::readReport(job.path).lines;
        // A failed report has been recorded above but does not end the helper, so the number of
        // lines to drop is capped at the number read. An empty report then gives an empty list
        // rather than a range that starts past its end.
        return {all.begin() + std::min<int>(headingLines, all.size()), all.end()};
    }

    // Record can be deduced when the change is already a std::function, as in the two wrappers
    // below. A bare lambda has no such type, so a caller that passes one must name the record, as
    // in amend<NominalRecord>.
    template <class Record>
    void amend(DataFile file, RecordNo number, const std::function<void(Record&)>& change) {
        Record record;
        // The whole record is read before it is changed, so the fields that the change leaves
        // alone go back as they were. A failing ASSERT returns from this helper only; the test
        // that called it carries on.
        ASSERT_TRUE(READREC(company[file], number, record));
        change(record);
        ASSERT_TRUE(WRITEREC(company[file], number, record));
    }
    void amendPosting(RecordNo number, const std::function<void(PostingRecord&)>& change) {
        amend(DataFile::Postings, number, change);
    }
    // ACME is record 1 because the constructor adds it before any other customer.
    void amendCustomer(const std::function<void(CustomerSupplierRecord&)>& change) {
        amend(DataFile::Sales, 1, change);
    }

    RecordNo recordOf(LedgerType ledger, std::string_view key) {
        return FINDACCOUNT(company.files, ledger, key).record;
    }

    // Members are built in the order of their declaration. The job takes its path from the company
    // and refers to the progress object, so it has to stay below both.
    support::TempCompany company;
    Progress unseen;
    ReportJob job{company, company.home().path("report.TMP"), unseen};
};

TEST_F(FixedReports, TheAuditTrailListsWhatLiesWithinEveryRange) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1", "A description that is too long"});
    company.enter({PI, "BOLT", "5000", 50, 0, "02/03/26"});
    company.enter({BP, "1200", "7100", 30, 0, "03/03/26"});
    company.enter({CP, "", "7100", 5, 0, "04/03/26"});
    // Of the details, 17 characters reach the report.
    EXPECT_EQ(linesOf(WriteAuditTrailReport(job, {})).at(0),
              "1|SI|ACME|4000|0|A description tha|010326|A1|100.00|20.00|T1||||0.00|-|N");

    // Each case pairs a set of ranges with the numbers of the postings it should list. A range of
    // customers leaves postings of other kinds alone: starting at B drops the ACME invoice but
    // keeps 2, 3 and 4. BOLT sorts after BOL, so the supplier range drops posting 2.
    const std::pair<PostingRanges, std::string> cases[] = {
        {{.firstPosting = 0, .lastPosting = 99}, "1234"},
        {{.firstPosting = 2, .lastPosting = 3}, "23"},
        {{.fromDate = day("02/03/26"), .toDate = day("03/03/26")}, "23"},
        {{.customers = {Code("B")}}, "234"},
        {{.suppliers = {Code("A"), Code("BOL")}}, "134"},
        {{.nominal = {Code("5000"), Code("7100")}}, "24"},  // a bank payment's bank must be in the range too
    };
    for (const auto& [ranges, expected] : cases) {
        std::string numbers;
        // The first character of a line is the whole posting number only while numbers have one
        // digit, so this test has to stay below ten postings.
        for (const std::string& line : linesOf(WriteAuditTrailReport(job, ranges))) numbers += line.front();
        EXPECT_EQ(numbers, expected);
    }
    // The latest posting is of 4 March, so nothing lies on or after 1 April, and the result is a
    // message instead of lines.
    EXPECT_EQ(WriteAuditTrailReport(job, {.fromDate = day("01/04/26")}).message, msg::NoInformation);
}

TEST_F(FixedReports, DayBooksPutEachCodeAndAmountInItsColumn) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1", "Goods"});
    // enter returns the record number of the new posting, which is amended at once. With neither
    // net nor tax left, posting 2 is missing from the invoice book below.
    amendPosting(company.enter({SI, "ACME", "4000", 1}), [](auto& p) { p.net = 0; });
    company.enter({SA, "ACME", "1200", 60});
    company.enter({BR, "1200", "4900", 10, 2});
    company.enter({SD, "ACME", "4009", 3});
    company.enter({JD, "", "0010", 7});
    company.enter({JC, "", "0020", 7});

    EXPECT_EQ(linesOf(WriteDayBookReport(job, SI, {})),
              (Lines{"1|SI|ACME|4000|010326|A1|Goods|100.00|T1|20.00|120.00", "||||Totals :|||100.00||20.00|120.00"}));
    // The book of bank receipts also takes in money received from customers. ACME stands in the
    // account column and 4900 in the nominal column after it, so each line leaves one of the two
    // empty. The totals cover both kinds: 60 + 10 = 70 net, and 72 with the tax of 2.
    EXPECT_EQ(linesOf(WriteDayBookReport(job, BR, {})),
              (Lines{"3|SA|1200|ACME||261226|||60.00|T9|0.00|60.00", "4|BR|1200||4900|261226|||10.00|T1|2.00|12.00",
                     "||||Totals :||||70.00||2.00|72.00"}));
    EXPECT_EQ(linesOf(WriteDayBookReport(job, SD, {})), (Lines{"5|SD|ACME|4009|261226|||3.00", "||||Totals :|||3.00"}));
    // Asking for journal debits brings the credits as well, each side in its own column, so the
    // two totals can be compared.
    EXPECT_EQ(linesOf(WriteDayBookReport(job, JD, {})),
              (Lines{"6|JD|0010|261226|||7.00", "7|JC|0020|261226||||7.00", "||||Totals :||7.00|7.00"}));
    // PI has a day book but no postings here, whereas SR is refused as a type: the two cases give
    // different messages.
    EXPECT_EQ(WriteDayBookReport(job, PI, {}).message, msg::NoInformation);
    EXPECT_EQ(WriteDayBookReport(job, SR, {}).message, msg::InvalidTransactionType);
}

TEST_F(FixedReports, TheAgedAnalysisMarksWhoIsOverTheLimit) {
    company.enter({SI, "ACME", "4000", 100});
    company.enter({SI, "ACME", "4000", 50, 0, "01/10/26"});
    // The limit is one penny below the balance of 150.00, the least excess that can earn the mark.
    amendCustomer([](auto& c) { c.creditLimit = 149.99, c.contact = "Ann"; });
    // Of the five ages at the end of the line, the undated invoice of 100.00 falls in the first
    // and the October one of 50.00 in the third. The contact takes a line of its own, and the
    // totals leave the mark's cell empty.
    EXPECT_EQ(linesOf(WriteBalancesReport(job, LedgerType::Customers, {})),
              (Lines{"ACME|Acme Ltd|150.00|*|149.99|150.00|100.00|0.00|50.00|0.00|0.00", "Ann",
                     "Totals :||150.00||149.99|150.00|100.00|0.00|50.00|0.00|0.00"}));
}

TEST_F(FixedReports, AHistoryTotalsEachGroupOfPostingsOnItsLastLine) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1"});
    company.enter({SI, "ACME", "4000", 10, 2, "01/03/26", 1, "A1"});
    company.enter({SA, "ACME", "1200", 50});
    // Posting 1 is now part paid, with 120 - 50 = 70 still owing. The receipt is both fully used
    // and flagged as paid, so it shows neither a mark nor an outstanding amount.
    amendPosting(1, [](auto& p) { p.amountPaid = 50; });
    amendPosting(3, [](auto& p) { p.amountPaid = 50, p.paid = 1; });

    // The first two postings share type, date and reference and so form a group: 120 + 12 = 132
    // stands on the second of them. The outstanding amounts add up to 70 + 12 = 82, and the year's
    // sales count net amounts, 100 + 10 = 110. Two lines are dropped here, since the account's own
    // heading follows the column headings.
    EXPECT_EQ(linesOf(WriteHistoryReport(job, LedgerType::Customers, {}), 2),
              (Lines{"1|SI|010326|A1|4000||||120.00|p", "|||||Amount Outstanding|||70.00",
                     "2|SI|010326|A1|4000||||12.00|*||132.00", "|||||Amount Outstanding|||12.00",
                     "3|SA|261226||1200||||50.00||||50.00", "Amount Outstanding||||||||82.00",
                     "Amount paid this period||||||||50.00", "Credit limit||||||||0.00",
                     "Sales Year to Date||||||||110.00"}));

    // The tax account has no chain of its own, and only credits.
    const std::vector salesTax{company.control.slots[static_cast<int>(ControlSlot::SalesTax)].get()};
    EXPECT_EQ(linesOf(WriteHistoryReport(job, LedgerType::Nominal, salesTax), 2),
              (Lines{"1|SI|010326|A1||||20.00", "2|SI|010326|A1||||2.00||||22.00", "|||||Totals :|||||0.00|22.00",
                     "|||||Balance :||||||22.00"}));
}

TEST_F(FixedReports, EveryAccountsHistoryAddsUpToItsBalanceWhateverWasPosted) {
    // One entry of each kind that moves a customer, a supplier, a bank or the cash. The odd pence
    // make a posting that is lost or counted twice show up in the sums.
    const support::Entry entries[] = {
        {SI, "ACME", "4000", 1000.01, 200}, {SC, "ACME", "4000", 100.02, 20}, {SR, "ACME", "1200", 300.03},
        {SA, "ACME", "1210", 40.04},        {SD, "ACME", "4009", 5.05, 1},    {PI, "BOLT", "5000", 600.06, 120},
        {PC, "BOLT", "5000", 70.07, 14},    {PP, "BOLT", "1200", 80.08},      {PA, "BOLT", "1210", 9.09},
        {PD, "BOLT", "5009", 1.10, 0.22},   {BP, "1200", "7100", 11.11, 2},   {BR, "1210", "4900", 12.12, 3},
        {CP, "", "7500", 13.13, 4},         {CR, "", "4900", 14.14, 5}};
    for (const support::Entry& entry : entries) company.enter(entry);
    // These journals also reach accounts that the entries above move indirectly, such as the bank
    // accounts. Each one debits the code and credits 3000.
    for (const char* code : {"0010", "1100", "1200", "1230", "2100", "2200"}) company.journal(code, "3000", 15.15);

    // Amounts are compared as whole pence, because differences between doubles would not match
    // exactly.
    const auto pence = [](std::string_view amount) { return std::llround(platform::leadingNumber(amount) * 100); };
    std::string account;
    int headed = 0, totalled = 0;
    for (const std::string& line : linesOf(WriteHistoryReport(job, LedgerType::Nominal, {}), 0)) {
        const auto cells = platform::split(line, '|');
        // The account in the latest heading is the one to which the next totals line belongs, so
        // lines must be taken in the order of the report.
        if (line.starts_with("A/C :")) account = cells[1], ++headed;
        if (!line.starts_with("|||||Totals :")) continue;
        // Cell 10 holds the total of the debits and cell 11 that of the credits, so their
        // difference is the balance, negative for an account in credit.
        EXPECT_EQ(pence(cells[10]) - pence(cells[11]), company.nominalPence(account)) << account;
        ++totalled;
    }
    // Equal counts alone would also hold for a report without accounts. Seeing 9999 as the last
    // heading shows that the listing ran on to the end.
    EXPECT_EQ(account, "9999");
    EXPECT_EQ(totalled, headed);

    // Income of 921.20 less costs of 553.13, and the 90.90 that the journals brought in.
    const Lines sheet = linesOf(WriteFinancialStatement(job, FinancialStatement::BalanceSheet, 12));
    // Income is 1000.01 - 100.02 - 5.05 + 12.12 + 14.14 = 921.20, and costs are 600.06 - 70.07 -
    // 1.10 + 11.11 + 13.13 = 553.13. The profit of 368.07 and six journals of 15.15 make 458.97,
    // which both halves of the sheet must reach.
    EXPECT_EQ(std::ranges::count(sheet, "Net Assets||||458.97 |||458.97 "), 1);
    EXPECT_EQ(sheet.back(), "||||458.97 |||458.97 ");
}

TEST_F(FixedReports, AReportThatCannotBeFinishedLeavesNoFile) {
    company.enter({SI, "ACME", "4000", 100});
    // Returning false from step asks the writer to stop, here at the first chance it gives.
    struct Impatient : Progress {
        bool step(std::int64_t, std::int64_t) override { return false; }
    } impatient;
    EXPECT_EQ(WriteAuditTrailReport({company, job.path, impatient}, {}).kind, Outcome::Kind::Cancelled);
    EXPECT_EQ(WriteChartListing({company, job.path, impatient}).kind, Outcome::Kind::Cancelled);

    // The posting now names itself as its successor, so following the account's chain would never
    // end. Reports that walk the chain have to notice this and fail.
    amendPosting(1, [](auto& p) { p.nextOfAccount = 1; });
    EXPECT_EQ(WriteHistoryReport(job, LedgerType::Customers, {}).kind, Outcome::Kind::Failed);
    EXPECT_EQ(WriteBalancesReport(job, LedgerType::Customers, {}).kind, Outcome::Kind::Failed);
    EXPECT_FALSE(platform::fileExists(job.path));
}

TEST_F(FixedReports, TheBankStatementCountsEachPostingOnceAndEndsAtTheBookBalance) {
    company.enter({.type = BR, .account = "1200", .nominal = "9998", .net = 100, .details = "Opening Balance"});
    company.enter({SA, "ACME", "1200", 40});
    company.enter({BP, "1200", "7100", 150, 30});
    // This is the one posting flagged as reconciled, so it belongs to the first section and not to
    // the unreconciled payments.
    amendPosting(company.enter({PA, "BOLT", "1200", 5}), [](auto& p) { p.bankReconciled = 1; });
    company.enter({CP, "", "7100", 9});

    Lines lines = linesOf(WriteBankStatementReport(job, {recordOf(LedgerType::Bank, "1200")}));
    const auto heading = support::readReport(job.path).heading;
    EXPECT_EQ(std::ranges::count(heading, "6 Bank Statement (Bank Current Account - 1200) Unreconciled Receipts"), 1);
    // The column headings come again with each section, and linesOf drops just the first line of
    // the report.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("|No."); });
    // The opening balance stands with the reconciled postings although it carries no flag, and is
    // not repeated among the receipts. The running balance goes 100, 95, then 95 - 180 = -85, and
    // -85 + 40 = -45. An overdrawn balance is printed without a sign and with OD in place of the
    // star. The cash payment of 9 belongs to another account and is left out.
    EXPECT_EQ(lines,
              (Lines{"|1|BR|261226|||Opening Balance||100.00|100.00| *", "|4|PA|261226||||5.00||95.00| *",
                     "|||||||5.00|100.00|95.00| *", "|3|BP|261226||||180.00||85.00|OD", "|||||||180.00|0.00|85.00|OD",
                     "|2|SA|261226|||||40.00|45.00|OD", "|||||||0.00|40.00|45.00|OD"}));
    // The last balance on the statement, 45.00 OD, has to agree with the nominal account.
    EXPECT_EQ(company.nominalPence("1200"), -4500);
}

TEST_F(FixedReports, TheCashStatementBringsEarlierEntriesForward) {
    company.enter({CR, "", "4000", 100, 0, "01/02/26"});
    company.enter({CP, "", "7100", 10, 2, "01/03/26"});
    company.enter({CP, "", "7100", 1, 0, "01/04/26"});
    // The February receipt is before the range and becomes the opening 100.00, which the receipts
    // total of 0.00 leaves out. The March payment counts with its tax, 100 - 12 = 88, and the
    // April one lies beyond the range.
    EXPECT_EQ(
        linesOf(writeCashStatement(job, day("01/03/26"), day("31/03/26"))),
        (Lines{"||||||Brought Forward|||100.00| *", "|2|CP|010326||||12.00||88.00| *", "|||||||12.00|0.00|88.00| *"}));
    EXPECT_EQ(std::ranges::count(support::readReport(job.path).heading, "6 Cash Statement (Petty Cash - 1230)"), 1);
}

TEST_F(FixedReports, TheStatementsBalanceWithAmountsFromBeforeTheYearAndABankThatChangesSides) {
    // With a year that starts in April 2026, period 12 is March 2027. The receipt of March 2026
    // therefore belongs to the year before, although it has the same calendar month as the
    // payment.
    company.startYear(4, 2026);
    company.enter({BR, "1200", "4000", 500, 0, "01/03/26"});
    company.enter({BR, "1200", "4000", 1000, 0, "01/05/26"});
    company.enter({BP, "1200", "7100", 1200, 0, "01/03/27"});

    // The first amounts are for the month and the last for the year. The 500 from before the year
    // is in neither: the month loses 1200, and the year 1000 - 1200 = -200.
    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::ProfitAndLoss, 12)),
              (Lines{"Sales", "Product Sales||||||1000.00 ", "||||0.00 |||1000.00 ", "|Gross Profit|||0.00 |||1000.00 ",
                     "Overheads", "Rent and Rates|||1200.00 |||1200.00 ", "||||1200.00 |||1200.00 ",
                     "|Net Loss|||(1200.00)|||(200.00)"}));
    EXPECT_EQ(support::readReport(job.path).heading.back(), "7 As of March 2027");

    // The bank is placed separately for each period. Over the year it holds 500 + 1000 - 1200 =
    // 300 and is an asset, but the month's movement of -1200 puts it among the liabilities. The
    // earlier 500 returns as an adjustment, so that -200 + 500 = 300 matches the net assets.
    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::BalanceSheet, 12)),
              (Lines{"Current Assets", "Bank Account||||||300.00 ", "|||0.00 |||300.00 ", "Current Liabilities",
                     "Bank Account|||1200.00 ", "|||1200.00 |||0.00 ",
                     "Current Assets less Liabilities||||(1200.00)|||300.00 ", "Net Assets||||(1200.00)|||300.00 ",
                     "Financed By", "Profit / Loss Account|||(1200.00)|||(200.00)",
                     "Previous Year Adjustment||||||500.00 ", "||||(1200.00)|||300.00 "}));
}

TEST_F(FixedReports, AYearsProfitIsNotCalledALossAfterABadMonth) {
    company.enter({BR, "1200", "4000", 100, 0, "01/01/26"});
    company.enter({BP, "1200", "7100", 30, 0, "01/02/26"});
    // February alone loses 30 while the two months together gain 100 - 30 = 70, so the caption has
    // to suit both amounts.
    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::ProfitAndLoss, 2)).back(),
              "|Net Profit / (Loss)|||(30.00)|||70.00 ");
}

TEST_F(FixedReports, BudgetsHaveNoSignWhereasLastYearsSalesAreCredits) {
    company.enter({BR, "1200", "4000", 1000, 0, "01/01/26"});
    company.enter({BP, "1200", "5000", 250, 0, "01/01/26"});
    // Budgets are stored as plain magnitudes, but last year's figures carry the ledger's sign, in
    // which sales are negative. Both have to come out positive in the statements.
    amend<NominalRecord>(DataFile::Nominal, recordOf(LedgerType::Nominal, "4000"),
                         [](auto& n) { n.budgets.fill(400), n.lastYear.fill(-600); });

    const Lines budget = linesOf(WriteFinancialStatement(job, FinancialStatement::Budget, 2), 2);
    // Two periods are compared with 2 x 400 = 800, so sales of 1000 are 200 ahead. In the second
    // period nothing was sold, which gives a shortfall of 400.
    EXPECT_EQ(budget.front(), "Product Sales||0.00 |0.00 |400.00 |(400.00)|1000.00 |100.00 |800.00 |200.00 ");
    // Profit is 1000 - 250 = 750, or 75 per cent of sales, and falls 50 short of the 800.
    EXPECT_EQ(budget.back(), "Net Profit||0.00 |0.00 |400.00 |(400.00)|750.00 |75.00 |800.00 |(50.00)");
    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::PriorYear, 2), 2).front(),
              "Product Sales||0.00 |0.00 |600.00 |(600.00)|1000.00 |100.00 |1200.00 |(200.00)");
}

TEST_F(FixedReports, ASelectionHasAColumnForEachChoiceAndTheAddressBelowItsOwn) {
    using namespace account_choice;
    company.enter({SI, "ACME", "4000", 100});
    amendCustomer([](auto& c) { c.address[0] = "1 High St", c.address[3] = "Leeds"; });
    // The dialog stores a byte for each choice; the report must have a column for every one but the spare.
    const auto columnsFor = [&](LedgerType ledger, int count) {
        std::vector<int> withoutColumn;
        for (int choice = 0; choice < count; ++choice) {
            // With a single choice set, a width of zero means that this choice has no column.
            std::vector<char> one(count);
            one[choice] = 1;
            if (selectionWidth(company.company, ledger, one) == 0) withoutColumn.push_back(choice);
        }
        return withoutColumn;
    };
    EXPECT_EQ(columnsFor(LedgerType::Customers, kCount), std::vector<int>{Spare});
    EXPECT_EQ(columnsFor(LedgerType::Nominal, nominal_choice::kCount), std::vector<int>{});

    std::array<char, kCount> choices{};
    // The choices are flags, so the order in which they are set here has no bearing on the order
    // of the columns.
    for (const int choice : {Reference, WholeAddress, Department, Aged, Spare}) choices[choice] = 1;
    const auto lines = [&] {
        return linesOf(WriteLedgerSelectionReport(job, LedgerType::Customers, choices, "X.rpt", {}), 0);
    };

    // The two empty address lines between the street and the town are closed up, and the
    // continuation leaves the cells before the address blank.
    EXPECT_EQ(lines(), (Lines{"A/C|    Current|Department|Address", "ACME|100.00|0 ***  Not Applicable ***|1 High St",
                              "|||Leeds"}));
    // The lambda refers to the job itself and so sees this change. The same selection then comes
    // to one line fewer.
    job.output.file = 1;
    EXPECT_EQ(lines().size(), 2u);
}

// What a report's columns are, as "position/flags/width" in hexadecimal flags, and its lines as printed in characters.
struct Printed {
    std::string columns;
    Lines lines;
};

Printed printedReport(const std::string& path) {
    Printed printed;
    print::ReportFile file;
    EXPECT_TRUE(file.open(path)) << path;
    for (const print::ReportColumn& column : file.columns())
        printed.columns += platform::format("%d/%x/%d ", column.position.get(), column.flags.get(), column.width.get());
    const print::CharacterGrid grid(file);
    print::ReportRecord record;
    // The loop has no increment: read moves the position on to the next record. It ends at the end
    // of the file or at the first record that cannot be read.
    for (auto at = file.bodyStart(); !file.atEnd(at) && file.read(at, record);)
        if (record.isText()) printed.lines.push_back(grid.FormatTextLine(record));
    return printed;
}

// A text as it stands on a printed line: where it starts, or for an amount where it ends.
struct Placed {
    std::string text;
    int start;
};
// The edge is the position just after the last character, so "100.00" with an edge of 72 starts at
// 66. The start is worked out before the text is moved from.
Placed ending(std::string text, int edge) {
    const int start = edge - static_cast<int>(text.size());
    return {std::move(text), start};
}

TEST_F(FixedReports, EveryFieldIsPrintedWhereItsColumnStands) {
    company.addCustomer("BRICK", "Brick & Co");
    amendCustomer([](auto& c) { c.contact = "Ann Smith", c.telephone = "0113 496 0000"; });
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1", "Goods"});
    company.enter({BP, "1200", "7100", 30, 6, "03/03/26", 1, "DD", "Rent"});
    company.enter({SD, "ACME", "4009", 3, 0, "04/03/26"});
    company.journal("0010", "3000", 15.15, "05/03/26");
    DocumentItemRecord item{.product = Text<15>("NUT"), .quantity = 10, .delivered = 3, .unitPrice = 2.5};
    item.description = "Nuts", item.comments[0] = "Zinc";
    // The item is stored as record 2, which is the number that the order's firstItem gives.
    ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrderItems], 2, item));
    DocumentRecord order{.number = 40000, .carriageNet = 5, .firstItem = 2, .status = OrderStatus::Open};
    order.account = "ACME";
    ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrders], 1, order));
    const RecordNo bank = recordOf(LedgerType::Nominal, "1200");

    // A report is written only when its case is reached, since all of them share one path. An
    // empty columns string skips the comparison of columns, for cases that look at another line of
    // a report already covered.
    struct Case {
        std::string name;
        std::function<Outcome()> write;
        std::string columns;
        std::string lineWith;  // the first printed line that holds it is checked
        std::vector<Placed> placed;
    };
    // For an amount column the position is the right-hand edge, which is why 72/2002/14 goes with
    // ending("100.00", 72). For a text column it is the first character.
    const Case cases[] = {
        {"audit trail",
         [&] { return WriteAuditTrailReport(job, {}); },
         "0/4000/6 7/4000/3 10/4000/7 20/4000/7 27/4000/3 31/4000/31 48/4000/7 55/4000/7 72/2002/14 84/2002/14 "
         "85/4000/4 88/4000/5 94/4000/7 101/4000/7 121/2002/14 122/4000/4 127/4000/4 130/0/0 ",
         "Goods",
         {{"1", 0}, {"SI", 7}, {"ACME", 10}, {"4000", 20}, {"Goods", 31}, {"010326", 48}, ending("100.00", 72)}},
        {"invoices day book",
         [&] { return WriteDayBookReport(job, SI, {}); },
         "0/4000/4 5/4000/2 8/4000/7 17/4000/7 24/4000/7 31/4000/7 38/4000/31 81/2002/14 82/4000/3 97/2002/14 "
         "109/2002/14 121/2002/14 ",
         "Goods",
         {{"SI", 5},
          {"ACME", 8},
          {"4000", 17},
          {"010326", 24},
          {"A1", 31},
          {"Goods", 38},
          ending("100.00", 81),
          {"T1", 82},
          ending("20.00", 97),
          ending("120.00", 109)}},
        {"day book totals",
         [&] { return WriteDayBookReport(job, SI, {}); },
         "",
         "Totals",
         {{"Totals :", 24}, ending("100.00", 81), ending("20.00", 97), ending("120.00", 109)}},
        {"payments day book",
         [&] { return WriteDayBookReport(job, BP, {}); },
         "0/4000/4 5/4000/2 8/4000/7 15/4000/7 24/4000/7 31/4000/11 42/4000/7 49/4000/31 92/2002/14 93/4000/3 "
         "108/2002/14 120/2002/14 132/2002/14 ",
         "Rent",
         {{"BP", 5}, {"1200", 8}, {"7100", 24}, {"030326", 42}, {"Rent", 49}, ending("30.00", 92), {"T1", 93}}},
        {"discounts day book",
         [&] { return WriteDayBookReport(job, SD, {}); },
         "0/4000/4 5/4000/2 8/4000/7 17/4000/7 24/4000/7 31/4000/7 38/4000/31 81/2002/14 82/4000/3 ",
         "SD",
         {{"SD", 5}, {"ACME", 8}, {"4009", 17}, ending("3.00", 81)}},
        {"journals day book",
         [&] { return WriteDayBookReport(job, JD, {}); },
         "0/4000/4 5/4000/2 8/4000/7 15/4000/7 22/4000/7 29/4000/31 72/2002/14 84/2002/14 96/2002/14 ",
         "JC",
         {{"JC", 5}, {"3000", 8}, ending("15.15", 84)}},
        {"aged analysis",
         [&] { return WriteBalancesReport(job, LedgerType::Customers, {}); },
         "0/4000/7 8/4000/31 50/2002/14 51/4000/0 64/2002/14 75/2002/14 86/2002/14 97/2002/14 108/2002/14 "
         "119/2002/14 130/2002/14 133/0/0 ",
         "Ann",
         {{"Ann Smith", 0}}},
        {"nominal balances",
         [&] { return WriteBalancesReport(job, LedgerType::Nominal, {}); },
         "0/4000/7 12/4000/31 46/2002/14 47/4000/0 64/2002/14 75/2002/14 86/2002/14 ",
         "Freehold",
         {{"0010", 0}, {"Freehold Property", 12}, ending("15.15", 64)}},
        {"customer list",
         [&] { return WriteAccountListReport(job, LedgerType::Customers, {}); },
         "0/4000/7 10/4000/31 42/4000/31 72/4000/31 102/4000/31 132/0/0 ",
         "Ann",
         {{"ACME", 0}, {"Acme Ltd", 10}, {"Ann Smith", 42}, {"0113 496 0000", 72}}},
        {"nominal list",
         [&] { return WriteAccountListReport(job, LedgerType::Nominal, {}); },
         "0/4000/7 10/4000/31 80/4000/31 ",
         "Freehold",
         {{"0010", 0}, {"Freehold Property", 10}}},
        {"customer history",
         [&] { return WriteHistoryReport(job, LedgerType::Customers, {}); },
         "0/4000/7 6/4000/3 10/4000/7 19/4000/7 28/4000/7 35/4000/31 50/4000/0 59/4000/0 75/2002/14 76/4000/1 "
         "91/4000/0 89/2002/14 103/2002/14 128/0/0 ",
         "Goods",
         {{"1", 0},
          {"SI", 6},
          {"010326", 10},
          {"A1", 19},
          {"4000", 28},
          {"Goods", 35},
          ending("120.00", 75),
          {"*", 76},
          ending("120.00", 89)}},
        {"customer history heading",
         [&] { return WriteHistoryReport(job, LedgerType::Customers, {}); },
         "",
         "Ann",
         {{"A/C :", 0}, {"ACME", 6}, {"Acme Ltd", 19}, {"Contact : Ann Smith", 50}, {"Tel : 0113", 91}}},
        {"nominal history",
         [&] { return WriteHistoryReport(job, LedgerType::Nominal, std::vector{bank}); },
         "0/4000/7 6/4000/3 10/4000/7 19/4000/7 28/4000/31 41/4000/0 50/4000/0 69/2002/14 70/4000/0 76/4000/0 "
         "83/2002/14 95/2002/14 128/0/0 ",
         "Rent",
         {{"2", 0}, {"BP", 6}, {"030326", 10}, {"DD", 19}, {"Rent", 28}, ending("36.00", 69), ending("36.00", 95)}},
        {"nominal history totals",
         [&] { return WriteHistoryReport(job, LedgerType::Nominal, std::vector{bank}); },
         "",
         "Totals",
         {{"Totals :", 41}, ending("0.00", 83), ending("36.00", 95)}},
        {"back orders",
         [&] { return WriteOrderReport(job, OrderReport::BackOrders, std::vector{1}); },
         "0/4000/15 13/4000/1 15/4000/31 17/4000/31 48/4000/31 67/4000/31 86/4000/31 88/4000/1 88/2002/14 "
         "108/2002/14 118/2002/14 131/2002/14 132/0/0 ",
         "Nuts",
         {{"NUT", 0},
          {"Nuts", 17},
          {"Zinc", 48},
          ending("10.00", 88),
          ending("7.00", 108),
          ending("0.00", 118),
          ending("17.50", 131)}},
        {"order heading",
         [&] { return WriteOrderReport(job, OrderReport::BackOrders, std::vector{1}); },
         "",
         "Order No",
         {{"Order No", 0}, {":", 13}, {"40000", 15}, {"Customer Ref.", 67}, {":", 86}, {"ACME", 88}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.write());
        const Printed printed = printedReport(job.path);
        if (!c.columns.empty()) {
            EXPECT_EQ(printed.columns, c.columns);
        }
        const auto line = std::ranges::find_if(
            printed.lines, [&](const std::string& l) { return l.find(c.lineWith) != std::string::npos; });
        ASSERT_NE(line, printed.lines.end());
        for (const Placed& placed : c.placed) {
            EXPECT_EQ(line->substr(placed.start, placed.text.size()), placed.text) << *line;
            // Finding the text in its place is not enough, since "100.00" would also match the end
            // of "1100.00". The space before it shows where it begins; a text at position 0 has
            // nothing before it to test.
            if (placed.start > 0) {
                EXPECT_EQ(line->at(placed.start - 1), ' ') << placed.text << " in " << *line;
            }
        }
    }
}

TEST_F(FixedReports, AHistoryMakesRoomForPostingNumbersOfMoreThanFiveDigits) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1", "Goods"});
    // Only the control record changes, so the layout must follow the highest number in use and not
    // the numbers of the postings listed.
    company.control.lastPosting = 1'234'567;
    ASSERT_TRUE(WriteHistoryReport(job, LedgerType::Customers, {}));
    const Printed printed = printedReport(job.path);
    // Seven digits are two more than five, so the columns after the number move two places to the
    // right: 6 becomes 8, 10 becomes 12, and the end goes from 128 to 130.
    EXPECT_TRUE(printed.columns.starts_with("0/4000/7 8/4000/3 12/4000/7 ")) << printed.columns;
    EXPECT_TRUE(printed.columns.ends_with(" 130/0/0 ")) << printed.columns;
}

TEST_F(FixedReports, OrderReportsValueTheQuantityThatEachIsAbout) {
    const DocumentItemRecord item{
        .product = Text<15>("NUT"), .quantity = 10, .allocated = 4, .delivered = 3, .unitPrice = 2.5, .discount = 10};
    for (const RecordNo number : {1, 2}) ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrderItems], number, item));
    DocumentRecord order{.number = 40000, .carriageNet = 5, .firstItem = 2, .status = OrderStatus::PartDelivered};
    ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrders], 1, order));
    // The cancelled copy is asked for together with the first order but must add nothing;
    // otherwise the totals below would double.
    order.status = OrderStatus::Cancelled;
    ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrders], 2, order));

    // The discount of 10 per cent brings the price to 2.25. Back orders leave out both allocated
    // and delivered goods, 10 - 4 - 3 = 3, outstanding sales just the delivered ones, 10 - 3 = 7,
    // and despatches count the 3 delivered. So the values are 6.75, 15.75 and 6.75.
    const std::tuple<OrderReport, std::string, std::string> cases[] = {{OrderReport::BackOrders, "3.00", "6.75"},
                                                                       {OrderReport::OutstandingSales, "7.00", "15.75"},
                                                                       {OrderReport::Despatched, "3.00", "6.75"}};
    for (const auto& [which, quantity, value] : cases) {
        // The eight lines dropped are headings. Carriage is shown on the total line but is not
        // part of the order total.
        EXPECT_EQ(linesOf(WriteOrderReport(job, which, std::vector{1, 2}), 8),
                  (Lines{"NUT||||||||10.00|" + quantity + "|10.00|" + value,
                         "|||Carriage|5.00||Order Total|||||" + value, "||||||Orders Total Value|||||" + value}));
    }
    EXPECT_TRUE(support::readReport(job.path).lines.front().starts_with("Order No|:|40000"));
}

}  // namespace
}  // namespace app
