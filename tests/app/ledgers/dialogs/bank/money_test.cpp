/*
 * Drives the bank, recurring, prepayment and VAT dialogs through a scripted user, then compares
 * what the windows show with what the books hold. Tests set up postings through company, open a
 * window from the menu and carry on in chains of keystrokes, so a step often depends on where the
 * one before it left the cursor. Expected message boxes are answered within the chain by a part of
 * their text. The books are checked by the audit lines added since the setup, so the number of
 * postings entered beforehand is part of those checks.
 */
#include <algorithm>

#include "app/res/ids/vat.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/folders.h"
#include "kit/records/periodic.h"
#include "platform/base/paths.h"
#include "platform/window/window.h"
#include "print/print.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"
#include "support/journey/pdf_printer.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using namespace support;
using enum TransactionType;
using Texts = std::vector<std::string>;

class Money : public Journey {
protected:
    Money() {
        company.addCustomer("ACME", "Acme Ltd");
        company.addSupplier("BOLT", "Bolt Supplies");
    }

    // Goes through start(), so a test uses it once, for its first window, and comes back later
    // with activate("Bank Accounts").
    Operator& bank(std::string_view button) { return start().menu("Options", "Bank").press(button); }
    bool enabled(std::string_view caption) { return IsWindowEnabled(user.control(caption)); }

    // Gives the audit lines after the first count, read through reload() and not from the
    // fixture's company. The count is added straight to begin(), so it must not exceed the length
    // of the trail. After three entries, postedAfter(3) begins at the fourth line, and an empty
    // result means that nothing was added.
    Texts postedAfter(int count) {
        const Texts all = reload().auditTrail();
        return {all.begin() + count, all.end()};
    }

    // Needs the print preview to be the front window and closes it again, so the next step goes to
    // the dialog underneath. Repeated prints in a test go to the same path, so take the pages of
    // one before printing the next.
    Texts printPreview() {
        EXPECT_EQ(user.front(), print::LASTPRINTWINDOW());
        user.menu("File", "Print").answer(pdfSavedAs(printer.path())).closeWindow();
        return printer.pages();
    }

    const PdfPrinter printer{company.home().path("out.pdf")};
};

TEST_F(Money, AReceiptIsAllocatedAndThenReconciled) {
    company.enter({SI, "ACME", "4000", 100, 20});
    company.enter({SI, "ACME", "4001", 50, 0, "26/12/26", 0});
    company.enter({SC, "ACME", "4000", 25, 5});
    // Row 0 owes 120.00. With a discount of 5.00 the Paid cell is worked out as 115.00 without
    // being typed.
    bank("Customer").fill("A/C", "ACME").fill("Amount", "200").fillCell(0, "Discount", "5").tab();
    EXPECT_EQ(user.cell(0, "Paid"), "115.00");
    // Row 1 owes 50.00, so 51.00 is refused. With that row and the credit note taken in full, the
    // allocation is 115 + 50 - 30 = 135.00.
    user.type("51\t").answer("can not exceed Amount Outstanding").key(VK_F3).press("Pay in Full");
    EXPECT_EQ(user.text("Allocated"), "135.00");
    // The pound sign is a literal of its own because a hex escape takes in all the hex digits
    // after it, and would swallow the 65. The amount is the 200.00 received less the 135.00
    // allocated.
    user.press("Save").answer(
        "balance of \xA3"
        "65.00\nDo you want to Post this as a Payment on Account",
        "Yes");
    EXPECT_EQ(postedAfter(3), (Texts{"SR ACME 1200 135.00", "SD ACME 4009 5.00", "SA ACME 1200 65.00"}));
    // The account owed 120 + 50 - 30 = 140.00. The 200.00 received and the 5.00 discount leave it
    // 65.00 in credit, which is negative here.
    EXPECT_EQ(company.customerPence("ACME"), -6500);
    EXPECT_EQ(user.text("Bank balance afterwards"), "200.00");
    EXPECT_EQ(user.gridLines(), Texts{});

    user.press("Close").activate("Bank Accounts").press("Payment").fill("Cheque No.", "1234567");
    // The 120.00 goes into Net as a gross, and Calculate Net splits it into 100.00 and 20.00 of
    // tax. The bank then stands at 200 - 120 = 80.00.
    user.gridLine({"7100"}).fillCell(0, "Net", "120").press("Calculate Net").press("Save").press("Close");
    EXPECT_EQ(postedAfter(6), Texts{"BP 1200 7100 100.00 20.00"});
    user.activate("Bank Accounts").press("Reconcile");
    EXPECT_EQ(user.row("234567").cell("Payment"), "120.00");
    EXPECT_EQ(user.text("Book Balance") + " " + user.text("Opening Balance"), "80.00 0.00");
    EXPECT_FALSE(enabled("Save"));

    // An adjustment has one side: filling Payment after Receipt puts Receipt back to 0.00, as the
    // check after the refused save shows.
    user.key(VK_F7).fill("N/C", "7901").fill("Receipt", "1").fill("Payment", "6");

    // While another program holds the books, the adjustment is refused and stays to be saved again.
    ASSERT_TRUE(FILEOPEN(company[DataFile::Postings], recfile::OpenMode::ReadWrite));
    user.press("Save").answer("try again");
    FILECLOSE(company[DataFile::Postings]);
    EXPECT_EQ(user.text("N/C") + " " + user.text("Payment") + " " + user.text("Receipt"), "7901 6.00 0.00");
    EXPECT_EQ(postedAfter(7), Texts{});

    // Swap turns the ticks round, so the cheque selected first becomes the one row left out. The
    // statement has 200 - 6 = 194.00 and the books 74.00, hence the difference of -120.00.
    user.press("Save").select("234567").press("Swap");
    EXPECT_EQ(user.text("Statement Balance") + " " + user.text("Difference"), "194.00 -120.00");
    user.press("Save").activate("Bank Accounts").press("Reconcile");
    EXPECT_EQ(user.rows().size(), 1u);
    EXPECT_EQ(user.text("Opening Balance"), "194.00");
    user.select("234567").press("Save").activate("Bank Accounts").press("Reconcile");
    EXPECT_FALSE(enabled("Swap"));
    EXPECT_TRUE(booksAreSound(reload()));
}

