// A year in the life of a small joinery, from the first start of the program, by way of the windows alone and in the
// order that the user's guide gives. Every figure expected was worked out by hand; the sums are in the comments.

#include "app/res/ids/vat.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/companies.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"
#include "support/journey/pdf_printer.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using namespace support;
using Texts = std::vector<std::string>;

// Each method is one chapter of the year and works on the books as the chapters before left them,
// so neither their order nor their amounts can be changed alone: a new posting in spring alters
// the trial balance of the next March.
class AYear : public Journey {
protected:
    void createTheCompany();
    void bringInOpeningBalances();
    void setUpRentAndDepreciation();
    void invoice();
    void receiveAndPay();
    void correctAMistake();
    void reconcileTheBank();
    void sendStatements();
    void returnTheFirstQuartersVat();
    void payTheVat();
    void undoABadDayFromTheBackup();
    void prepayTheInsurance();
    void winALargeOrder();
    void accrueTheElectricity();
    void printTheAccounts();
    void closeTheYear();
    void tradeInTheNextYear();

    // The menu item can't be chosen when no window is open, so in that case the user is handed
    // back as is.
    Operator& closeAll() { return user.menuEnabled("Window", "Close All") ? user.menu("Window", "Close All") : user; }
    // Starting with all windows closed means that a step doesn't depend on what the one before
    // left open.
    Operator& module(std::string_view name) { return closeAll().menu("Options", name); }
    Operator& bank(std::string_view button) { return module("Bank").select("1200").press(button); }

    // The recurring entries are posted before the month is closed, so that the rent of 300 falls
    // within it. The closing itself then posts whatever share of prepayments, accruals and
    // depreciation is due.
    void closeMonth(std::string_view lastDay) {
        setToday(lastDay);
        bank("Recurring").press("Save and Post");
        closeAll().menu("Period End", "Month End");
        user.tick("Post Prepayments").tick("Post Accruals").tick("Post Depreciation").press("OK");
        user.answer("The month has been closed");
    }

    // The boxes, from 1 to 9.
    Texts vatReturn(std::string_view from, std::string_view till, std::string_view found) {
        // `found` must match the message that the calculation shows; the boxes are read only after
        // it is answered. Box 5 is element 4 of the result.
        module("Financials").press("VAT").fill("From", from).fill("Till", till).press("Calculate").answer(found);
        Texts boxes;
        for (const int box : id::vat::BoxValues) boxes.push_back(user.text(box));
        return boxes;
    }

    std::string printed() {
        // The printer has to be there before Run is pressed and to last until its words have been
        // read.
        const PdfPrinter printer(company.home().path("printed.pdf"));
        user.tick("Printer").press("Run");
        EXPECT_TRUE(user.waitUntil([&] { return !user.boxText().empty(); }));  // statements print as they are made
        user.answer(pdfSavedAs(printer.path()));
        // The report window closes when the job is over, and only then is the output read.
        EXPECT_TRUE(user.waitUntil([&] { return !user.window("Create Report"); }));
        return printer.words();
    }

    void expectPrinted(std::initializer_list<std::string_view> lines) {
        const std::string words = printed();
        for (const std::string_view line : lines) EXPECT_TRUE(holds(words, line));
    }

    // "1200 -35.00" for each account that has a balance. Credits are negative.
    Texts trialBalance() {
        // Row n of the three columns belongs to one account, which has either a debit or a credit.
        // With no debit, the credit is written with a minus, as in "2100 -240.00".
        module("Financials").press("Trial");
        const Texts debits = user.column("Debit");
        const Texts credits = user.column("Credit");
        Texts lines = user.column("N/C");
        for (std::size_t row = 0; row < lines.size(); ++row)
            lines[row] += debits[row].empty() ? " -" + credits[row] : " " + debits[row];
        return lines;
    }

    // Asks twice: once through the window as a user would, and once by reading the files afresh.
    void expectSoundData() {
        closeAll().menu("Data", "Data Medic").press("Check").answer("No problems to report").press("Close");
        EXPECT_TRUE(booksAreSound(reload()));
    }
};

