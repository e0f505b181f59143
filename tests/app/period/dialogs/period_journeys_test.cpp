/*
 * Drives the program's windows the way an operator does and checks the result in the stored books,
 * on screen and in printed reports. A test usually enters its postings straight into a temporary
 * company, calls start(), and then works through menus, fields and message boxes with user. Audit
 * trail lines, balances in pence and the words of a PDF are compared afterwards. Some tests go
 * through reload() before reading or entering postings, so that they work on what the program has
 * written.
 */
#include <filesystem>

#include "app/period/rules/adjustments.h"
#include "app/res/ids/period.h"
#include "app/shell/rules/company_register.h"
#include "kit/recfile/replacement.h"
#include "kit/records/periodic.h"
#include "platform/base/text.h"
#include "platform/window/window.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"
#include "support/journey/pdf_printer.h"

using namespace records;

namespace app::period {
namespace {

using support::day;
using support::holds;
using support::pence;
using Lines = std::vector<std::string>;
using enum TransactionType;

class PeriodJourney : public support::Journey {
protected:
    // ACME and BOLT exist before a test body runs, so the tests can post to either account without
    // creating it.
    PeriodJourney() {
        company.addCustomer("ACME", "Acme Trading");
        company.addSupplier("BOLT", "Bolt Supplies");
    }
    // Runs after each test, so a helper that edits postings directly has to leave invoice and
    // receipt in agreement, or the test fails here although its own checks passed.
    void TearDown() override { EXPECT_TRUE(booksAreSound(company)); }

    template <class Record>
    void store(DataFile file, const Record& record) {
        // The guard has to live until replaceAll returns, because it covers this write from
        // outside the program. The file then holds just the given record, which is how a second
        // store turns the unposted recurring entry into a posted one.
        const support::DamageOnPurpose asIfTypedElsewhere;
        ASSERT_TRUE(replaceAll(company[file], std::vector{record}));
    }

    // Needs a report dialog with Printer and Run already open. The box that names the saved file
    // is answered before the words are read, and a later call prints to the same out.pdf again.
    std::string printed() {
        const support::PdfPrinter printer(company.home().path("out.pdf"));
        user.tick("Printer").press("Run").answer(support::pdfSavedAs(printer.path()));
        return printer.words();
    }

    // Allocates all of a receipt to an invoice.
    void payOff(RecordNo invoice, RecordNo receipt, bool reconciled) {
        // The receipt's net is taken as the amount to allocate, so the receipt must not be larger
        // than what the invoice still owes.
        const double amount = company.posting(receipt)->net;
        ASSERT_TRUE(amendPosting(company, receipt, [&](PostingRecord& posting) {
            markPaid(posting, posting.date);
            posting.bankReconciled = reconciled;
        }));
        // The amount is added before the outstanding sum is worked out, so the paid flag reflects
        // this receipt. A receipt of 50 against an invoice of 200 leaves 150 owing and the flag
        // false; 100 against 100 sets it.
        ASSERT_TRUE(amendPosting(company, invoice, [&](PostingRecord& posting) {
            utils::accumulate(posting.amountPaid, amount);
            posting.paid = utils::isZero(outstandingOf(posting));
        }));
    }

