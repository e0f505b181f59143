/*
 * Merges statements, letters and labels for customers and suppliers from layout files and checks
 * the words of the resulting pages. Each test posts its data first, then starts the application,
 * opens a dialog, runs the merge and prints the preview to a PDF that is read back. Programs that
 * the dialogs would launch are only recorded, so the layout editor is opened within the test on
 * the recorded path. The layouts are copies in the company's own letter folder, which lets tests
 * edit and delete them.
 */
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "layout/editor/editor.h"
#include "platform/base/paths.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "print/print.h"
#include "support/journey/journey.h"
#include "support/journey/pdf_printer.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using support::holds;
using enum TransactionType;
using Pages = std::vector<std::string>;

class Letters : public support::Journey {
protected:
    Letters() {
        EXPECT_TRUE(makeFolders(companyFolder(company.folder(), FolderKind::Letter)));
        for (const char* name : {"STATMENT.LYT", "REMITT.LYT", "ADDRESS.SLB", "REQUEST.PUR"})
            EXPECT_TRUE(copyFile(shippedFolder() + "/layouts/" + name, layoutPath(name)));
        // With both switches off, a statement lists settled items too and shows each posting on
        // its own line. The expected pages below rely on this.
        company.company.outstandingItemsOnly = 0;
        company.company.groupStatementItems = 0;
        EXPECT_TRUE(company.saveCompany());

        // Reports success without launching anything; the command line is kept for the test to
        // inspect.
        desktopSeam().run = [this](const std::vector<std::string>& command) {
            started = command;
            return kExecStarted;
        };
    }

    std::string layoutPath(std::string_view name) { return CompanyFolderPath(company, name, FolderKind::Letter); }

    // With no ledger window open, as from the reports dialog.
    support::Operator& open(Module module, int dialog) {
        return user.run([=] { openDialog(module, dialog); });
    }

    // The merge goes on after the button is pressed, so wait until its progress window has gone
    // before looking for a result.
    support::Operator& merge(std::string_view button) {
        user.press(button).waitUntil([&] { return !user.window("Create Report"); });
        return user;
    }

    // Needs the preview as the front window and closes it after printing, so it can be called once
    // for each merge.
    Pages printPreview() {
        EXPECT_EQ(user.front(), print::LASTPRINTWINDOW());
        user.menu("File", "Print").answer(support::pdfSavedAs(printer.path())).closeWindow();
        return printer.pages();
    }

    // Changes this one posting only; an invoice and the receipt that pays it need a call each. The
    // amounts used are whole pounds, so comparing for equality is exact.
    void allocate(RecordNo number, double paid) {
        PostingRecord posting = *company.posting(number);
        posting.amountPaid = paid;
        posting.paid = paid == posting.net + posting.tax;
        ASSERT_TRUE(WRITEREC(company[DataFile::Postings], number, posting));
    }

    const support::PdfPrinter printer{company.home().path("out.pdf")};
    std::vector<std::string> started;
};

TEST_F(Letters, AStatementForThisMonthShowsWhatIsOwed) {
    company.addCustomer("ACME", "Acme Ltd");
    company.addCustomer("IDLE");
    company.enter({SI, "ACME", "4000", 100, 20, "10/11/26"});
    // 100 of the 240 is paid, which leaves 140 outstanding.
    allocate(company.enter({SI, "ACME", "4000", 200, 40, "05/12/26", 1, "7", "Goods"}), 100);
    allocate(company.enter({SR, "ACME", "1200", 100, 0, "20/12/26", 9, "", "Sales Receipt"}), 100);
    start();
    open(Module::Sal, dlg::CustomerStatement);
    // The dates offered are the first and last day of the current month.
    EXPECT_EQ(user.text("From") + user.text("To") + user.text("Name"), "01/12/2631/12/26STATMENT.LYT");
    merge("Run");

    const Pages pages = printPreview();
    ASSERT_EQ(pages.size(), 1u);
    // The November invoice comes in as a balance of 120 brought forward. The running balance then
    // grows by what is still owed on an item, not by its amount: 120 + 140 = 260. The receipt is
    // fully allocated and leaves it at 260.
    EXPECT_TRUE(
        holds(pages[0],
              "30/11/26 Balance B/Fwd * 120.00 120.00 05/12/26 7 Goods p 240.00 260.00 Amount Outstanding 140.00 "
              "20/12/26 Sales Receipt 100.00 260.00"));
    EXPECT_TRUE(holds(pages[0], "Balance 260.00"));
    // The balance by age: 140 from December, 120 from November, nothing older, 260 in all.
    EXPECT_TRUE(pages[0].ends_with("140.00 120.00 0.00 0.00 0.00 260.00"));
}

TEST_F(Letters, ALongStatementLosesNoLineAndAnEmptyRunShowsNothing) {
    company.addCustomer("ACME");
    for (int item = 100; item < 170; ++item)
        company.enter({SI, "ACME", "4000", 1, 0, "05/12/26", 9, format("R%d", item)});
    start();
    // All the postings are of December, so nothing falls in January and no preview opens.
    open(Module::Sal, dlg::CustomerStatement).fill("From", "010126").fill("To", "310126");
    merge("Run");
    EXPECT_FALSE(print::LASTPRINTWINDOW());

    open(Module::Sal, dlg::CustomerStatement).tick("Printer");
    merge("Run").answer(support::pdfSavedAs(printer.path()));
    const Pages pages = printer.pages();
    ASSERT_EQ(pages.size(), 3u);
    // A page takes 32 items, so the 70 fill pages of 32, 32 and 6: R131 ends the first and R132
    // begins the second.
    for (int item = 100; item < 170; ++item) EXPECT_TRUE(holds(pages[(item - 100) / 32], format("R%d", item)));
    // Ticking Printer is remembered in the company's record.
    EXPECT_TRUE(reload().company.output.printer);
}