// The date is moved on before the chapters that need it, because new entries and closings go by
// today's date. Twelve months are closed in all, not counting the one that is undone in October.
TEST_F(AYear, FromTheFirstStartIntoTheSecondYear) {
    setToday("01/04/26");
    // Everything later works on this company. A fatal failure inside the method would only leave
    // that method, so it's passed on here to stop the test.
    ASSERT_NO_FATAL_FAILURE(createTheCompany());
    bringInOpeningBalances();
    setUpRentAndDepreciation();
    setToday("10/04/26");
    invoice();
    closeMonth("30/04/26");
    setToday("15/05/26");
    receiveAndPay();
    closeMonth("31/05/26");
    setToday("20/06/26");
    correctAMistake();
    closeMonth("30/06/26");
    reconcileTheBank();
    sendStatements();
    setToday("20/07/26");
    returnTheFirstQuartersVat();
    payTheVat();
    // Nothing but the rent and the depreciation happens in these three months.
    for (const char* lastDay : {"31/07/26", "31/08/26", "30/09/26"}) closeMonth(lastDay);
    setToday("01/10/26");
    undoABadDayFromTheBackup();
    prepayTheInsurance();
    // Four closings, with the two in February and March, make the six that carry insurance.
    for (const char* lastDay : {"31/10/26", "30/11/26", "31/12/26", "31/01/27"}) closeMonth(lastDay);
    setToday("15/02/27");
    winALargeOrder();
    accrueTheElectricity();
    // The electricity is accrued in these two closings only.
    for (const char* lastDay : {"28/02/27", "31/03/27"}) closeMonth(lastDay);
    expectSoundData();
    setToday("05/04/27");
    printTheAccounts();
    closeTheYear();
    tradeInTheNextYear();
    expectSoundData();
    exit();
}

void AYear::createTheCompany() {
    EXPECT_EQ(start(startingCompany().value_or("")).title(), "Tolbane - My Company");
    user.menu("File", "New Company").fill("Name", "Harbour Joinery").choose("Month", "April").press("Create");
    user.press("OK").answer("Now using the new company Harbour Joinery");
    // The fixture's own view still pointed elsewhere. From here on it reads the new company, so
    // that the soundness checks look at the right files.
    ASSERT_TRUE(company.open(std::string(books().folder())));

    // Lines entered with no tax code are charged at this rate, so later sums count 20% on them.
    user.menu("Defaults", "Tax Codes").select("1").press("Edit").fill("Rate", "20").press("OK").press("OK");
    module("Customers").press("Record").fill("A/C", "ACME").fill("Name", "Acme Hotels").press("Save");
    // The window stays open and empty after Save, ready for the next customer.
    user.fill("A/C", "DUNE").fill("Name", "Dune Cafe").press("Save").press("Close");
    module("Suppliers").press("Record").fill("A/C", "BOLT").fill("Name", "Bolt Timber").press("Save").press("Close");
}

// The entries are dated March 2026, before the financial year that starts in April. Debits of
// 5000, 2400 and 600 stand against credits of 240 and 7760, 8000 on both sides.
void AYear::bringInOpeningBalances() {
    module("Customers").select("ACME").press("Record").press("O/Bal").gridLine({"88", "100326", "600"}).press("Save");
    module("Suppliers").select("BOLT").press("Record").press("O/Bal").gridLine({"T71", "200326", "240"}).press("Save");
    // `side` is the box to fill, Debit or Credit, in the record window that is already open.
    const auto enter = [&](std::string_view side, std::string_view amount) {
        user.press("O/Bal").fill("Date", "310326").fill(side, amount).press("Save");
    };
    bank("Record");
    enter("Debit", "5000");
    module("Nominal Ledger").select("0020").press("Record");
    enter("Debit", "2400");
    module("Nominal Ledger").select("3000").press("Record");
    enter("Credit", "7760");

    // Nothing is left in Suspense.
    EXPECT_EQ(trialBalance(), (Texts{"0020 2400.00", "1100 600.00", "1200 5000.00", "2100 -240.00", "3000 -7760.00"}));
}

void AYear::setUpRentAndDepreciation() {
    // First due on 1 April and then once a month, at the closing. T9 keeps the rent out of the VAT
    // return.
    bank("Recurring").gridLine({"BP", "7100", "1200", "RENT", "Workshop rent", "010426", "300", "T9"}).press("Save");
    // 10% of 2400 is 240 a year, or 20 at each closing.
    module("Nominal Ledger").press("Deprec").gridLine({"0021", "Panel saw", "S", "2400", "10"}).press("Save");
}

