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
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;
using support::day;
using Lines = std::vector<std::string>;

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
        return {all.begin() + std::min<int>(headingLines, all.size()), all.end()};
    }

    template <class Record>
    void amend(DataFile file, RecordNo number, const std::function<void(Record&)>& change) {
        Record record;
        ASSERT_TRUE(READREC(company[file], number, record));
        change(record);
        ASSERT_TRUE(WRITEREC(company[file], number, record));
    }
    void amendPosting(RecordNo number, const std::function<void(PostingRecord&)>& change) {
        amend(DataFile::Postings, number, change);
    }
    void amendCustomer(const std::function<void(CustomerSupplierRecord&)>& change) {
        amend(DataFile::Sales, 1, change);
    }

    RecordNo recordOf(LedgerType ledger, std::string_view key) {
        return FINDACCOUNT(company.files, ledger, key).record;
    }

    support::TempCompany company;
    Progress unseen;
    ReportJob job{company, company.home().path("report.TMP"), unseen};
};

TEST_F(FixedReports, TheAuditTrailListsWhatLiesWithinEveryRange) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1", "A description that is too long"});
    company.enter({PI, "BOLT", "5000", 50, 0, "02/03/26"});
    company.enter({BP, "1200", "7100", 30, 0, "03/03/26"});
    company.enter({CP, "", "7100", 5, 0, "04/03/26"});
    EXPECT_EQ(linesOf(WriteAuditTrailReport(job, {})).at(0),
              "1|SI|ACME|4000|0|A description tha|010326|A1|100.00|20.00|T1||||0.00|-|N");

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
        for (const std::string& line : linesOf(WriteAuditTrailReport(job, ranges))) numbers += line.front();
        EXPECT_EQ(numbers, expected);
    }
    EXPECT_EQ(WriteAuditTrailReport(job, {.fromDate = day("01/04/26")}).message, msg::NoInformation);
}

TEST_F(FixedReports, DayBooksPutEachCodeAndAmountInItsColumn) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1", "Goods"});
    amendPosting(company.enter({SI, "ACME", "4000", 1}), [](auto& p) { p.net = 0; });
    company.enter({SA, "ACME", "1200", 60});
    company.enter({BR, "1200", "4900", 10, 2});
    company.enter({SD, "ACME", "4009", 3});
    company.enter({JD, "", "0010", 7});
    company.enter({JC, "", "0020", 7});

    EXPECT_EQ(linesOf(WriteDayBookReport(job, SI, {})),
              (Lines{"1|SI|ACME|4000|010326|A1|Goods|100.00|T1|20.00|120.00", "||||||Totals :|100.00||20.00|120.00"}));
    EXPECT_EQ(linesOf(WriteDayBookReport(job, BR, {})),
              (Lines{"3|SA|1200|ACME||261226|||60.00|T9|0.00|60.00", "4|BR|1200||4900|261226|||10.00|T1|2.00|12.00",
                     "|||||||Totals :|70.00||2.00|72.00"}));
    EXPECT_EQ(linesOf(WriteDayBookReport(job, SD, {})), (Lines{"5|SD|ACME|4009|261226|||3.00", "||||||Totals :|3.00"}));
    EXPECT_EQ(linesOf(WriteDayBookReport(job, JD, {})),
              (Lines{"6|JD|0010|261226|||7.00", "7|JC|0020|261226||||7.00", "|||||Totals :|7.00|7.00"}));
    EXPECT_EQ(WriteDayBookReport(job, PI, {}).message, msg::NoInformation);
    EXPECT_EQ(WriteDayBookReport(job, SR, {}).message, msg::InvalidTransactionType);
}

TEST_F(FixedReports, TheAgedAnalysisMarksWhoIsOverTheLimit) {
    company.enter({SI, "ACME", "4000", 100});
    company.enter({SI, "ACME", "4000", 50, 0, "01/10/26"});
    amendCustomer([](auto& c) { c.creditLimit = 149.99, c.contact = "Ann"; });
    EXPECT_EQ(linesOf(WriteBalancesReport(job, LedgerType::Customers, {})),
              (Lines{"ACME|Acme Ltd|150.00|*|149.99|150.00|100.00|0.00|50.00|0.00|0.00", "|Ann",
                     "Totals :||150.00||149.99|150.00|100.00|0.00|50.00|0.00|0.00"}));
}

