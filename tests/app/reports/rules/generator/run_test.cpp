// Running definitions on a company's books.
#include "app/reports/rules/generator/run.h"

#include <gtest/gtest.h>

#include "app/reports/rules/generator/definition.h"
#include "app/res/texts/designer.h"
#include "app/shell/rules/field_map.h"
#include "app/shell/rules/folders.h"
#include "kit/records/document.h"
#include "kit/records/product.h"
#include "platform/base/files.h"
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app::generator {
namespace {

using enum TransactionType;
using enum ReportType;
using Lines = std::vector<std::string>;

// Each test starts from the same four postings, saves a definition under one path, runs it and
// compares the lines of the report file. Postings are numbered from 1 in order of entry, and the
// tests rely on those numbers.
class Generator : public testing::Test {
protected:
    Generator() {
        EXPECT_TRUE(platform::makeFolders(companyFolder(company.folder(), FolderKind::Reports)));
        company.addCustomer("AB1", "Abacus");
        company.addCustomer("AB2", "abbey");
        company.addCustomer("CD1", "Cedar");
        // Net and tax give gross amounts of 6, 24, 60 and 100. The balances are therefore 6 for
        // CD1, 24-60 = -36 for AB1 and 100 for AB2, which the totals further down build on.
        company.enter({SI, "CD1", "4000", 5, 1, "31/12/99"});
        company.enter({SI, "AB1", "4000", 20, 4, "02/03/26"});
        company.enter({SC, "AB1", "4000", 50, 10, "01/04/26"});
        company.enter({SI, "AB2", "4001", 100, 0, "02/03/26"});
    }

    // A name that is no variable's is an expression.
    void save(ReportType type, ReportLineList lines) {
        // The type must be set and its variables loaded before names can be looked up, because the
        // same name may have another place in another type of report. A failed assertion here
        // leaves only this helper, not the test that called it.
        ReportDefinition definition{"Test", type};
        ASSERT_TRUE(LoadReportVariables(definition));
        for (ReportLineDesign& line : lines)
            line.variable = definition.variableNamed(line.name).value_or(kCalculatedField);
        definition.lines = lines;
        ASSERT_TRUE(writeDefinition(path, definition));
    }

    Outcome run() { return RunReportDefinition(company, request, progress); }

    Lines report(ReportType type, ReportLineList lines) {
        save(type, std::move(lines));
        // A failed run comes back as a single line holding its message, so a test can expect a
        // refusal in the same way as a report.
        if (const Outcome outcome = run(); !outcome) return {outcome.message.text};
        return support::readReport(request.reportPath).lines;
    }

    // The path and the request are initialised from the company, so it has to be declared before
    // them.
    support::TempCompany company;
    std::string path = definitionPath(company, "A long name");
    RunRequest request{"A long name", "Title", company.folder() + "/OUT.RPT"};
    Progress progress;
};

// A sort key is a rank followed by A or D. Ranks need not start at 1: 4D alone still sorts by
// date, newest first, and postings 2 and 4 of the same day stay in order of number. In the last
// report the hidden name ranks first, so Abacus gives 50.00 and 20.00, then abbey 100.00 and Cedar
// 5.00.
TEST_F(Generator, SortsByValueAndByDateAndKeepsTiesInOrder) {
    EXPECT_EQ(report(Management, {{.name = "Net Amount", .sort = "1A", .sign = kSigned}}),
              (Lines{"-50.00", "5.00", "20.00", "100.00"}));
    EXPECT_EQ(report(Management, {{.name = "Transaction Number"}, {.name = "Transaction Date", .sort = "4D"}}),
              (Lines{"3|010426", "2|020326", "4|020326", "1|311299"}));
    EXPECT_EQ(report(Management,
                     {{.name = "Net Amount", .sort = "2D"}, {.name = "Account Name", .sort = "1A", .print = kNo}}),
              (Lines{"50.00", "20.00", "100.00", "5.00"}));
}

// Texts compare without regard to case, and those that begin alike are ordered by the rest.
TEST_F(Generator, SortsTextsThatBeginAlikeByTheRest) {
    company.addCustomer("HJ1", "Harbourside Joinery");
    company.addCustomer("HC1", "harbourside cafe");
    company.addCustomer("H1", "Harbour");
    // A text line that has a criterion prints in capitals, whereas the next report, without one,
    // keeps the names as entered.
    EXPECT_EQ(report(Sales, {{.name = "Account Name", .sort = "1D", .criteria = "$harb"}}),
              (Lines{"HARBOURSIDE JOINERY", "HARBOURSIDE CAFE", "HARBOUR"}));
    EXPECT_EQ(report(Sales, {{.name = "Account Name", .sort = "1A"}}),
              (Lines{"Abacus", "abbey", "Cedar", "Harbour", "harbourside cafe", "Harbourside Joinery"}));
}

// The third key and later ones settle what the first two leave equal.
TEST_F(Generator, SortsByThreeKeys) {
    company.enter({SI, "AB1", "4000", 30, 6, "05/03/26"});
    company.enter({SC, "CD1", "4000", 1, 0, "06/03/26"});
    // Type descending puts SI before SC within an account, and only then does the amount decide
    // between the two Abacus invoices, 30.00 before 20.00.
    EXPECT_EQ(report(Management, {{.name = "Account Name", .sort = "1A"},
                                  {.name = "Transaction Type", .sort = "2D"},
                                  {.name = "Net Amount", .sort = "3D"}}),
              (Lines{"Abacus|SI|30.00", "Abacus|SI|20.00", "Abacus|SC|50.00", "abbey|SI|100.00", "Cedar|SI|5.00",
                     "Cedar|SC|1.00"}));
}

TEST_F(Generator, TotalsEachGroupAndShowsItsKeyOnce) {
    // AB1 shows its key on its first row only, and its subtotal row leaves the key blank. A row
    // leaves the column of the other sign empty, but a total with nothing in it prints 0.00, as
    // for the credits of AB2. The last row adds the groups: 24+100 = 124.
    EXPECT_EQ(
        report(Sales, {{.name = "Account Reference", .grouping = kGroupBreak, .criteria = "=AB*"},
                       {.name = "Transaction Type"},
                       {.name = "Gross Amount", .totals = kYes, .sign = kDebitsOnly},
                       {.name = "Gross Amount", .totals = kYes, .sign = kCreditsOnly}}),
        (Lines{"AB1|SI|24.00", "|SC||60.00", "||24.00|60.00", "AB2|SI|100.00", "||100.00|0.00", "||124.00|60.00"}));
    // Grouping by '2' compares the first two characters, so AB1 and AB2 fall together as AB****
    // with -36+100 = 64. A line of totals only prints no single accounts.
    EXPECT_EQ(
        report(Sales, {{.name = "Account Reference", .grouping = '2'}, {.name = "Balance", .totals = kTotalsOnly}}),
        (Lines{"AB****|64.00", "CD****|6.00", "|70.00"}));
}

TEST_F(Generator, UsesAndPrintsTheWholeOfAWideFigure) {
    // The balance is not printed but still feeds A. Only AB2 passes the criterion, with
    // 100*999999999 = 99999999900; CD1 reaches 5999999994 and AB1 is negative. Neither the row nor
    // its total may be cut to a narrower column.
    EXPECT_EQ(report(Sales, {{.name = "Balance", .print = kNo},
                             {.name = "A*999999999", .totals = kYes, .criteria = ">99999999000"}}),
              (Lines{"99999999900.00", "99999999900.00"}));
}

TEST_F(Generator, KeepsToTheRanges) {
    const ReportLineList numbers{{.name = "Transaction Number"}};
    // The date drops posting 1 of 1999 and the last number drops posting 4, which leaves 2 and 3.
    request.ranges = {.fromDate = support::day("01/01/26"), .lastPosting = 3};
    EXPECT_EQ(report(Nominal, numbers), (Lines{"2", "3"}));
    EXPECT_EQ(report(Sales, {{.name = "Account Name", .criteria = "$b"}}), (Lines{"ABACUS", "ABBEY"}));

    // Assigning a whole new set of ranges also clears the date and number limits above. AB1 to AB2
    // leaves postings 2 to 4, and nominal 4001 leaves only 4. The purchase report has no supplier
    // to list, so it ends with a message.
    request.ranges = {.customers = {Code("AB1"), Code("AB2")}, .nominal = {Code("4001"), Code("4001")}};
    EXPECT_EQ(report(Management, numbers), Lines{"4"});
    EXPECT_EQ(report(Purchase, numbers), Lines{msg::NoInformation.text});
}

TEST_F(Generator, LeavesBlankWhatItCannotLookUp) {
    // The record is overwritten in place, so posting 4 names an account, a nominal and a tax code
    // that cannot be found. Those cells stay blank and the run goes on, while the type
    // description, taken from the posting itself, is still printed.
    PostingRecord lost = *company.posting(4);
    lost.account = lost.nominal = "GONE";
    lost.taxCode = 100;
    ASSERT_TRUE(WRITEREC(company[DataFile::Postings], 4, lost));
    request.ranges.firstPosting = 3;
    EXPECT_EQ(
        report(
            Management,
            {{.name = "Account Name"}, {.name = "Nominal Name"}, {.name = "Tax Rate"}, {.name = "Type Description"}}),
        (Lines{"Abacus|" + company.nominal("4000")->name.str() + "|20.00|Sales Credit Note", "|||Sales Invoice"}));
}

TEST_F(Generator, WalksProductsAndDocuments) {
    // The product points at movement 1, which is then written directly at that number. The stored
    // quantity is a positive 3; the type GO makes it print as -3.00 in a signed column.
    ProductRecord product{.code = records::Text<15>("NUT"), .firstMovement = 1};
    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Products, "NUT", product, recfile::SaveMode::Whole));
    ASSERT_TRUE(
        WRITEREC(company[DataFile::StockMovements], 1, StockMovementRecord{.quantity = 3, .type = MovementType::GO}));
    EXPECT_EQ(report(Stock, {{.name = "Product Code"}, {.name = "Movement Quantity", .sign = kSigned}}),
              Lines{"NUT|-3.00"});

    // The document reaches its item through the first item number in the same way. Being a credit
    // note, it puts the price of 2.00 in the credits column.
    DocumentRecord credit{.number = 7, .account = Code("AB1"), .kind = InvoiceKind::CreditNote, .firstItem = 1};
    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Invoices, "7", credit, recfile::SaveMode::Whole));
    ASSERT_TRUE(WRITEREC(company[DataFile::InvoiceItems], 1, DocumentItemRecord{.unitPrice = 2}));
    EXPECT_EQ(report(Invoices, {{.name = "Document Number"},
                                {.name = "Document Type"},
                                {.name = "Service Text"},
                                {.name = "Item Price", .sign = kCreditsOnly}}),
              Lines{"7|CRD|N/A|2.00"});
}

