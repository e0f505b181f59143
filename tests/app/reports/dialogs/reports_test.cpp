/*
 * Runs the fixed and the user's own reports from their dialogs and checks what is previewed,
 * printed or saved. The desktop's print, file and font dialogs are answered by handlers in a
 * shared seam, which the fixture sets and clears. Printed output goes to a PDF whose words are
 * read back, while text and CSV come from Save As in the preview. Most tests post a few
 * transactions with known amounts, so that expected figures can be worked out by hand.
 */
#include "app/res/ids/reports.h"
#include "app/shell/rules/folders.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"
#include "support/pdf.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using enum TransactionType;
using support::kControl;

class Reports : public support::Journey {
protected:
    Reports() {
        company.addCustomer("ACME", "Acme Ltd");
        desktopSeam().print = [](PRINTDLG& request) {
            request.printer = installedPrinters().back();
            return true;
        };
        answerFileDialog(pdf);
    }
    ~Reports() override { desktopSeam() = {}; }

    // Replaces the previous answer until the next call. The path is copied into the handler but
    // the filter is only a view, so its text must outlive the handler, as a literal does.
    void answerFileDialog(const std::string& path, std::string_view filter = {}) {
        desktopSeam().file = [=](OPENFILENAME& request) {
            const auto parts = split(request.filter, '|');
            // The filter string alternates descriptions and patterns, and the index counts pairs
            // from 1: a match at part 2 gives 2 / 2 + 1 = 2. With no filter the loop ends at once
            // and the index stays as the program set it.
            for (std::size_t part = 0; part < parts.size() && !filter.empty(); part += 2)
                if (parts[part].find(filter) != std::string_view::npos) request.filterIndex = part / 2 + 1;
            request.file = path;
            return true;
        };
    }

    // Works on the preview in front. The file dialog goes on answering with this path afterwards,
    // and a file that cannot be read gives an empty string.
    std::string savedAs(std::string_view filter) {
        const std::string path = company.home().path("saved.out");
        answerFileDialog(path, filter);
        user.menu("File", "Save As");
        return readFile(path).value_or("");
    }

    // The words of the whole report.
    std::string printed() {
        // An earlier savedAs or a test may have pointed the file dialog elsewhere.
        answerFileDialog(pdf);
        user.tick("Printer").press("Run").answer(support::pdfSavedAs(pdf));
        std::string words;
        // Each page is followed by a space, so a comparison with the end of the report must
        // include one.
        for (const std::string& page : support::wordsOfPdfPages(pdf)) words += page + ' ';
        return words;
    }

    const std::string pdf = company.home().path("out.pdf");
};

// On failure this shows both strings. The predicate takes the part first, so the arguments are
// swapped here.
#define EXPECT_HOLDS(whole, part) EXPECT_PRED_FORMAT2(testing::IsSubstring, part, whole)

TEST_F(Reports, TheTrialBalanceIsPreviewedAndSavedAsTextAndCsv) {
    company.journal("0010", "0020", 1000);
    const std::string usualFolder = temporaryFolder();
    ASSERT_TRUE(makeFolders(company.home().path("tmp")));
    // Only the making of the preview sees this folder, so the files counted at the end are those
    // of the preview alone.
    setenv("TMPDIR", company.home().path("tmp").c_str(), true);
    start().menu("Options", "Financials").press("Trial").press("Print").tick("Preview").press("Run");
    setenv("TMPDIR", usualFolder.c_str(), true);
    ASSERT_TRUE(user.title().ends_with("TRIAL.RPT"));

    const std::string text = savedAs("TXT");
    ASSERT_EQ(text.size(), 1358u);
    // Debit and credit are right-aligned in columns that end at 65 and 85 (58 + 7, then 13 + 7),
    // and the line is filled up to 95.
    EXPECT_EQ(splitLines(text).at(13), padded(std::string(58, ' ') + "1000.00" + std::string(13, ' ') + "1000.00", 95));

    const std::string csv = savedAs("CSV");
    // One line for each of the two accounts and none for headings or totals. The empty debit of
    // 0020 is written as 13 spaces, the width of an amount.
    ASSERT_EQ(splitLines(csv).size(), 2u);
    EXPECT_EQ(splitLines(csv)[1],
              "\"0020  \",\"" + padded("Plant and Machinery", 30) + "\"," + std::string(13, ' ') + ",      1000.00");

    const auto temporaryFiles = [&] { return listFolder(company.home().path("tmp")).value().size(); };
    // The open preview keeps its report in one temporary file, which must go when the window
    // closes.
    EXPECT_EQ(temporaryFiles(), 1u);
    user.closeWindow();
    EXPECT_EQ(temporaryFiles(), 0u);
}