TEST_F(FixedReports, AHistoryTotalsEachGroupOfPostingsOnItsLastLine) {
    company.enter({SI, "ACME", "4000", 100, 20, "01/03/26", 1, "A1"});
    company.enter({SI, "ACME", "4000", 10, 2, "01/03/26", 1, "A1"});
    company.enter({SA, "ACME", "1200", 50});
    amendPosting(1, [](auto& p) { p.amountPaid = 50; });
    amendPosting(3, [](auto& p) { p.amountPaid = 50, p.paid = 1; });

    EXPECT_EQ(
        linesOf(WriteHistoryReport(job, LedgerType::Customers, {}), 2),
        (Lines{"1|SI|010326|A1|4000|||120.00|p", "|||||Amount Outstanding||70.00",
               "2|SI|010326|A1|4000|||12.00|*||132.00", "|||||Amount Outstanding||12.00",
               "3|SA|261226||1200|||50.00||||50.00", "Amount Outstanding|||||||82.00",
               "Amount paid this period|||||||50.00", "Credit limit|||||||0.00", "Sales Year to Date|||||||110.00"}));

    // The tax account has no chain of its own, and only credits.
    const std::vector salesTax{company.control.slots[static_cast<int>(ControlSlot::SalesTax)].get()};
    EXPECT_EQ(linesOf(WriteHistoryReport(job, LedgerType::Nominal, salesTax), 2),
              (Lines{"1|SI|010326|A1||20.00", "2|SI|010326|A1||2.00||22.00", "||||Totals :||0.00|22.00",
                     "||||Balance :|||22.00"}));
}

TEST_F(FixedReports, EveryAccountsHistoryAddsUpToItsBalanceWhateverWasPosted) {
    const support::Entry entries[] = {
        {SI, "ACME", "4000", 1000.01, 200}, {SC, "ACME", "4000", 100.02, 20}, {SR, "ACME", "1200", 300.03},
        {SA, "ACME", "1210", 40.04},        {SD, "ACME", "4009", 5.05, 1},    {PI, "BOLT", "5000", 600.06, 120},
        {PC, "BOLT", "5000", 70.07, 14},    {PP, "BOLT", "1200", 80.08},      {PA, "BOLT", "1210", 9.09},
        {PD, "BOLT", "5009", 1.10, 0.22},   {BP, "1200", "7100", 11.11, 2},   {BR, "1210", "4900", 12.12, 3},
        {CP, "", "7500", 13.13, 4},         {CR, "", "4900", 14.14, 5}};
    for (const support::Entry& entry : entries) company.enter(entry);
    for (const char* code : {"0010", "1100", "1200", "1230", "2100", "2200"}) company.journal(code, "3000", 15.15);

    const auto pence = [](std::string_view amount) { return std::llround(platform::leadingNumber(amount) * 100); };
    std::string account;
    for (const std::string& line : linesOf(WriteHistoryReport(job, LedgerType::Nominal, {}), 0)) {
        const auto cells = platform::split(line, '|');
        if (line.starts_with("A/C :")) account = cells[1];
        if (!line.starts_with("||||Totals :")) continue;
        EXPECT_EQ(pence(cells[6]) - pence(cells[7]), company.nominalPence(account)) << account;
    }
    EXPECT_EQ(account, "9999");

    // Income of 921.20 less costs of 553.13, and the 90.90 that the journals brought in.
    const Lines sheet = linesOf(WriteFinancialStatement(job, FinancialStatement::BalanceSheet, 12));
    EXPECT_EQ(std::ranges::count(sheet, "Net Assets||||458.97 |||458.97 "), 1);
    EXPECT_EQ(sheet.back(), "||||458.97 |||458.97 ");
}

TEST_F(FixedReports, AReportThatCannotBeFinishedLeavesNoFile) {
    company.enter({SI, "ACME", "4000", 100});
    struct Impatient : Progress {
        bool step(std::int64_t, std::int64_t) override { return false; }
    } impatient;
    EXPECT_EQ(WriteAuditTrailReport({company, job.path, impatient}, {}).kind, Outcome::Kind::Cancelled);
    EXPECT_EQ(WriteChartListing({company, job.path, impatient}).kind, Outcome::Kind::Cancelled);

    amendPosting(1, [](auto& p) { p.nextOfAccount = 1; });
    EXPECT_EQ(WriteHistoryReport(job, LedgerType::Customers, {}).kind, Outcome::Kind::Failed);
    EXPECT_EQ(WriteBalancesReport(job, LedgerType::Customers, {}).kind, Outcome::Kind::Failed);
    EXPECT_FALSE(platform::fileExists(job.path));
}

TEST_F(FixedReports, TheBankStatementCountsEachPostingOnceAndEndsAtTheBookBalance) {
    company.enter({.type = BR, .account = "1200", .nominal = "9998", .net = 100, .details = "Opening Balance"});
    company.enter({SA, "ACME", "1200", 40});
    company.enter({BP, "1200", "7100", 150, 30});
    amendPosting(company.enter({PA, "BOLT", "1200", 5}), [](auto& p) { p.bankReconciled = 1; });
    company.enter({CP, "", "7100", 9});

    Lines lines = linesOf(WriteBankStatementReport(job, {recordOf(LedgerType::Bank, "1200")}));
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("|No."); });
    EXPECT_EQ(lines,
              (Lines{"|1|BR|261226|||Opening Balance||100.00|100.00| *", "|4|PA|261226||||5.00||95.00| *",
                     "|||||||5.00|100.00|95.00| *", "|3|BP|261226||||180.00||85.00|OD", "|||||||180.00|0.00|85.00|OD",
                     "|2|SA|261226|||||40.00|45.00|OD", "|||||||0.00|40.00|45.00|OD"}));
    EXPECT_EQ(company.nominalPence("1200"), -4500);
}