TEST_F(Generator, StopsAtAChainThatLoops) {
    PostingRecord looping = *company.posting(3);
    // Posting 2 leads on to 3, which now leads back to 2. The run must end with a failure instead
    // of circling, and must leave no report file behind.
    looping.nextOfAccount = 2;
    ASSERT_TRUE(WRITEREC(company[DataFile::Postings], 3, looping));
    save(Sales, {{.name = "Details"}});
    EXPECT_EQ(run().kind, Outcome::Kind::Failed);
    EXPECT_FALSE(platform::fileExists(request.reportPath));
}

TEST_F(Generator, RefusesADamagedDefinition) {
    // The file has a 36-byte header, with the type in its last byte, and 90 bytes for each line,
    // which begins with the place of its variable. Valid types are 0 to 7, so 8 is the first bad
    // one, and 62 lies past the last place of even the largest table.
    constexpr std::size_t kMagic = 0, kType = 35, kVariable = 36;
    for (const auto& [offset, byte] : {std::pair{kMagic, 'X'}, {kType, 8}, {kVariable, 62}}) {
        save(Nominal, {{.name = "Balance"}});
        std::string bytes = *platform::readFile(path);
        ASSERT_EQ(bytes.size(), 36 + 90);
        bytes[offset] = byte;
        ASSERT_TRUE(platform::replaceFile(path, bytes));
        EXPECT_EQ(run().message, msg::UnableToOpenFile) << offset;
    }
}

