// Designing, saving and running a report of the user's own.
#include "app/res/ids/designer.h"

#include "app/reports/rules/generator/definition.h"
#include "app/res/texts/designer.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/desktop/seam.h"
#include "support/journey/journey.h"
#include "support/pdf.h"

using namespace records;

namespace app::generator {
namespace {

using namespace platform;
using enum TransactionType;
using Lines = std::vector<std::string>;

// Answers the print and file dialogs through the desktop seam, so that a report can be designed,
// saved and printed to a PDF without anyone at the screen.
class Designer : public support::Journey {
protected:
    Designer() {
        EXPECT_TRUE(makeFolders(companyFolder(company.folder(), FolderKind::Reports)));
        desktopSeam().print = [](PRINTDLG& request) {
            request.printer = installedPrinters().back();
            return true;
        };
        // A request locked to a folder comes from saving a design and gets its file name; others
        // get the path of the PDF.
        desktopSeam().file = [this](OPENFILENAME& request) {
            request.file = request.lockedToFolder ? "Balances doubled" : pdf;
            return true;
        };
    }
    // The file handler holds a pointer to this fixture, so it must be gone before the fixture is.
    ~Designer() override { desktopSeam() = {}; }

    support::Operator& openReports() { return start().menu("Options", "Reports"); }

    void store(const ReportDefinition& definition) {
        ASSERT_TRUE(writeDefinition(definitionPath(company, "Balances doubled"), definition));
    }

    // A file that cannot be read fails the test but still returns an empty definition, so later
    // expectations run too.
    ReportDefinition stored() {
        ReportDefinition definition;
        EXPECT_TRUE(readDefinition(definitionPath(company, "Balances doubled"), definition, ForeignFile::Refused));
        return definition;
    }

    // The list shows the description, Doubled, not the file name, Balances doubled.
    support::Operator& edit() { return user.select("Doubled").press("Edit"); }

    std::string printed() { return support::wordsOfPdfPages(pdf).at(0); }