// Far more lines than are told to the dialog one by one.
TEST_F(Money, ARightDoubleClickLeavesOneLineOfManyTicked) {
    constexpr int kPayments = 300;
    // Nothing was posted before, so payment n becomes posting n with the reference Pn. The row
    // texts compared at the end rely on that.
    for (int payment = 1; payment <= kPayments; ++payment)
        company.enter(
            {.type = BP, .account = "1200", .nominal = "7100", .net = 1, .reference = "P" + std::to_string(payment)});
    bank("Reconcile").press("Swap").selectAlone("P7");
    EXPECT_EQ(user.text("Statement Balance"), "-1.00");
    user.press("Save").activate("Bank Accounts").press("Reconcile");
    const Texts left = user.rows();
    EXPECT_EQ(left.size(), kPayments - 1u);
    // The neighbour P8 is checked as well, so that ticking the wrong row by one would show.
    EXPECT_EQ(std::ranges::count(left, "BP|7|26/12/26|P7|||1.00"), 0);
    EXPECT_EQ(std::ranges::count(left, "BP|8|26/12/26|P8|||1.00"), 1);
}

TEST_F(Money, ChoosingTheSameAccountAgainKeepsTheAllocation) {
    company.enter({SI, "ACME", "4000", 100, 20});
    company.addCustomer("IDLE");
    // With no amount entered, Amount follows the allocation. Entering ACME a second time must not
    // fill the rows afresh, or the 60.00 would be lost.
    bank("Customer").fill("A/C", "ACME").tab().fillCell(0, "Paid", "60").fill("A/C", "ACME").tab();
    EXPECT_EQ(user.text("Amount") + " " + user.cell(0, "Paid"), "60.00 60.00");
    user.clickCell(0, "Paid").key(VK_F6);
    EXPECT_EQ(user.text("Amount") + " " + user.cell(0, "Paid"), "0.00 0.00");

    // Somebody else settles the invoice meanwhile.
    user.key(VK_F3);
    PostingRecord invoice = *company.posting(1);
    // Of the 120.00 owed, 100.00 is now paid in the books while the dialog still allocates the
    // full 120.00. The save has to notice this and show the 20.00 that is left.
    invoice.amountPaid = 100;
    {
        const support::DamageOnPurpose likeAnotherProgram;
        ASSERT_TRUE(WRITEREC(company[DataFile::Postings], 1, invoice));
    }
    user.press("Save").answer("paid by another user");
    EXPECT_EQ(user.cell(0, "Outstanding"), "20.00");

    // The 5.00 set against ACME's invoice is dropped with the change of account, so the whole
    // 30.00 goes on account for IDLE.
    user.fillCell(0, "Paid", "5").fill("A/C", "IDLE").tab().fill("Amount", "30").press("Save").answer("30.00", "Yes");
    EXPECT_EQ(postedAfter(1), Texts{"SA IDLE 1200 30.00"});
}