TEST_F(Reports, ATrialBalanceThatIsOutIsPrintedAfterAWarning) {
    company.journal("0010", "0020", 1000);
    NominalRecord damaged = *company.nominal("0020");
    // A penny short of the -1000 that the journal posted. It is written straight to the file,
    // since postings through the program would keep the ledger in balance.
    damaged.balance = -999.99;
    const RecordNo number = FINDACCOUNT(company.files, LedgerType::Nominal, damaged.code).record;
    ASSERT_TRUE(WRITEREC(company[DataFile::Nominal], number, damaged));

    constexpr std::string_view kWarning = "Trial Balance does not Balance";
    start().menu("Options", "Financials").press("Trial").answer(kWarning);
    // The warning comes again when the report is run, but does not stop the printing.
    user.press("Print").tick("Printer").press("Run").answer(kWarning).answer(support::pdfSavedAs(pdf));
    EXPECT_HOLDS(support::wordsOfPdfPages(pdf).at(0), "1000.00 999.99");
}

TEST_F(Reports, TheAuditSwitchAddsTheLinksOfTheChains) {
    company.enter({SI, "ACME", "4000", 1});
    company.enter({SI, "ACME", "4001", 1});
    company.enter({SI, "ACME", "4000", 1});
    start().menu("Options", "Reports");
    // Set when the dialog is already open, so the switch has to be read when the report is run.
    ASSERT_TRUE(WritePrivateProfileString("Tolbane", "Audit", "1"));
    user.tick("Preview").press("Run");
    const std::string text = savedAs("TXT");
    EXPECT_HOLDS(text, "N-AC    N-NC");
    // The links of posting 1: nothing before it, posting 2 next for ACME, and posting 3 next for
    // nominal 4000, as posting 2 went to 4001.
    EXPECT_HOLDS(text, "-   2       3");
}

TEST_F(Reports, TheProfitIsTheGrowthInNetAssets) {
    company.enter({SI, "ACME", "4000", 1000, 200});
    company.enter({BP, "1200", "7100", 400});
    start().menu("Options", "Financials").press("P && L");
    const std::string profit = printed();
    EXPECT_HOLDS(profit, "As of December 2026");
    // 1000 of sales less 400 of costs; the tax of 200 is no income.
    EXPECT_HOLDS(profit, "Net Profit 600.00 600.00");

    user.press("Balance");
    EXPECT_TRUE(user.ticked("Printer")) << "the choice of output is remembered";
    // The same 600 from the other side: 1200 owed by the customer, less 400 paid from the bank and
    // 200 of tax due.
    EXPECT_HOLDS(printed(), "Net Assets 600.00 600.00");
    user.press("Balance").choose("Month", "11");
    // The postings belong to December, so at the end of November there is nothing yet.
    EXPECT_HOLDS(printed(), "Net Assets 0.00 0.00");
}