TEST_F(Letters, ALetterIsEditedAndThenPreviewedForEachCustomer) {
    company.addCustomer("ACME", "Acme Ltd");
    company.addCustomer("BOLT", "Bolt & Co");
    start();
    open(Module::Sal, dlg::CustomerLetters).fill("Name", "MY LETTER.SAL").press("Edit");
    // The name contains a space, yet the path must arrive as a single argument.
    ASSERT_EQ(started, (Pages{"TOLBVAR.EXE", layoutPath("MY LETTER.SAL")}));
    const auto edit = [&] { user.run([&] { editor::LOADWRITEFILE(started[1], SW_SHOWNORMAL); }); };
    // The dialog has to be brought back to the front, or the next button would be looked for in
    // the wrong window.
    const auto saveAndReturn = [&] {
        user.closeWindow().answer("Save your changes", "Yes").activate("Customer Letters");
    };

    edit();
    user.menu("Edit", "Variables").press("Insert").press("Close");
    saveAndReturn();
    EXPECT_TRUE(merge("Print").shows("Page: 1"));
    EXPECT_TRUE(user.menu("Page", "Next Page").shows("Page: 2"));
    // The variable inserted is the name of the account, so each customer gets a page with just
    // that.
    EXPECT_EQ(printPreview(), (Pages{"Acme Ltd", "Bolt & Co"}));

    edit();
    user.type("{A{B}");
    saveAndReturn();
    // A second opening bracket comes before the first is closed, so the message quotes the text up
    // to there, and no preview is made.
    merge("Print").answer("Invalid variable found.\nCannot locate ending bracket.\n{A");
    EXPECT_FALSE(print::LASTPRINTWINDOW());

    user.press("Close");
    EXPECT_EQ(open(Module::Sal, dlg::CustomerLetters).text("Name"), "MY LETTER.SAL");
}

TEST_F(Letters, LabelsAndLettersLeaveOutDeletedAccounts) {
    for (const char* reference : {"CCC", "AAA", "BBB"}) {
        company.addCustomer(reference, reference);
        company.addSupplier(reference, reference);
    }
    // Deletes the customer only. The supplier BBB remains, which is why the supplier letters still
    // come to three pages.
    ASSERT_TRUE(DELETERECORD(company.files, LedgerType::Customers, "BBB"));
    start();
    open(Module::Sal, dlg::CustomerLabels).fill("Name", "ADDRESS.SLB");
    merge("Print");
    // Labels come in order of reference, not in the order in which the accounts were added.
    EXPECT_EQ(printPreview(), Pages{"AAA CCC"});
    user.press("Close");

    open(Module::Pur, dlg::SupplierLetters).fill("Name", "REQUEST.PUR");
    merge("Print");
    EXPECT_EQ(printPreview().size(), 3u);
}

TEST_F(Letters, FourteenLabelsFillASheetOfA4AndOneMoreStartsAnother) {
    // Two across and seven down.
    for (int customer = 1; customer <= 14; ++customer) company.addCustomer(format("C%02d", customer));
    const auto printLabels = [&] {
        open(Module::Sal, dlg::CustomerLabels).fill("Name", "ADDRESS.SLB");
        merge("Print");
        // Has to be read before printPreview, which closes the window with this menu.
        const bool more = user.menuEnabled("Page", "Next Page") || user.menuEnabled("Page", "Last Page");
        const Pages sheets = printPreview();
        user.press("Close");
        return std::pair(more, sheets);
    };
    start();
    const auto [moreThanOne, full] = printLabels();
    EXPECT_FALSE(moreThanOne);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(full[0].starts_with("C01 C02 C03") && full[0].ends_with("C14"));

    company.addCustomer("C15");
    // The first sheet must stay exactly as it was, with C15 alone on the second.
    EXPECT_EQ(printLabels(), std::pair(true, Pages{full[0], "C15"}));
}

TEST_F(Letters, OnlyTheAccountsSelectedInTheListArePrinted) {
    for (const char* reference : {"AAA", "BBB", "CCC"}) company.addCustomer(reference, reference);
    start().menu("Options", "Customers").select("AAA").select("CCC").press("Labels").fill("Name", "ADDRESS.SLB");
    merge("Print");
    EXPECT_EQ(printPreview(), Pages{"AAA CCC"});

    user.press("Close").press("Fax").fill("Name", "ADDRESS.SLB");
    merge("Save");
    // Save writes a file to the path that otherwise receives the PDF; only its first characters
    // are compared.
    EXPECT_TRUE(readFile(printer.path()).value().starts_with("VEMO"));
}

TEST_F(Letters, OnlyALayoutOfTheLetterFolderCanBeDeleted) {
    start();
    // A name that leads out of the letter folder is refused before any confirmation is asked for.
    open(Module::Pur, dlg::SupplierLetters)
        .fill("Name", "../TOLDATA/SETUP.DTA")
        .press("Delete")
        .answer("LETTER folder");
    // This name passes the check of the folder, so it fails only at the deletion itself, after the
    // confirmation.
    user.fill("Name", "NONE.PUR").press("Delete").answer("Are you sure", "Yes").answer("Unable to delete file");
    user.fill("Name", "REQUEST.PUR").press("Delete").answer("Are you sure", "Yes");
    EXPECT_EQ(user.text("Name"), "");
    EXPECT_FALSE(fileExists(layoutPath("REQUEST.PUR")));
}

}  // namespace
}  // namespace app