TEST_F(Money, TakingBackACreditCannotBankMoreThanTheAmount) {
    company.enter({SI, "ACME", "4000", 100, 20});
    company.enter({SC, "ACME", "4000", 25, 5});
    // The credit of 30.00 raises what can be spent from 90.00 to 120.00, just enough for the
    // invoice. Clearing the credit afterwards leaves 120.00 allocated against 90.00, which the
    // save must refuse.
    bank("Customer").fill("A/C", "ACME").fill("Amount", "90").clickCell(1, "Paid").key(VK_F3);
    user.clickCell(0, "Paid").key(VK_F3).clickCell(1, "Paid").key(VK_F6);
    EXPECT_EQ(user.text("Allocated") + " " + user.text("Amount"), "120.00 90.00");
    user.press("Save").answer("must be greater than amount already allocated");
    EXPECT_EQ(postedAfter(2), Texts{});
}

TEST_F(Money, ARefusedDiscountKeepsTheCursor) {
    company.enter({SI, "ACME", "4000", 100});
    // The 1 is typed without choosing a cell, so it reaches Discount only if the refusal of 101
    // left the cursor there. The result is 100 - 1 = 99.00.
    bank("Customer").type("ACME\t").fillCell(0, "Discount", "101").tab().answer("equal or less than").type("1\t");
    EXPECT_EQ(user.text("Amount"), "99.00");
}

TEST_F(Money, CreditsAreSetAgainstInvoicesWithoutMoney) {
    company.enter({SI, "ACME", "4000", 100});
    company.enter({SA, "ACME", "1200", 100});
    // Two tabs lead from Paid, past Discount, to Paid in the next row, which is the payment on
    // account. The allocation is 60 - 100 = -40.00, and a negative one cannot be saved.
    bank("Customer").type("ACME\t").fillCell(0, "Paid", "60").tab().tab().type("100\t");
    EXPECT_EQ(user.text("Allocated"), "-40.00");
    user.press("Save").answer("40.00\nPlease remove this");
    // At 100 - 100 = 0.00 no money moves, so no audit line is written, yet both items are settled
    // and leave the list.
    user.fillCell(0, "Paid", "100").press("Save");
    EXPECT_EQ(postedAfter(2), Texts{});
    EXPECT_EQ(user.type("ACME\t").gridLines(), Texts{});
}

TEST_F(Money, ASupplierIsPaidWithARemittanceUnderCashAccounting) {
    company.company.cashAccounting = true;
    ASSERT_TRUE(company.saveCompany() && makeFolders(companyFolder(company.folder(), FolderKind::Letter)));
    // The layout has to be in the company's letter folder before the remittance is run.
    ASSERT_TRUE(copyFile(shippedFolder() + "/layouts/REMITT.LYT",
                         CompanyFolderPath(company, "REMITT.LYT", FolderKind::Letter)));
    company.enter({PI, "BOLT", "5000", 100, 20, "01/12/26", 1, "INV7", "Bolts"});
    bank("Supplier").fill("Payee", "BOLT").fill("Cheque No.", "1234567");
    EXPECT_FALSE(enabled("Remittance"));
    user.fill("Amount", "180").clickCell(0, "Paid").key(VK_F3).fill("Amount", "100").tab();
    user.answer("must be greater than amount already allocated").fill("Amount", "180").tab();

    user.press("Remittance").press("Run").waitUntil([&] { return !user.window("Create Report"); });
    const Texts pages = printPreview();
    ASSERT_EQ(pages.size(), 1u);
    for (const char* words : {"Bolt Supplies", "01/12/26 INV7 Bolts", "120.00", "180.00"})
        EXPECT_TRUE(holds(pages[0], words));

    user.press("Save");
    EXPECT_TRUE(user.shows("60.00"));
    user.press("OK");
    // The invoice takes 120.00 of the 180.00. The 60.00 left is split as a gross at 20 per cent,
    // 60 / 1.2 = 50.00 and 10.00 of tax.
    EXPECT_EQ(postedAfter(1), (Texts{"PP BOLT 1200 100.00 20.00", "PA BOLT 1200 50.00 10.00"}));
    EXPECT_EQ(company.posting(1)->paymentReference, "234567");

    // The return counts the money, and not the invoice.
    user.menu("Options", "Financials").press("VAT").press("Calculate").answer("2 transactions found");
    // BoxValues is indexed from 0, so 3 is box 4. The tax is 20 + 10 = 30.00; with the invoice
    // counted too it would be 50.00.
    EXPECT_EQ(user.text(id::vat::BoxValues[3]), "30.00");
    EXPECT_EQ(user.press(id::vat::BoxValues[3]).row("T1").cell("Purchase Payments"), "20.00");
    EXPECT_EQ(user.select("T1").press("On A/C").column("Amount"), Texts{"10.00"});
}