TEST_F(Reports, ALongAuditTrailPrintsEachPostingOnceOnThePagesOfItsPreview) {
    constexpr int kPostings = 250;
    // Four digits throughout, so that no reference can be found inside another.
    const auto reference = [](int n) { return format("R%04d", n); };
    for (int n = 0; n < kPostings; ++n)
        company.enter({.type = SI, .account = "ACME", .nominal = "4000", .net = 1, .reference = reference(n)});

    start().menu("Options", "Reports");
    EXPECT_EQ(user.text(id::LastPosting), "250");
    const std::string words = printed();
    for (int n = 0; n < kPostings; ++n) {
        ASSERT_NE(words.find(reference(n)), std::string::npos) << n;
        // The first and the last occurrence are the same, so the posting is printed exactly once.
        ASSERT_EQ(words.find(reference(n)), words.rfind(reference(n))) << n;
    }

    // Each page as the preview shows it, going forward and then back from the last.
    const auto shown = [&] {
        const std::string path = company.home().path("page.png");
        user.screenshot(path, user.front());
        // Pages are compared as the bytes of their screenshots, so any difference in the picture
        // counts.
        return readFile(path).value_or("");
    };
    user.tick("Preview").open("Audit Trail");
    std::vector<std::string> pages{shown()};
    // The command is disabled on the last page, which ends the loop.
    while (user.menuEnabled("Page", "Next Page")) {
        user.key('N', kControl);
        pages.push_back(shown());
    }
    EXPECT_GT(pages.size(), 2u);
    EXPECT_EQ(pages.size(), support::wordsOfPdfPages(pdf).size());

    // To the first page and then to the last, which must look as it did when reached page by page.
    user.key('F', kControl).key('L', kControl);
    EXPECT_TRUE(shown() == pages.back());
    // Starts at the page before the last, as the last has just been compared, and ends with page
    // 0.
    for (std::size_t page = pages.size() - 1; page-- > 0;) {
        user.key('P', kControl);
        EXPECT_TRUE(shown() == pages[page]) << "page " << page + 1;
    }
}

TEST_F(Reports, ARangeThatHoldsNothingIsRefusedInItsField) {
    company.enter({SI, "ACME", "4000", 1});
    start().menu("Options", "Reports");
    const struct {
        // There is one posting, so a range up to 2 asks for one that does not exist.
        int field;
        const char* typed;
        const char* warning;
    } cases[] = {{id::LastPosting, "2", "No records found in range"},
                 {id::ToDate, "", "Date Incorrect"},
                 {id::NominalRange, "YYY", "Invalid Range"}};
    for (const auto& [field, typed, warning] : cases) {
        const std::string before = user.text(field);
        user.fill(field, typed).press("Run").answer(warning);
        EXPECT_EQ(GetFocus(), user.control(field));
        // Restore the field, or its warning would come up again in the next case.
        user.fill(field, before);
    }
    // The only posting is a sales invoice, so the range is valid but this report finds nothing in
    // it.
    user.select("Cash Payments").press("Run").answer("No information for this report");
    user.press("Edit").answer("You can not Edit Fixed Reports").press("Delete").answer("You can not Delete");
}

TEST_F(Reports, ASelectionIsSavedRunEditedAndDeleted) {
    company.addCustomer("BETA", "Beta plc");
    company.enter({SI, "BETA", "4000", 75});
    const std::string file = CompanyFolderPath(company, "Fixed1.slr", FolderKind::Reports);
    // Save asks for a file name and gets this one, which is also how the report comes to be listed
    // as Fixed1.
    answerFileDialog(file);

    start().menu("Options", "Customers").select("BETA").press("Report").press("New").tick("Name").tick("Balance");
    EXPECT_EQ(user.text("Width"), "44");
    user.press("Save");
    EXPECT_TRUE(user.row("Fixed1").selected());
    // Also fails if ACME is listed before BETA, as the headings must come directly before the one
    // customer.
    EXPECT_TRUE(printed().ends_with("Name Balance Beta plc 75.00 ")) << "only the selected customer";

    user.press("New").press("Cancel").select("Fixed1").press("Edit");
    EXPECT_TRUE(user.ticked("Balance"));
    user.press("Clear").answer("clear every choice", "Yes");
    EXPECT_FALSE(user.ticked("Balance"));
    EXPECT_HOLDS(user.press("Cancel").press("Delete").boxText(), "wish to delete");
    // Enter takes the default button of the question, so the file must survive.
    user.enter();
    EXPECT_TRUE(fileExists(file)) << "No is the default";
    user.press("Delete").answer("'Fixed1'", "Yes");
    EXPECT_FALSE(user.hasRow("Fixed1"));

    // The preview can be worked although the dialog that it came from is still open.
    user.select("Activity").tick("Preview").press("Run");
    EXPECT_TRUE(user.title().ends_with("HISTORY.RPT"));
    // Leaves only the preview; the reports dialog that opened it is still there.
    user.menu("File", "Exit");
    EXPECT_EQ(user.title(), "Customer Reports");
}