    std::string pdf = company.folder() + "/out.pdf";
};

TEST_F(Designer, DesignsSavesReopensAndRuns) {
    for (const char* customer : {"A001", "A002", "B001", "B002"}) company.addCustomer(customer);
    company.enter({SI, "A001", "4000", 100});
    company.enter({SC, "A002", "4000", 50});
    company.enter({SI, "B001", "4000", 20});

    openReports().press("New").fill("Description", "Doubled").tab();
    user.type("Account Reference").key(VK_DOWN).type("bal").tab();
    user.tick("Do not sort", false).tick("Totals").fill("Criteria", "!=0");
    user.press("OK").key(VK_DOWN).key(VK_F4).enter().tick("Calculated field");
    // Line A is the account reference, which is text, so A*2 is refused and the field has to be
    // typed again as B*2.
    user.type("A*2").press("OK").answer(msg::OnlyNumericEntries.text).type("B*2").fill("Heading", "Double").press("OK");
    const Lines design{"A|Account Reference|A/C|6|Y||N|N|N", "B|Balance|Balance|11|Y|1A|N|Y|N|!=0",
                       "C|B*2|Double|11|Y||N|N|N"};
    EXPECT_EQ(user.gridLines(), design);
    // The three widths added up: 6 + 11 + 11.
    EXPECT_EQ(user.text("Total width"), "28");

    user.press("Save");
    edit();
    EXPECT_EQ(user.gridLines(), design);
    EXPECT_EQ(user.text("Description"), "Doubled");
    user.press("Print Template").answer(support::pdfSavedAs(pdf));
    // The pages are read as words, so the empty cells of the grid leave no trace between their
    // neighbours.
    EXPECT_NE(printed().find("B Balance Balance 11 Y 1A N Y N !=0 C B*2"), std::string::npos) << printed();

    user.press("Close").select("Doubled").tick("Printer").press("Run").answer(support::pdfSavedAs(pdf));
    // Sorted by balance: A002 at -50, B001 at 20, A001 at 100. B002 has no postings and falls to
    // the criterion !=0. Only the balance is totalled, to 70, so no total follows for the
    // calculated column.
    EXPECT_NE(printed().find("A/C Balance Double A002 -50.00 -100.00 B001 20.00 40.00 A001 100.00 200.00 70.00"),
              std::string::npos)
        << printed();
}

TEST_F(Designer, APageBreakGivesEachGroupAPageWithItsTotal) {
    for (const char* customer : {"A001", "B001"}) company.addCustomer(customer);
    company.enter({SI, "A001", "4000", 100});
    company.enter({SI, "B001", "4000", 20});
    store({"Doubled",
           ReportType::Sales,
           {{.variable = 0, .name = "Account Reference", .grouping = kPageBreak},
            {.variable = 13, .name = "Balance", .totals = kYes}}});
    openReports().select("Doubled").tick("Printer").press("Run").answer(support::pdfSavedAs(pdf));

    const Lines pages = support::wordsOfPdfPages(pdf);
    ASSERT_EQ(pages.size(), 2U);
    // The second 100.00 is the total of the group, which has one account. The last page also ends
    // with the total of the report, 100 + 20 = 120.
    EXPECT_NE(pages[0].find("A001 100.00 100.00"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("B001 20.00 20.00 120.00"), std::string::npos) << pages[1];
}

// Lines are named by position, A for the first, so inserting or deleting one must rewrite the
// letters in expressions below it.
TEST_F(Designer, ExpressionsKeepNamingTheirLines) {
    store({"Doubled",
           ReportType::Stock,
           {{0, "Product Code"}, {2, "Sales Price", "", "1A"}, {3, "In Stock"}, {kCalculatedField, "B*C"}}});
    openReports();
    // F7 begins a new line above the third one. Cancelling its dialog has to leave the letters as
    // they were.
    edit().clickCell(2, "Heading").key(VK_F7).enter().press("Cancel");
    EXPECT_EQ(user.cell(3, "Variable"), "B*C");

    user.key(VK_F7).enter().choose("Variable", "Description").tick("Do not sort", false).press("OK");
    // Sales Price already sorts first as 1A, so the new line becomes the second sort key.
    EXPECT_EQ(user.cell(2, "St"), "2A");
    // In Stock has moved from C to D, and the expression follows it.
    EXPECT_EQ(user.cell(4, "Variable"), "B*D");
    user.clickCell(0, "Variable").key(VK_F6);
    // Without Product Code every line moves up by one, so B*D becomes A*C.
    EXPECT_EQ(user.cell(3, "Variable"), "A*C");
    user.clickCell(2, "Variable").key(VK_F6);
    // In Stock itself is deleted now. The expression keeps a question mark in its place, and the
    // design cannot be saved until that is replaced.
    EXPECT_EQ(user.cell(2, "Variable"), "A*?");

    user.press("Save").answer(msg::IllegalCharacters.text).fillCell(2, "Variable", "A*2").press("Save");
    EXPECT_EQ(stored().type, ReportType::Stock);
    EXPECT_EQ(stored().lines.back().name, "A*2");
}

TEST_F(Designer, StartsAgainForAnotherTypeAndEndsAtTheLastLetter) {
    openReports().press("New").press("Find Variable").enter().press("OK");
    EXPECT_EQ(user.cell(0, "Variable"), "Account Reference");
    // Choosing another type empties the lines, as their variables belong to the old one.
    user.choose("Type", "Nominal").clickCell(0, "Variable");
    EXPECT_EQ(user.cell(0, "Variable"), "");

    // One line more than there are letters in both cases is attempted. Rows 0 to 25 are A to Z and
    // row 26 is a, so row 50 is y, the last that can be filled, which makes 51 lines.
    for (int line = 0; line < 52; ++line) user.type("Month 1").key(VK_DOWN);
    EXPECT_EQ(user.cell(50, ""), "y");
    user.press("Save");
    EXPECT_EQ(stored().lines.size(), 51U);
}

}  // namespace
}  // namespace app::generator