TEST_F(Money, AFailedTransferKeepsItsEntries) {
    bank("Transfer").fill("To", "1200").tab().answer("same bank account").type("1210\t");
    user.press("Save").answer("Amount not Entered").type("50");

    // Without the second account's nominal record, the second posting fails, and the box names the account.
    NominalRecord deposit = *company.nominal("1210");
    // The record must be copied before this delete, since the copy is what brings the account back
    // for the second attempt.
    ASSERT_TRUE(DELETERECORD(company.files, LedgerType::Nominal, "1210"));
    user.press("Save").answer("Can't find account\n1210");
    // The side for 1200 must not stay behind alone when the side for 1210 fails.
    EXPECT_EQ(postedAfter(0), Texts{});

    ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Nominal, "1210", deposit));
    user.press("Save");
    EXPECT_EQ(postedAfter(0), (Texts{"JC 1200 50.00", "JD 1210 50.00"}));
    EXPECT_EQ(company.posting(2)->details, "Bank Transfer");
    EXPECT_EQ(user.text("To"), "");
    EXPECT_EQ(user.press("Close").activate("Bank Accounts").row("1210").cell("Balance"), "50.00");
}

TEST_F(Money, RecurringEntriesAreKeptAndPostedWhenDue) {
    bank("Recurring").gridLine({"SI"}).answer("Invalid transaction type");
    user.fillCell(0, "Type", "BP").type("\t1210\t").answer("must not be a Bank account");
    user.type("7100\t1200\tSO1\tRent\t011226\t100\t\t\t");
    // One journal line of 40.00 has no counterpart, so the save is refused until the JC line
    // balances it. The bank given for the JD line is not kept, as the reopened list shows.
    user.gridLine({"JD", "7200", "1200", "", "Power", "011226", "40"}).press("Save").answer("do not Balance");
    user.gridLine({"JC", "2109", "", "", "Power", "011226", "40"});
    user.press("Save and Post");
    EXPECT_EQ(postedAfter(0), (Texts{"BP 1200 7100 100.00 20.00", "JD 7200 40.00", "JC 2109 40.00"}));

    user.activate("Bank Accounts").press("Recurring");
    EXPECT_EQ(user.gridLines().at(1), "JD|7200|||Power|01/12/26|40.00|T9|0.00|Y");
    // The entries were posted a moment ago and are not due again, so a second run adds nothing.
    user.press("Save and Post");
    EXPECT_EQ(postedAfter(3), Texts{});
}

TEST_F(Money, APrepaymentCannotChangeWhileItIsBeingPosted) {
    // The last three numbers are the value, the months and the months posted: 3 of 12 in the first
    // record, all 12 in the second. The first is therefore locked, while the second may be entered
    // anew.
    PrepayAccrualRecord entry{Name("Rates"), Code("7103"), {}, 1200, 12, 3};
    ASSERT_TRUE(WRITEREC(company[DataFile::Prepayments], 1, entry));
    entry.monthsPosted = 12;
    ASSERT_TRUE(WRITEREC(company[DataFile::Prepayments], 2, entry));

    start().menu("Options", "Nominal Ledger").press("Prepay");
    user.fillCell(0, "Value", "600").tab().answer("Cannot change the item").key(VK_F6).answer("part posted", "No");
    user.fillCell(1, "Value", "600").tab().gridLine({"1100"}).answer("Control Account selection not permitted");
    user.type("7100\tRent\t90\t13\t").answer("between 2 and 12").press("Save").answer("Incomplete line details.");
    user.fillCell(2, "Months", "3").tab();
    user.press("Save").activate("Nominal Ledger").press("Prepay");
    // The monthly figure is the value over the months: 1200 / 12, 600 / 12 and 90 / 3. The changed
    // second row has lost its count of months posted.
    EXPECT_EQ(user.gridLines(),
              (Texts{"7103|Rates|1200.00|12|100.00|3", "7103|Rates|600.00|12|50.00", "7100|Rent|90.00|3|30.00"}));
    EXPECT_EQ(user.activate("Nominal Ledger").press("Accruals").gridLines(), Texts{});
}