// With tax, Acme owes 2400 for the staircase. Dune owes 1350, less a credit of 120, and Bolt is
// owed 960. The payments in May settle these sums.
void AYear::invoice() {
    module("Customers").press("Invoice").fill("A/C", "ACME").fill("Reference", "101");
    user.gridLine({"4000", "Staircase", "2000"}).press("Save");
    user.fill("A/C", "DUNE").fill("Reference", "102");
    user.gridLine({"4000", "Counter", "1000"}).gridLine({"4001", "Access ramp", "150", "T0"});
    // The counter is 1000 with 200 of tax; the ramp, on T0, adds 150 and no tax.
    EXPECT_EQ(user.text("Total"), "1350.00");
    user.press("Save");
    module("Customers").press("Credit").fill("A/C", "DUNE").fill("Reference", "C1");
    user.gridLine({"4000", "Scratched top", "100"}).press("Save");
    module("Suppliers").press("Invoice").fill("A/C", "BOLT").fill("Reference", "T90");
    user.gridLine({"5000", "Oak", "800"}).press("Save");
}

void AYear::receiveAndPay() {
    // Acme pays 600 + 2400 less a discount of 50.
    bank("Customer").fill("A/C", "ACME").fill("Reference", "PI1").clickCell(0, "Paid").key(VK_F3);
    // The discount goes on the staircase, which leaves 2350 to pay on it, besides the old 600.
    user.fillCell(1, "Discount", "50").tab();
    EXPECT_EQ(user.text("Amount"), "2950.00");
    user.press("Save");

    // Dune's 1000 and its credit of 120 pay the ramp, and 970 of the counter's 1200.
    user.fill("A/C", "DUNE").fill("Reference", "PI2").fill("Amount", "1000");
    // The order matters: the credit comes first to add to the money, then the ramp is paid in
    // full, and the counter takes what is left. 230 of it stays unpaid, which the statement and
    // next April's receipt rely on.
    for (const int line : {2, 1, 0}) user.clickCell(line, "Paid").key(VK_F3);
    EXPECT_EQ(user.cell(0, "Paid"), "970.00");
    user.press("Save");

    // Pays the opening 240 and the invoice of 960. The cheque number is used again at the
    // reconciliation.
    bank("Supplier").fill("Payee", "BOLT").fill("Cheque No.", "000101").clickCell(0, "Paid").key(VK_F3).key(VK_F3);
    EXPECT_EQ(user.text("Amount"), "1200.00");
    user.press("Save");
    // The money only changes accounts, so it lowers 1200 and raises 1210 by the same 1000.
    bank("Transfer").fill("To", "1210").fill("Amount", "1000").press("Save");
}

// The invoice goes in as 520 with 104 of tax and is changed to 250 with 50. Bolt had been paid in
// full, so the 300 is the whole of what is owed.
void AYear::correctAMistake() {
    module("Suppliers").press("Invoice").fill("A/C", "BOLT").fill("Reference", "T95");
    user.gridLine({"5000", "Ash", "520"}).press("Save");

    closeAll().menu("Data", "Data Medic").press("Correct").select("T95");
    user.press("Edit").fill("Net", "250").fill("Tax", "50");
    user.press("OK").answer("post these changes", "Yes").press("Close").press("Close");
    EXPECT_EQ(module("Suppliers").row("BOLT").cell("Balance"), "300.00");
}

// The statement has a charge of 12, but not yet the cheque to Bolt: 5000 - 3 x 300 + 2950 + 1000 - 1000 - 12.
void AYear::reconcileTheBank() {
    EXPECT_EQ(bank("Reconcile").text("Opening Balance"), "5000.00");
    // The charge is posted from within the reconciliation and lowers both balances by 12.
    user.press("Adjustment").fill("N/C", "7901").fill("Details", "Charges").fill("Payment", "12").press("Save");
    // Swap takes the cheque out of what the bank has seen, so the statement stands 1200 above the
    // books: 7038 against 5838.
    user.select("000101").press("Swap");
    EXPECT_EQ(user.text("Statement Balance"), "7038.00");
    EXPECT_EQ(user.text("Book Balance"), "5838.00");
    user.press("Save");

    bank("Statement");
    // Payments of 900, 1000 and 12 make 1912; the opening 5000 with 2950 and 1000 makes 8950. The
    // cheque then brings 7038 down to 5838.
    expectPrinted({"1912.00 8950.00 7038.00", "Purchase Payment 1200.00 5838.00"});
}

void AYear::sendStatements() {
    module("Customers").select("DUNE").press("Statement").fill("From", "010426");
    // The counter cost 1200 and 970 of it was paid in May, so 230 is still due.
    expectPrinted({"Harbour Joinery", "Dune Cafe", "10/04/26 102 Counter 230.00", "Balance 230.00"});
}