    // Settles postings without linking them, so the caller passes sets that cancel out, such as an
    // invoice of 100 plus 20 VAT with a receipt of 120.
    void markAsPaid(std::initializer_list<RecordNo> numbers) {
        for (const RecordNo number : numbers)
            ASSERT_TRUE(amendPosting(company, number, [](PostingRecord& posting) { markPaid(posting, posting.date); }));
    }
};

TEST_F(PeriodJourney, MonthEndPostsAccrualsPrepaymentsAndDepreciation) {
    store(DataFile::Prepayments, PrepayAccrualRecord{.nominal = Code("7100"), .value = 100, .months = 3});
    store(DataFile::Accruals, PrepayAccrualRecord{.nominal = Code("7200"), .value = 100, .months = 3});
    // An entry that is due but not yet posted stops the month end with a message; the same entry
    // stored again with posted set lets the dialog open.
    store(DataFile::Recurring, RecurringEntryRecord{.type = BP, .nextDate = day("01/12/26")});

    start().menu("Period End", "Month End").answer("Outstanding Recurring Entries found");
    store(DataFile::Recurring, RecurringEntryRecord{.type = BP, .posted = true, .nextDate = day("01/12/26")});

    // The x is refused in the type column and stays in the cell, so a backspace has to remove it
    // before s and the figures are typed.
    user.press("Nominal").press("Deprec").gridLine({"0021", "Lathe", "x"}).answer("Invalid type");
    user.key(platform::VK_BACK).type("s\t1000\t10\t");
    // 10% of 1000 is 100 a year, and a twelfth of that is 8.33.
    EXPECT_EQ(user.cell(0, "This Month"), "8.33");
    user.press("Save").activate("Nominal Ledger").closeWindow();

    user.menu("Period End", "Month End").tick("Post Prepayments").tick("Post Accruals").tick("Post Depreciation");
    user.press("OK").answer("8 journals were posted, dated 26/12/26.");
    // Four pairs make the eight journals. The accrual charges a third of 100 to 7200 against 2109.
    // The prepayment first moves its whole 100 from 7100 to 1103, then gives back the first
    // month's 33.33. Depreciation takes 8.33 off the asset account 0021 and charges it to 8000.
    EXPECT_EQ(company.auditTrail(), (Lines{"JD 7200 33.33", "JC 2109 33.33", "JC 7100 100.00", "JD 1103 100.00",
                                           "JD 7100 33.33", "JC 1103 33.33", "JC 0021 8.33", "JD 8000 8.33"}));
    // Closing the month moves the entry on by one month and clears its posted flag, so that it
    // falls due again in January.
    const RecurringEntryRecord entry = recfile::readAll<RecurringEntryRecord>(company[DataFile::Recurring])->front();
    EXPECT_EQ(entry.nextDate, day("01/01/27"));
    EXPECT_FALSE(entry.posted);
    const std::string line = user.menu("Options", "Bank").press("Recurring").gridLines().at(0);
    EXPECT_TRUE(line.find("|01/01/27|") != line.npos && line.ends_with("|N")) << line;
    user.press("Cancel").closeWindow();

    user.menu("Options", "Financials").press("Assets");
    // The asset's own record has to follow the journal: 1000.00 less the 8.33 charged leaves
    // 991.67.
    EXPECT_EQ(user.rows(), Lines{"Lathe|1000.00|8.33|991.67"});
    user.press("Print").tick("Preview").press("Run");
    EXPECT_TRUE(user.title().ends_with("ASSETS.RPT")) << user.title();
}

// Two invoices with one receipt each: the first pair is settled and reconciled and can go, while
// the second invoice still owes 150 and its receipt of 50 has not been reconciled.
TEST_F(PeriodJourney, MonthEndClearsWhatIsSettledAndKeepsWhatTheBankHasNotSeen) {
    const RecordNo settled = company.enter({SI, "ACME", "4000", 100, 0, "05/11/26"});
    const RecordNo open = company.enter({SI, "ACME", "4000", 200, 0, "15/11/26"});
    payOff(settled, company.enter({SR, "ACME", "1200", 100, 0, "10/11/26"}), true);
    payOff(open, company.enter({SR, "ACME", "1200", 50, 0, "20/11/26"}), false);

    start().menu("Period End", "Month End").tick("Clear Audit Trail");
    EXPECT_EQ(user.text(id::Date), "01/12/26");
    user.press("OK").answer("The month has been closed");
    // Journals replace what was cleared. The open invoice stays with XXXXXX for its nominal code,
    // because its 200 is already inside the journals; the unreconciled receipt still counts by
    // itself. So 1100 is 200 less 50, and 1200 is 100 plus 50, both 150 as before the clearing.
    EXPECT_EQ(reload().auditTrail(), (Lines{"SI ACME XXXXXX 200.00", "JD 1100 200.00", "JD 1200 100.00",
                                            "JC 4000 300.00", "SR ACME 1200 50.00"}));
    // The open invoice has moved from number 2 to number 1, and it keeps the 50 that was paid on
    // it.
    EXPECT_EQ(pence(company.posting(1)->amountPaid), 5000);
    EXPECT_EQ((std::vector{company.nominalPence("1100"), company.nominalPence("1200"), company.nominalPence("4000")}),
              (std::vector<long long>{15000, 15000, -30000}));
}

TEST_F(PeriodJourney, YearEndMovesTheProfitAndOpensTheNextYear) {
    company.enter({SI, "ACME", "4000", 1000, 200});
    company.enter({BP, "1200", "7100", 400});
    // The doubled ampersand is how a button's label spells a single visible one.
    start().menu("Options", "Financials").press("P && L");
    const std::string profit = printed();
    EXPECT_TRUE(holds(profit, "As of December 2026"));
    EXPECT_TRUE(holds(profit, "Net Profit 600.00 600.00"));
    user.press("Balance");
    // The balance sheet must agree with the profit: 1200 owed by ACME, less 400 paid from the bank
    // and 200 of VAT, is 600.
    EXPECT_TRUE(holds(printed(), "Net Assets 600.00 600.00"));

    user.closeWindow()
        .menu("Period End", "Year End")
        .tick("Preview")
        .tick("Transfer Actuals to Budgets")
        .fill("Percentage Increase", "10");
    user.press("OK").closeWindow().menu("Options", "Financials").press("Trial").press("Print");
    // After the close the profit accounts are empty. ACME's 1200 stands on the debit side against
    // 400 overdrawn, 200 VAT and 600 of retained profit.
    EXPECT_TRUE(holds(printed(), "1200.00 1200.00"));

    const Lines trail = reload().auditTrail();
    // The first two lines are the year's own postings. The close then empties 4000 and 7100 and
    // carries the difference, 1000 less 400, to 3200.
    EXPECT_EQ(Lines(trail.begin() + 2, trail.end()), (Lines{"JD 4000 1000.00", "JC 7100 400.00", "JC 3200 600.00"}));
    // Actual figures become budgets with 10% added: 1000 gives 1100.00 and 400 gives 440.00,
    // without regard to debit or credit.
    EXPECT_EQ(pence(company.nominal("4000")->budgets[11]), 110000);
    EXPECT_EQ(pence(company.nominal("7100")->budgets[11]), 44000);
    company.enter({SI, "ACME", "4000", 1, 0, "05/01/27"});

    // The year's limits follow the start year past 2027, whose stored byte reads as negative when signed.
    user.menu("Window", "Close All").menu("Period End", "Year End").tick("Preview").press("OK").closeWindow();
    reload().enter({SI, "ACME", "4000", 1, 0, "05/01/28"});
    // The start year counts from 1900, so two closes take 2026 to 128, one more than a signed byte
    // can hold.
    EXPECT_EQ(company.company.startYear, 128);
}

TEST_F(PeriodJourney, ACorrectedInvoiceIsSetOffAgainstAPurchase) {
    company.enter({SI, "ACME", "4000", 100});
    company.journal("7100", "7200", 10);
    start().menu("Data", "Data Medic").press("Correct").open("SI").fill("Net", "120");
    user.press("OK").answer("post these changes", "Yes");
    // The wrong invoice stays in place, marked as cancelled. The credit note that reverses it and
    // the corrected invoice are added at the end, after the journal that was entered in between.
    EXPECT_EQ(user.column("Type"), (Lines{"SI", "JD", "JC", "SC", "SI"}));
    EXPECT_EQ(user.column("Details"), (Lines{"Cancelled", "", "", "Error Correction", ""}));
    EXPECT_EQ(user.column("Amount"), (Lines{"100.00", "10.00", "10.00", "100.00", "120.00"}));

    // A journal has no reversal, so only its words can be corrected.
    user.open("JD");
    for (const int field : {id::period::Net, id::period::Tax, id::NominalCode})
        EXPECT_FALSE(platform::IsWindowEnabled(user.control(field))) << field;
    EXPECT_TRUE(platform::IsWindowEnabled(user.control(id::Details)));
    user.press("Cancel");
    user.escape().escape();

    company.enter({PI, "BOLT", "5000", 100});
    user.menu("Features", "Customer Features", "Contra Entries");
    // ACME owes 120 after the correction and BOLT is owed 100, so the contra settles 100 and
    // leaves 20.00 on the customer. The second select names its list, since the dialog shows one
    // for either side.
    user.fill("Customer", "ACME")
        .tab()
        .select("120.00")
        .fill("Supplier", "BOLT")
        .tab()
        .select("100.00", id::period::PurchaseItems);
    user.press("OK");
    EXPECT_EQ(company.customerPence("ACME"), 2000);
    EXPECT_EQ(company.supplierPence("BOLT"), 0);

    // The contra passes through the bank: out with the payments, and in again with the receipts.
    user.menu("Options", "Bank").select("1200").press("Statement");
    const std::string statement = printed();
    // With the payment listed first, the balance goes 100 overdrawn and the receipt then brings it
    // back to 0.00.
    EXPECT_TRUE(holds(statement, "100.00 100.00 OD"));
    EXPECT_TRUE(holds(statement, "100.00 0.00 *"));
}

TEST_F(PeriodJourney, RefundsAndReturnedChequesGoThroughTheBank) {
    // A braced list is evaluated from left to right, so the postings are numbered 1 to 4 in the
    // order written.
    markAsPaid({company.enter({SI, "ACME", "4000", 100, 20}), company.enter({SR, "ACME", "1200", 120}),
                company.enter({PI, "BOLT", "5000", 50}), company.enter({PP, "BOLT", "1200", 50})});

    start().menu("Features", "Customer Features", "Invoice Refunds").fill("Customer", "ACME").tab().select("120.00");

    // While another program holds the books, the dialog says so and stays.
    ASSERT_TRUE(FILEOPEN(company[DataFile::Postings], recfile::OpenMode::ReadWrite));
    user.press("OK").answer("Refund invoice?", "Yes").answer("Could not post at this time");
    FILECLOSE(company[DataFile::Postings]);
    // Still the four postings entered above: the refused refund left none of its own behind.
    EXPECT_EQ(reload().auditTrail().size(), 4u);

    // The customer and the selected invoice are still in the dialog, so pressing OK again is
    // enough once the file is free.
    user.press("OK").answer("Refund invoice?", "Yes");
    user.menu("Features", "Supplier Features", "Cheque Returns").fill("Supplier", "BOLT").tab().select("50.00");
    user.press("OK").answer("Return cheque?", "Yes");

    // The bank took in 120 and paid out 50; the refund pays out 120 and the returned cheque brings
    // 50 back, which leaves nothing. BOLT is owed its 50 again.
    EXPECT_EQ(company.nominalPence("1200"), 0);
    EXPECT_EQ(company.supplierPence("BOLT"), 5000);
}

TEST_F(PeriodJourney, SmallInvoicesAndThenAWholeAccountAreWrittenOff) {
    for (const double net : {4.99, 10.0, 10.01}) company.enter({SI, "ACME", "4000", net});

    start()
        .menu("Features", "Customer Features", "Write off transactions")
        .fill("List invoices owing up to", "10")
        .tab();
    // The limit is inclusive: 4.99 and 10.00 are listed, 10.01 is not.
    EXPECT_EQ(user.text("Total listed"), "14.99");
    EXPECT_EQ(user.select("10.00").select("4.99").text(app::id::period::ChosenTotal), "14.99");
    EXPECT_EQ(user.deselect("10.00").text(app::id::period::ChosenTotal), "4.99");
    EXPECT_EQ(user.deselect("4.99").text(app::id::period::ChosenTotal), "0.00");
    // Swap inverts the selection, so choosing 4.99 first means that the 10.00 is written off. That
    // leaves 4.99 plus 10.01, the 15.00 seen below.
    user.select("4.99").press("Swap");
    user.press("Write off").answer("Write off Transactions?", "Yes");
    EXPECT_EQ(company.customerPence("ACME"), 1500);

    user.menu("Features", "Customer Features", "Write off Account").fill("Customer", "ACME").tab();
    EXPECT_EQ(user.text("Outstanding"), "15.00");
    user.press("Write off").answer("Write off Account?", "Yes");
    // Both write-offs end up in 8100: 10.00 for the transaction and 15.00 for the account.
    EXPECT_EQ(company.nominalPence("8100"), 2500);
}

// Far more invoices than are told to the dialog one by one.
TEST_F(PeriodJourney, ARightDoubleClickLeavesOneInvoiceOfManyToWriteOff) {
    constexpr int kInvoices = 600;
    // The first invoice alone is for 9.99, so its amount is enough to pick out its row among 599
    // others of 1.00.
    for (int invoice = 1; invoice <= kInvoices; ++invoice)
        company.enter({SI, "ACME", "4000", invoice == 1 ? 9.99 : 1.0});

    start().menu("Features", "Customer Features", "Write off transactions").fill("List invoices owing up to", "10");
    // Swap selects the whole list first, so the total of 9.99 proves that the double click dropped
    // the other 599.
    user.tab().press("Swap").selectAlone("9.99");
    EXPECT_EQ(user.text(app::id::period::ChosenTotal), "9.99");
    user.press("Write off").answer("Write off Transactions?", "Yes");
    EXPECT_EQ(company.customerPence("ACME"), (kInvoices - 1) * 100);
}

TEST_F(PeriodJourney, ConsolidationAddsUpTheChosenCompanies) {
    // The temporary company is not joined by another until north is registered below, so the
    // dialog has nothing to offer yet.
    start().menu("Period End", "Consolidation").answer("No other companies could be found");

    support::TempCompany north("north");
    north.enter({BR, "1200", "4000", 100});
    ASSERT_TRUE(CompanyRegister().add(north.folder()));

    // A company that cannot be read is named, and nothing is changed.
    const std::string nominal = north[DataFile::Nominal].path;
    std::filesystem::rename(nominal, nominal + ".away");
    // Taken after the file was moved away and before the attempt, so a difference can come only
    // from the failed consolidation.
    const auto before = support::contentsOf(company.folder());
    user.menu("Period End", "Consolidation").press("Swap");
    user.press("Consolidate").answer("All ledger data in this company will be deleted", "Yes");
    user.answer("Unable to open file\n" + platform::textFromPath(nominal));
    EXPECT_TRUE(support::hasContents(company.folder(), before));

    std::filesystem::rename(nominal + ".away", nominal);
    // The dialog survived the failure with north still selected, so the same button works once the
    // file is back.
    user.press("Consolidate").answer("All ledger data in this company will be deleted", "Yes");
    // The member's bank receipt arrives as a pair of journals, one for each account that has a
    // balance.
    EXPECT_EQ(company.auditTrail(), (Lines{"JD 1200 100.00", "JC 4000 100.00"}));
}

}  // namespace
}  // namespace app::period