TEST_F(Money, AVatReturnIsCalculatedInspectedPrintedAndFlagged) {
    using id::vat::BoxValues;
    company.enter({SI, "ACME", "4000", 1000, 200, "26/12/26", 1, "", "Thirty characters of details.."});
    company.enter({SC, "ACME", "4000", 100, 20});
    company.enter({PI, "BOLT", "5000", 400, 80});
    company.enter({PI, "BOLT", "5000", 200, 0, "26/12/26", 8});
    company.enter({SI, "ACME", "4000", 500, 0, "26/12/26", 4});
    company.company.name = "Nuts Ltd";
    ASSERT_TRUE(company.saveCompany());
    EXPECT_TRUE(start().menu("Options", "Financials").press("VAT").shows("Nuts Ltd"));
    EXPECT_FALSE(enabled("Flag"));
    // There is no 31 February, so the date is refused and Till returns to the end of the month.
    user.fill("Till", "310226").tab().answer("Date Incorrect");
    EXPECT_EQ(user.text("From") + " " + user.text("Till"), "01/12/26 31/12/26");

    user.press("Calculate").answer("5 transactions found for this VAT return.");
    Texts boxes;
    for (const int box : BoxValues) boxes.push_back(user.text(box));
    // Box 1 is 200 - 20. The T8 purchase of 200.00 adds 40.00 to both box 2 and box 4, so box 3 is
    // 220.00, box 4 is 80 + 40 and box 5 is 100.00. Box 6 is 1000 - 100 + 500 and box 7 is 400 +
    // 200.
    EXPECT_EQ(boxes, (Texts{"180.00", "40.00", "220.00", "120.00", "100.00", "1400.00", "600.00", "500.00", "200.00"}));

    EXPECT_EQ(user.press(BoxValues[0]).row("T1").cell("Sales Invoices"), "200.00");
    EXPECT_EQ(user.row("T1").cell("Sales Credits"), "20.00");
    EXPECT_EQ(user.select("T1").press("Credits").column("Amount"), Texts{"20.00"});
    // The first Close ends the list of credits and the second the breakdown of the box, which
    // brings the return itself back to the front.
    user.press("Close").press("Close").press("Print").tick("Preview").press("Run");

    const Texts pages = printPreview();
    ASSERT_EQ(pages.size(), 10u);
    EXPECT_TRUE(holds(pages[0], "reclaimed by you 5 100.00"));
    EXPECT_TRUE(holds(pages[3], "T8 0.00 40.00 0.00"));
    EXPECT_TRUE(holds(pages[3], "Total for Return (Box 4) : 120.00"));
    EXPECT_TRUE(holds(pages[8], "2 SC ACME 4000 26/12/26 T1 100.00 20.00 N"));

    user.choose(id::vat::ReportKinds, "Summary").press("Run");
    EXPECT_EQ(printPreview().size(), 8u);
    // The main window stays disabled for as long as the print dialog is open, and must be enabled
    // again when it closes.
    EXPECT_FALSE(IsWindowEnabled(frame()));
    user.press("Close");
    EXPECT_TRUE(IsWindowEnabled(frame()));

    user.press("Flag").answer("Flag transactions for VAT?", "Yes");
    user.press("Calculate").answer("No transactions found for this period");
    EXPECT_FALSE(enabled("Print"));

    // This entry is dated before the period. Answering No leaves it out and nothing is found;
    // answering Yes brings its 2.00 of tax into box 1.
    company.enter({SI, "ACME", "4000", 10, 2, "30/11/26"});
    user.press("Calculate").answer("1 of these transactions are unreconciled", "No").answer("No transactions found");
    user.press("Calculate").answer("1 of these transactions are unreconciled", "Yes");
    EXPECT_EQ(user.text(BoxValues[0]), "2.00");
}

TEST_F(Money, TheVatListHasTheCustomersThatAreRegistered) {
    company.addCustomer("IDLE");
    start().menu("Options", "Customers").select("ACME").press("Record").fill("Tax ID", "FR 123").press("Save");
    // Clear drops the selection of ACME, so the report is not limited to it and IDLE is missing
    // for want of a tax number.
    user.press("Close").activate("Customers").press("Clear").press("Report").select("VAT List");
    user.tick("Printer").press("Run").answer(pdfSavedAs(printer.path()));
    EXPECT_TRUE(printer.words().ends_with("Country/Registration Number Acme Ltd FR 123 "));
}

}  // namespace
}  // namespace app