// Saved definitions depend on the places of the variables.
TEST(Variables, KeepTheirPlacesAndFitTheirFields) {
    // Each entry is the number of variables and a checksum over their fields and value codes in
    // order. Moving, adding or removing a variable changes it, but a new name does not. The last
    // three types have equal figures.
    const std::pair<std::size_t, std::uint32_t> frozen[kReportTypeCount] = {
        {52, 2800221234}, {52, 1009987523}, {62, 1473733499}, {25, 1931423779},
        {10, 33988864},   {16, 3054123026}, {16, 3054123026}, {16, 3054123026}};
    for (int type = 0; type < kReportTypeCount; ++type) {
        ReportDefinition table{.type = static_cast<ReportType>(type)};
        ASSERT_TRUE(LoadReportVariables(table));
        std::uint32_t checksum = 0;
        for (std::size_t place = 0; place < table.variables.size(); ++place) {
            const ReportVariable& variable = table.variables[place];
            // The lookup must return the variable's own place, which fails for the second of two
            // variables with one name.
            EXPECT_EQ(table.variableNamed(variable.name), place);
            EXPECT_LE(variable.name.size(), 20U);
            EXPECT_TRUE(variable.code != ValueCode::None || placeOf(variable.field)) << variable.name;
            // Multiplying by 31 at each step makes the sum depend on order. The arithmetic is
            // unsigned and wraps at 32 bits, so the frozen values hold everywhere.
            checksum = (checksum * 31 + static_cast<int>(variable.field)) * 31 + static_cast<int>(variable.code);
        }
        EXPECT_EQ(std::pair(table.variables.size(), checksum), frozen[type]) << kReportTypeNames[type];
    }
}

}  // namespace
}  // namespace app::generator