// Sales are 2000 + 1000 - 100 with tax and 150 without; purchases are 800 + 250. The rest is on T9.
void AYear::returnTheFirstQuartersVat() {
    // Tax on sales is 20% of 2900, or 580, and on purchases 20% of 1050, or 210; the difference of
    // 370 is due. Box 6 includes the untaxed ramp: 2900 + 150.
    EXPECT_EQ(vatReturn("010426", "300626", "8 transactions found"),
              (Texts{"580.00", "0.00", "580.00", "210.00", "370.00", "3050.00", "1050.00", "0.00", "0.00"}));
    user.press("Print").choose(id::vat::ReportKinds, "VAT Return");
    expectPrinted({"reclaimed by you 5 370.00"});
    // Flagging marks these transactions as returned.
    user.press("Close").press("Flag").answer("Flag transactions for VAT?", "Yes");
}

void AYear::payTheVat() {
    // The 580 is taken off 2200 and split between 2201, which held the 210 reclaimed, and 2202,
    // which holds the 370 owed. Paying the 370 next empties 2202, so none of the three has a
    // balance left from this quarter.
    module("Nominal Ledger").press("Journals").gridLine({"2200", "VAT to June", "", "580"});
    user.gridLine({"2201", "", "", "", "210"}).gridLine({"2202", "", "", "", "370"}).press("Save");
    bank("Payment").gridLine({"2202", "VAT to June", "370", "T9"}).press("Save");
}

void AYear::undoABadDayFromTheBackup() {
    const Texts before = trialBalance();
    closeAll().menu("Data", "Backup").press("OK").answer("The Backup has been Successful");

    module("Customers").press("Invoice").fill("A/C", "DUNE").gridLine({"4000", "Not ours", "99999"}).press("Save");
    // A month is closed on the wrong day as well, so the restore has to undo a whole closing along
    // with the invoice.
    closeMonth("01/10/26");
    // Without this difference, the equality after the restore would prove nothing.
    EXPECT_NE(trialBalance(), before);

    closeAll().menu("Data", "Restore").press("OK").answer("The Restore has been Successful");
    // The chapters that follow count on this: October is closed again as if nothing had happened.
    EXPECT_EQ(trialBalance(), before);
    expectSoundData();
}

// The whole 600 is paid in October but charged at 50 a month. Six closings up to March leave 300
// for the next year.
void AYear::prepayTheInsurance() {
    bank("Payment").fill("Cheque No.", "000102").gridLine({"7104", "A year's cover", "600", "T9"}).press("Save");
    module("Nominal Ledger").press("Prepay").gridLine({"7104", "Insurance", "600", "12"}).press("Save");
}

void AYear::winALargeOrder() {
    module("Customers").press("Invoice").fill("A/C", "ACME").fill("Reference", "103");
    // 9000 and 1800 of tax make 10800.
    user.gridLine({"4000", "Forty doors", "9000"}).press("Save");
    // The amount is typed before the line is paid, so F3 puts only 8000 on the invoice and 2800
    // stays open.
    bank("Customer").fill("A/C", "ACME").fill("Amount", "8000").clickCell(0, "Paid").key(VK_F3).press("Save");
}

// At 100 a month, the February and March closings charge 200. The last 100 falls in April, after
// the year end.
void AYear::accrueTheElectricity() {
    module("Nominal Ledger").press("Accruals").gridLine({"7200", "February to April", "300", "3"}).press("Save");
}