TEST_F(Reports, EachButtonAndRowLeadsToItsOwnReport) {
    company.addSupplier("BOLT", "Bolt Bros");
    company.enter({PI, "BOLT", "5000", 80});
    // Tax code 4 is what brings this invoice into the EC Sales List below.
    company.enter({.type = SI, .account = "ACME", .nominal = "4000", .net = 10, .taxCode = 4});

    start().menu("Options", "Suppliers").press("Report");
    EXPECT_HOLDS(printed(), "BOLT Bolt Bros 80.00 0.00 80.00");
    user.select("Activity");
    EXPECT_HOLDS(printed(), "Purchases Year to Date : 80.00");
    user.press("Close").menu("Options", "Reports").select("EC Sales List");
    EXPECT_HOLDS(printed(), "Acme Ltd 261226 SI 10.00");
    user.menu("Options", "Financials").press("Prior");
    EXPECT_HOLDS(printed(), "Prior Year Report");
    user.press("Layout").press("List Accounts");
    EXPECT_HOLDS(printed(), "0010 Freehold Property");
}

TEST_F(Reports, TheBankAndCashWindowsPrintTheirStatements) {
    company.enter({BP, "1200", "7100", 12.5});
    company.enter({CR, "", "4000", 3});
    start().menu("Options", "Bank").select("1200").press("Statement");
    // A payment from an account that held nothing leaves it overdrawn, which is marked with OD
    // instead of a sign.
    EXPECT_HOLDS(printed(), "12.50 OD");
    user.menu("Options", "Cash").press("Statement");
    EXPECT_HOLDS(printed(), "3.00 3.00 *");
}

TEST_F(Reports, DefaultsForTheLogoTheFontAndThePrinterAreStored) {
    // Browse for the logo opens the file dialog and receives this bitmap.
    answerFileDialog(shippedFolder() + "/KEST.BMP");
    // Checks that 7 points are offered and chooses 9, which must turn up as the fourth number of
    // the stored font.
    desktopSeam().font = [](CHOOSEFONT& request) {
        EXPECT_EQ(request.points, 7);
        request.points = 9;
        return true;
    };
    start().menu("File", "Printer Setup").open("PDF");
    EXPECT_HOLDS(GetPrivateProfileString("Tolbane", "DefaultPrinter", ""), ",PDF,PDF,");

    user.menu("Defaults", "Report Defaults").press("Browse").tick("Right Justified").tick("Print Graphics on Reports");
    user.press("Default Font").press("OK");
    EXPECT_TRUE(GetPrivateProfileString("Tolbane", "PDFDefaultFont", "").starts_with("28,32,38,9,"));  // button text
    // Reading the company afresh shows that the choice reached the file and not just the memory of
    // the dialog.
    EXPECT_EQ(reload().company.logo, shippedFolder() + "/KEST.BMP");
    EXPECT_EQ(company.company.logoJustification, 2);

    user.menu("Defaults", "Wallpaper Defaults").tick("Tiled").tick("Top Left").tick("Bottom Right").press("OK");
    EXPECT_EQ(reload().company.wallpaperPosition, 6);
}

}  // namespace
}  // namespace app