TEST_F(FixedReports, TheCashStatementBringsEarlierEntriesForward) {
    company.enter({CR, "", "4000", 100, 0, "01/02/26"});
    company.enter({CP, "", "7100", 10, 2, "01/03/26"});
    company.enter({CP, "", "7100", 1, 0, "01/04/26"});
    EXPECT_EQ(
        linesOf(writeCashStatement(job, day("01/03/26"), day("31/03/26"))),
        (Lines{"||||||Brought Forward|||100.00| *", "|2|CP|010326||||12.00||88.00| *", "|||||||12.00|0.00|88.00| *"}));
}

TEST_F(FixedReports, TheStatementsBalanceWithAmountsFromBeforeTheYearAndABankThatChangesSides) {
    company.startYear(4, 2026);
    company.enter({BR, "1200", "4000", 500, 0, "01/03/26"});
    company.enter({BR, "1200", "4000", 1000, 0, "01/05/26"});
    company.enter({BP, "1200", "7100", 1200, 0, "01/03/27"});

    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::ProfitAndLoss, 12)),
              (Lines{"Sales", "Product Sales||||||1000.00 ", "||||0.00 |||1000.00 ", "|Gross Profit|||0.00 |||1000.00 ",
                     "Overheads", "Rent and Rates|||1200.00 |||1200.00 ", "||||1200.00 |||1200.00 ",
                     "|Net Loss|||(1200.00)|||(200.00)"}));
    EXPECT_EQ(support::readReport(job.path).heading.back(), "7 As of March 2027");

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
    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::ProfitAndLoss, 2)).back(),
              "|Net Profit / (Loss)|||(30.00)|||70.00 ");
}

TEST_F(FixedReports, BudgetsHaveNoSignWhereasLastYearsSalesAreCredits) {
    company.enter({BR, "1200", "4000", 1000, 0, "01/01/26"});
    company.enter({BP, "1200", "5000", 250, 0, "01/01/26"});
    amend<NominalRecord>(DataFile::Nominal, recordOf(LedgerType::Nominal, "4000"),
                         [](auto& n) { n.budgets.fill(400), n.lastYear.fill(-600); });

    const Lines budget = linesOf(WriteFinancialStatement(job, FinancialStatement::Budget, 2), 2);
    EXPECT_EQ(budget.front(), "Product Sales||0.00 |0.00 |400.00 |(400.00)|1000.00 |100.00 |800.00 |200.00 ");
    EXPECT_EQ(budget.back(), "Net Profit||0.00 |0.00 |400.00 |(400.00)|750.00 |75.00 |800.00 |(50.00)");
    EXPECT_EQ(linesOf(WriteFinancialStatement(job, FinancialStatement::PriorYear, 2), 2).front(),
              "Product Sales||0.00 |0.00 |600.00 |(600.00)|1000.00 |100.00 |1200.00 |(200.00)");
}

TEST_F(FixedReports, ASelectionHasAColumnForEachChoiceAndTheAddressBelowItsOwn) {
    using namespace account_choice;
    company.enter({SI, "ACME", "4000", 100});
    amendCustomer([](auto& c) { c.address[0] = "1 High St", c.address[3] = "Leeds"; });
    std::array<char, 31> choices{};
    for (const int choice : {Reference, WholeAddress, Department, Aged, Spare}) choices[choice] = 1;
    const auto lines = [&] {
        return linesOf(WriteLedgerSelectionReport(job, LedgerType::Customers, choices, "X.rpt", {}), 0);
    };

    EXPECT_EQ(lines(), (Lines{"A/C|    Current|Department|Address", "ACME|100.00|0 ***  Not Applicable ***|1 High St",
                              "|||Leeds"}));
    company.company.output.file = 1;
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(FixedReports, OrderReportsValueTheQuantityThatEachIsAbout) {
    const DocumentItemRecord item{
        .product = Text<15>("NUT"), .quantity = 10, .allocated = 4, .delivered = 3, .unitPrice = 2.5, .discount = 10};
    for (const RecordNo number : {1, 2}) ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrderItems], number, item));
    DocumentRecord order{.number = 40000, .carriageNet = 5, .firstItem = 2, .status = OrderStatus::PartDelivered};
    ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrders], 1, order));
    order.status = OrderStatus::Cancelled;
    ASSERT_TRUE(WRITEREC(company[DataFile::SalesOrders], 2, order));

    const std::tuple<OrderReport, std::string, std::string> cases[] = {{OrderReport::BackOrders, "3.00", "6.75"},
                                                                       {OrderReport::OutstandingSales, "7.00", "15.75"},
                                                                       {OrderReport::Despatched, "3.00", "6.75"}};
    for (const auto& [which, quantity, value] : cases) {
        EXPECT_EQ(linesOf(WriteOrderReport(job, which, std::vector{1, 2}), 8),
                  (Lines{"NUT||||||||10.00|" + quantity + "|10.00|" + value,
                         "|||Carriage|5.00||Order Total|||||" + value, "||||||Orders Total Value|||||" + value}));
    }
    EXPECT_TRUE(support::readReport(job.path).lines.front().starts_with("Order No|:|40000"));
}

}  // namespace
}  // namespace app