void AYear::printTheAccounts() {
    // The two quarters between had nothing to return.
    EXPECT_EQ(vatReturn("010127", "310327", "1 transactions found").at(4), "1800.00");
    user.press("Flag").answer("Flag transactions for VAT?", "Yes");

    EXPECT_EQ(trialBalance(), (Texts{
                                  "0020 2400.00",    // the saw
                                  "0021 -240.00",    // 12 x 20
                                  "1100 3030.00",    // Dune 230, Acme 10800 - 8000
                                  "1103 300.00",     // six months' insurance to run
                                  "1200 10168.00",   // 5838 in June - 9 x 300 - 370 - 600 + 8000
                                  "1210 1000.00",    // on deposit
                                  "2100 -300.00",    // the ash
                                  "2109 -200.00",    // two months' electricity
                                  "2200 -1800.00",   // on the doors
                                  "3000 -7760.00",   // as it began
                                  "4000 -11900.00",  // 2000 + 1000 - 100 + 9000
                                  "4001 -150.00",    // the ramp
                                  "4009 50.00",      // Acme's discount
                                  "5000 1050.00",    // 800 + 250
                                  "7100 3600.00",    // 12 x 300
                                  "7104 300.00",     // 6 x 50
                                  "7200 200.00",     // 2 x 100
                                  "7901 12.00",      // the bank's charge
                                  "8000 240.00",     // 12 x 20
                              }));
    user.press("Print");
    // The debits listed above and the credits both add up to 22350.
    expectPrinted({"1200 Bank Current Account 10168.00", "22350.00 22350.00"});

    // March had costs of 300 + 50 + 100 + 20. The year: 12000 - 1050 - 3600 - 300 - 200 - 12 - 240.
    module("Financials").press("P && L").choose("Month", "12");
    // March had neither sales nor purchases of stock, hence its gross profit of 0.00. The year's
    // is 12000 - 1050 = 10950.
    expectPrinted({"As of March 2027", "Gross Profit 0.00 10950.00", "(470.00) 6598.00"});
    module("Financials").press("Balance").choose("Month", "12");
    // The net assets must equal the opening 7760 and the year's profit of 6598.
    expectPrinted({"Net Assets (470.00) 14358.00", "Profit / Loss Account (470.00) 6598.00"});  // 7760 + 6598
}

void AYear::closeTheYear() {
    // Today is 5 April 2027, beyond the year that is still open, so the invoice is refused until
    // the year has been closed.
    module("Customers").press("Invoice").fill("A/C", "DUNE").gridLine({"4000", "Too soon", "500"}).press("Save");
    user.answer("financial year").press("Abandon");

    closeAll().menu("Period End", "Year End").tick("Clear Audit Trail").tick("Preview").press("OK").closeWindow();
    // The accounts from 4000 upwards are emptied, and their net 6598 now stands in 3200. The
    // others keep their balances.
    EXPECT_EQ(trialBalance(),
              (Texts{"0020 2400.00", "0021 -240.00", "1100 3030.00", "1103 300.00", "1200 10168.00", "1210 1000.00",
                     "2100 -300.00", "2109 -200.00", "2200 -1800.00", "3000 -7760.00", "3200 -6598.00"}));
}

// April brings 500, and costs 300 + 50 + 20; the accrual's last 100 is charged and all its 300 is given back.
void AYear::tradeInTheNextYear() {
    // The customer and amount that were refused before the year end now go through: 500 and 100 of
    // tax.
    module("Customers").press("Invoice").fill("A/C", "DUNE").gridLine({"4000", "Shelves", "500"}).press("Save");

    // What was outstanding or unreconciled has outlived the clearing of the audit trail.
    bank("Customer").fill("A/C", "DUNE").tab().clickCell(0, "Paid").key(VK_F3);
    // The counter invoice was not fully paid, so clearing the trail had to keep it, with 230 still
    // open.
    EXPECT_EQ(user.text("Amount"), "230.00");
    user.press("Save");
    closeMonth("30/04/27");
    // The 230 has been paid, so only the new invoice of 600 is owed.
    EXPECT_EQ(module("Customers").row("DUNE").cell("Balance"), "600.00");
    // Reconciling goes on from the statement balance saved in June, not from the year's opening
    // balance.
    EXPECT_EQ(bank("Reconcile").text("Opening Balance"), "7038.00");
    // With the swap nothing is outstanding any more, June's cheque included, so the statement
    // agrees with the books.
    EXPECT_EQ(user.press("Swap").text("Statement Balance"), "10098.00");  // 10168 + 230 - 300
    user.press("Save");
    // Only the April invoice is found, with tax of 20% on 500.
    EXPECT_EQ(vatReturn("010427", "300627", "1 transactions found").at(4), "100.00");

    module("Financials").press("P && L");
    // 500 - 300 - 50 - 20 - 100 + 300 = 330. It is the first month of the year, so month and year
    // to date are the same.
    expectPrinted({"As of April 2027", "Net Profit 330.00 330.00"});
    module("Financials").press("Balance");
    // 14358 at the year end and 330 since then make 14688. Last year's profit now shows as
    // reserves.
    expectPrinted({"Net Assets 330.00 14688.00", "Reserves 6598.00"});
    module("Financials").press("Prior");
    // 330 is 66% of sales of 500. Last year's April must still be known after the year end.
    expectPrinted({"Net Profit 330.00 66.00 1930.00"});  // last April: 3050 - 800 - 300 - 20
}

}  // namespace
}  // namespace app
