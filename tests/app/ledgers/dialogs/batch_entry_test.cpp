/*
 * Drives batch entry windows for invoices, bank items, cash, journals and opening balances through
 * a scripted user, and checks the totals on screen, the other open windows and the audit trail
 * read back through reload(). Two helpers serve single tests: one holds a data file open from a
 * second process, the other counts refills by standing in front of window procedures. The last
 * fixture builds on the batch one to ask which colours a field is given. Posting numbers start at
 * 1, so the entries made during setup decide which number a test looks up.
 */
#include <map>

#include "app/res/ids/batches.h"
#include "platform/base/files.h"
#include "platform/controls/stock.h"
#include "platform/draw/colours.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/window.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"

using namespace records;

namespace {

using namespace support;
using enum records::TransactionType;
using Texts = std::vector<std::string>;

// Another program, which opens a data file for writing and keeps it open until this one lets it go.
class AnotherProgramHolding {
public:
    // Returns after the other program has tried to open the file and reported the result in one
    // byte, so the file is already held when the test goes on. A failed open is reported as 0 and
    // fails the check here instead of leaving the test waiting.
    explicit AnotherProgramHolding(recfile::FileControlBlock& file) {
        EXPECT_EQ(pipe(holding_), 0);
        EXPECT_EQ(pipe(letGo_), 0);
        program_.emplace([&] {
            // The other program has its own copy of this writing end. While that stayed open, its
            // read below would never see the end of the pipe, and the destructor would wait for
            // ever.
            close(letGo_[1]);
            const char held = FILEOPEN(file, recfile::OpenMode::ReadWrite) ? 1 : 0;
            char waited = 0;
            // Read gives 0 at the end of the pipe, which is the signal to finish. The program
            // succeeds only if it reported, was let go in this way and had really opened the file.
            return write(holding_[1], &held, 1) == 1 && read(letGo_[0], &waited, 1) == 0 && held;
        });
        char held = 0;
        EXPECT_EQ(read(holding_[0], &held, 1), 1);
        EXPECT_TRUE(held);
    }
    // The order matters: the writing end is closed first, as waiting before that would never end.
    // Once the wait is over the other program is gone and the file is free for the next save.
    ~AnotherProgramHolding() {
        close(letGo_[1]);  // the other program reads the end of the pipe, and ends
        EXPECT_EQ(program_->wait(), Process::End::Succeeded);
        for (const int end : {holding_[0], holding_[1], letGo_[0]}) close(end);
    }
    // A copy would close the same pipe ends a second time.
    AnotherProgramHolding(const AnotherProgramHolding&) = delete;
    AnotherProgramHolding& operator=(const AnotherProgramHolding&) = delete;

private:
    int holding_[2]{};
    int letGo_[2]{};
    // Optional so that the program starts in the constructor's body, after both pipes exist.
    std::optional<Process> program_;
};

// Counts, for each window it watches, how often that window fills its list afresh.
class RefillCounter {
public:
    // The table is static and outlives a test, so windows left from an earlier one are cleared
    // here.
    RefillCounter() { watched().clear(); }

    // Puts counting() in front of the window's own procedure, which is kept because the messages
    // still have to reach it.
    void watch(std::string_view title, HWND window) {
        watched()[window] = {SubclassWindow(window, counting), 0};
        windows_[std::string(title)] = window;
    }
    // Throws std::out_of_range for a title that was not passed to watch().
    int of(const std::string& title) const { return watched().at(windows_.at(title)).refills; }

private:
    struct Watched {
        platform::WNDPROC procedure = nullptr;
        int refills = 0;
    };
    // Static because a window procedure is a plain function and gets no RefillCounter to work on;
    // the window handle is the key to its count.
    static std::map<HWND, Watched>& watched() {
        static std::map<HWND, Watched> windows;
        return windows;
    }
    // Adds 1 when the comparison holds and 0 otherwise, then passes the message on, so the window
    // behaves as before. The whole id is compared, so a command with a notification code in its
    // high word is not counted.
    static platform::LRESULT counting(HWND window, platform::UINT message, platform::WPARAM id, platform::LPARAM more) {
        Watched& seen = watched().at(window);
        seen.refills += message == platform::WM_COMMAND && id == app::id::Refill;
        return seen.procedure(window, message, id, more);
    }

    std::map<std::string, HWND> windows_;
};

class BatchEntry : public Journey {
protected:
    BatchEntry() { company.addCustomer("ACME", "Acme Ltd"); }

    // Selecting ACME in the list first means that the invoice opens with the account filled in.
    Operator& invoiceAcme() { return start().menu("Options", "Customers").select("ACME").press("Invoice"); }
    Texts totals() {
        return {user.text(app::id::NetTotal), user.text(app::id::TaxTotal), user.text(app::id::GrossTotal)};
    }
    bool enabled(std::string_view caption) { return IsWindowEnabled(user.control(caption)); }
    // The parent is watched, and not the list itself, since it is the window that receives the
    // refill command.
    HWND listWindow() { return GetParent(user.control(app::id::List)); }

    RefillCounter refills;
};

TEST_F(BatchEntry, AnInvoiceReachesEveryOpenWindow) {
    start().menu("Options", "Nominal Ledger").menu("Options", "Customers").press("Record");
    // NEWCO is created while the customer list is already open, so the list must take in the new
    // account before it can be selected.
    user.fill("A/C", "NEWCO").fill("Name", "New Company").press("Save").press("Close");
    user.activate("Customers").select("NEWCO").press("Activity").press("Aged");

    // The date is a month back, which is what puts the debt under 30 Days in the aged analysis.
    user.activate("Customers").press("Invoice").fill("Date", "011126");
    user.gridLine({"4000", "Goods", "100"}).gridLine({"4001", "Books", "50", "T0"});
    // The first line has 20.00 of tax at the default code and the T0 line has none, so the gross
    // is 100 + 50 + 20.
    EXPECT_EQ(totals(), (Texts{"150.00", "20.00", "170.00"}));
    user.press("Save");
    EXPECT_EQ(user.gridLines(), Texts{});
    EXPECT_EQ(user.text("A/C"), "");
    EXPECT_FALSE(enabled("Save"));

    EXPECT_EQ(user.activate("Customers").row("NEWCO").cell("Balance"), "170.00");
    EXPECT_EQ(user.activate("Customer Aged Analysis").row("NEWCO").cell("30 Days"), "170.00");
    EXPECT_EQ(user.activate("Nominal Ledger").row("1100").cell("Debit"), "170.00");
    EXPECT_EQ(user.row("2200").cell("Credit"), "20.00");
    EXPECT_EQ(reload().auditTrail(), (Texts{"SI NEWCO 4000 100.00 20.00", "SI NEWCO 4001 50.00"}));
    EXPECT_TRUE(booksAreSound(company));
}

TEST_F(BatchEntry, AnOpenRecordTakesTheNewBalanceAndKeepsItsEdits) {
    start().menu("Options", "Customers").press("Record").fill("A/C", "ACME").tab().fill("Contact", "Ann");
    user.activate("Customers").select("ACME").press("Invoice").gridLine({"4000", "", "100"}).press("Save");

    user.activate("Customer Record");
    EXPECT_EQ(user.text("Balance"), "120.00");
    EXPECT_EQ(user.text("This Year"), "100.00");
    EXPECT_EQ(user.text("Contact"), "Ann");
    user.press("Save");  // a posting is no change of another user's, so nothing is asked
    // Read back to show that both changes survive: the record's save keeps the contact and does
    // not overwrite the posted balance with the one it was opened with.
    const auto saved = reload().account(records::LedgerSide::Customer, "ACME");
    EXPECT_EQ(saved->contact, "Ann");
    EXPECT_EQ(pence(saved->balance), 12000);
    EXPECT_EQ(pence(saved->turnoverYear), 10000);
    EXPECT_TRUE(booksAreSound(company));
}

TEST_F(BatchEntry, TotalsFollowTheLinesAndAGrossIsSplit) {
    invoiceAcme().gridLine({"4000", "", "100"}).gridLine({"4000", "", "12.5"});
    EXPECT_EQ(totals(), (Texts{"112.50", "22.50", "135.00"}));
    user.clickCell(0, "Net").key(platform::VK_F6);
    EXPECT_EQ(totals(), (Texts{"12.50", "2.50", "15.00"}));
    user.escape().answer("Are you sure you wish to Exit", "No");

    // 9.99 / 1.2 is 8.325. Net becomes 8.32 and tax 1.67, so the two still add up to exactly 9.99.
    user.fillCell(0, "Net", "9.99").press("Calculate Net");
    EXPECT_EQ(totals(), (Texts{"8.32", "1.67", "9.99"}));
    // A tax typed by hand is kept and not worked out again from the net.
    user.fillCell(0, "Tax", "1.50").tab().press("Save");
    EXPECT_EQ(reload().auditTrail(), Texts{"SI ACME 4000 8.32 1.50"});
}

TEST_F(BatchEntry, CodesAreCheckedAndFoundAsTheyAreTyped) {
    start().menu("Options", "Customers").press("Invoice");
    EXPECT_EQ(user.text("A/C"), "");
    user.gridLine({"1100"}).answer("Entry to Control Account not permitted");
    // F4 opens the list of accounts at 49, and OK takes 4900. T01 is accepted and shown as T1.
    user.type("49").key(platform::VK_F4).press("OK").type("Fees\t10\tT01\t");
    EXPECT_EQ(user.cell(0, "N/C"), "4900");
    EXPECT_EQ(user.cell(0, "T/C"), "T1");
    user.fillCell(0, "T/C", "T0").tab().press("Save").answer("Account not entered");

    user.type("AC\t").press("OK").fill("Date", "010127").press("Save").answer("outside the current financial year");
    user.fill("Date", "311226").press("Dept").choose("Department", "2").press("OK").press("Save");
    EXPECT_EQ(reload().auditTrail(), Texts{"SI ACME 4900 10.00"});
    EXPECT_EQ(company.posting(1)->department, 2);
}

TEST_F(BatchEntry, CanBeDoneWithTheKeyboardAlone) {
    start().menu("Options", "Customers").key('I', kAlt);
    // The lower-case code finds ACME and the lone 5 is completed to 05/12/26. No tab follows the
    // last 10, so Alt+S must take in a cell that is still being edited.
    user.type("acme\t5\tI7\t4000\tGoods\t100\t\t\t4001\t\t10").key('S', kAlt);
    // No date is typed for the second batch; the one from the first is kept, as the check of
    // posting 3 shows. Alt+L splits 12.00 into 10.00 and 2.00.
    user.type("ACME\t\t\t4002\t\t12").key('L', kAlt).key('S', kAlt).escape();
    EXPECT_EQ(user.title(), "Customers");
    EXPECT_EQ(reload().auditTrail(),
              (Texts{"SI ACME 4000 100.00 20.00", "SI ACME 4001 10.00 2.00", "SI ACME 4002 10.00 2.00"}));
    EXPECT_EQ(company.posting(3)->date, day("05/12/26"));
}

TEST_F(BatchEntry, SaveNeverPostsWhatTheWindowDoesNotShow) {
    start().menu("Options", "Bank").press("Receipts").fill("Amount", "120").gridLine({"4900", "", "100"});
    // The 50 is still in the cell when Alt+S arrives. The line then comes to 60.00 against an
    // amount of 120.00, so nothing may be posted from the older figures.
    user.fillCell(0, "Net", "50").key('S', kAlt);
    // T00 is again an unfinished cell: without tax the line comes to 100.00 and no longer matches
    // the 120.00.
    user.fillCell(0, "Net", "100").tab().type("T00").key('S', kAlt);
    user.fillCell(0, "T/C", "T1").fill("Date", "999999").key('S', kAlt).answer("Date Incorrect");
    EXPECT_EQ(reload().auditTrail(), Texts{});

    user.fill("Date", "1").gridLine({"4901", "", "7"}).fillCell(1, "N/C", "1100").tab().answer("not permitted");
    user.fill("Reference", "R");
    EXPECT_EQ(user.text("Total"), "120.00");
}

TEST_F(BatchEntry, ABatchOfAHundredLinesRefillsEachOpenListOnce) {
    constexpr int kLines = 100;
    // Takes whichever list is in front, so call it straight after opening the window that the
    // title names.
    const auto watch = [&](std::string_view title) { refills.watch(title, listWindow()); };
    start().menu("Options", "Financials").press("Trial");
    watch("Trial Balance");
    user.menu("Options", "Nominal Ledger");
    watch("Nominal Ledger");
    user.menu("Options", "Customers").select("ACME");
    watch("Customers");
    user.press("Activity");
    watch("Customer Balances");
    user.press("Aged");
    watch("Customer Aged Analysis");
    user.activate("Customer Balances").open("ACME");
    watch("Customer Transaction History");

    user.activate("Customers").press("Invoice").gridLine({"4000", "", "1"});
    std::string lines;
    // Starts at 1 because the first line is already in the grid. Five tabs carry the cursor across
    // the row to the start of the next one.
    for (int line = 1; line < kLines; ++line) lines += "4000\t\t1\t\t\t";
    user.type(lines).press("Save");

    for (const char* title :
         {"Trial Balance", "Customer Balances", "Customer Aged Analysis", "Customer Transaction History"})
        EXPECT_EQ(refills.of(title), 1) << title;
    // The ledgers' own lists follow each account that moved, row by row.
    for (const char* title : {"Nominal Ledger", "Customers"}) EXPECT_EQ(refills.of(title), 0) << title;
    // A hundred lines of 1.00 with 0.20 of tax each make 120.00.
    EXPECT_EQ(user.activate("Customers").row("ACME").cell("Balance"), "120.00");
    EXPECT_EQ(user.activate("Nominal Ledger").row("4000").cell("Credit"), "100.00");
    EXPECT_EQ(user.activate("Trial Balance").row("1100").cell("Debit"), "120.00");
    EXPECT_EQ(reload().auditTrail().size(), std::size_t{kLines});
}

TEST_F(BatchEntry, ACreditLimitIsWarnedOf) {
    auto account = *company.account(records::LedgerSide::Customer, "ACME");
    account.creditLimit = 100;
    ASSERT_TRUE(SAVERECORD(company.files, records::LedgerType::Customers, "ACME", account));

    // No keeps the batch in the window, so the second Save can still post it. The gross of 120.00
    // is what exceeds the limit of 100.00.
    invoiceAcme().gridLine({"4000", "", "100"}).press("Save").answer("over their credit limit", "No");
    user.press("Save").answer("over their credit limit", "Yes");
    user.type("ACME\t").answer("Credit limit 100.00 - balance 120.00");
    EXPECT_EQ(reload().customerPence("ACME"), 12000);
}

TEST_F(BatchEntry, NothingIsPostedWhileAnotherProgramHoldsTheBooks) {
    invoiceAcme().gridLine({"4000", "", "100"});
    // Compared with the folder after the refused save, to show that the attempt changed nothing in
    // the files.
    const auto before = contentsOf(company.folder());
    {
        const AnotherProgramHolding postings(company[app::DataFile::Postings]);
        user.press("Save").answer("Could not post at this time.\nPlease try again.");
        EXPECT_TRUE(hasContents(company.folder(), before));
        EXPECT_EQ(user.gridLines(), Texts{"4000|Sales Type A||100.00|T1|20.00"});
    }
    user.press("Save");
    EXPECT_EQ(reload().auditTrail(), Texts{"SI ACME 4000 100.00 20.00"});
    EXPECT_EQ(user.gridLines(), Texts{});
}

TEST_F(BatchEntry, AfterAFailurePartWayOnlyTheRestIsPostedAgain) {
    // Only the second line has tax, and for now there is no account to take it.
    const records::RecordNo taxAccount = company.control.slot(records::ControlSlot::SalesTax);
    company.control.slot(records::ControlSlot::SalesTax) = 9999;
    {
        const support::DamageOnPurpose damage;
        ASSERT_TRUE(company.saveControl());
    }
    // The T0 line needs no tax account and is posted; the next one fails. The first must then
    // leave the grid, or saving again would post it twice.
    invoiceAcme().gridLine({"4000", "One", "50", "T0"}).gridLine({"4001", "Two", "100"});
    user.press("Save").answer("Transaction posting failed.");
    EXPECT_EQ(user.gridLines(), Texts{"4001|Sales Type B|Two|100.00|T1|20.00"});
    EXPECT_EQ(totals(), (Texts{"100.00", "20.00", "120.00"}));

    company.control.slot(records::ControlSlot::SalesTax) = taxAccount;
    {
        const support::DamageOnPurpose mended;
        ASSERT_TRUE(company.saveControl());
    }
    user.press("Save");
    EXPECT_EQ(reload().auditTrail(), (Texts{"SI ACME 4000 50.00", "SI ACME 4001 100.00 20.00"}));
}

TEST_F(BatchEntry, ABankItemMustAddUpToItsAmount) {
    company.journal("1200", "3000", 1000);
    start().menu("Options", "Bank").press("Payment").fill("Cheque No.", "100234").fill("Amount", "250");
    // The line comes to 120.00 with tax and the amount is 250.00, so Save stays disabled. The
    // balance shown uses the amount: 1000 - 250 = 750.00.
    user.gridLine({"7100", "Rent", "100"});
    EXPECT_FALSE(enabled("Save"));
    EXPECT_EQ(user.text("Bank balance afterwards"), "750.00");

    // Once emptied, Amount follows the lines: 120.00 now, and 108.00 when Net becomes 90, which
    // gives the 892.00 below.
    user.fill("Amount", "").tab();
    EXPECT_EQ(user.text("Amount"), "120.00");
    ASSERT_TRUE(FILEOPEN(company[app::DataFile::Postings], recfile::OpenMode::ReadWrite));
    user.press("Save").answer("Please try again");
    FILECLOSE(company[app::DataFile::Postings]);
    user.fillCell(0, "Net", "90").tab();
    EXPECT_EQ(user.text("Bank balance afterwards"), "892.00");
    user.fillCell(0, "Net", "100").tab().press("Save").press("Close");
    user.activate("Bank Accounts").press("Receipts").gridLine({"4900", "", "20", "T9"}).press("Save");
    EXPECT_EQ(user.text("Bank balance afterwards"), "900.00");
    EXPECT_EQ(user.activate("Bank Accounts").row("1200").cell("Balance"), "900.00");
    // The opening journal took postings 1 and 2, so the payment is number 3.
    EXPECT_EQ(reload().posting(3)->reference, "100234");
    user.press("Clear").press("Payment").answer("You must select a bank");
}

TEST_F(BatchEntry, CashAndJournals) {
    start().menu("Options", "Cash").press("Payments").gridLine({"7501", "Stamps", "5", "T9"}).press("Save");
    user.menu("Options", "Nominal Ledger").press("Journals");
    // A line holds a debit or a credit. Entering the debit removes the credit of 40.00, and the
    // line is posted as JD.
    user.gridLine({"7200", "", "", "", "40"}).fillCell(0, "Debit", "40").tab();
    EXPECT_FALSE(enabled("Save"));
    // The 7201 line has no amount and leaves no posting.
    user.gridLine({"7201"}).gridLine({"2101", "", "", "", "40"}).press("Save");
    EXPECT_EQ(reload().auditTrail(), (Texts{"CP 7501 5.00", "JD 7200 40.00", "JC 2101 40.00"}));
    EXPECT_TRUE(booksAreSound(company));
}

TEST_F(BatchEntry, OpeningBalancesGoAgainstSuspense) {
    start().menu("Options", "Nominal Ledger").select("3000").press("Record").press("O/Bal");
    // The credit replaces the debit of 1.00 typed before it, and the opposite side goes to 9998.
    user.fill("Debit", "1").fill("Credit", "500").press("Save");
    EXPECT_EQ(user.text("Balance"), "500.00 CR");

    user.menu("Options", "Suppliers").press("Record").fill("A/C", "BOLT").tab().press("O/Bal");
    user.answer("must be saved", "Yes").gridLine({"I1", "010625", "100"}).gridLine({"C1", "", "", "30"}).press("Save");
    EXPECT_EQ(user.text("Balance"), "70.00");
    EXPECT_FALSE(enabled("Delete"));
    EXPECT_EQ(reload().auditTrail(),
              (Texts{"JC 3000 500.00", "JD 9998 500.00", "PI BOLT 9998 100.00", "PC BOLT 9998 30.00"}));
    // The reference is six characters wide, so the text is filled up with a space.
    EXPECT_EQ(company.posting(2)->reference.view(), "O/BAL ");
}

}  // namespace

// What a field is told to draw itself in when it asks its dialog: the text colour, and the background, which is none
// when the dialog leaves the field to the desktop's colours.
struct FieldColours {
    QColor text;
    std::optional<QColor> background;
    bool operator==(const FieldColours&) const = default;
};

class BatchColours : public BatchEntry {
protected:
    FieldColours colours(int id) {
        const platform::core::ControlColours asked =
            platform::core::askColours(user.control(id), platform::CTLCOLOR_EDIT);
        return {asked.text, asked.background};
    }
    // Nothing here turns the setting back, so a test must check the program's own colours before
    // calling this.
    void useDesktopColours() {
        user.menu("Defaults", "Company Preferences")
            .fill("Name", "Acme")
            .press("Defaults")
            .tick("Use 3D Effect", false);
        user.tick("Use Default Windows Colours").press("OK").press("Save");
    }
    // A failed ASSERT ends this function and not the test that called it. GALLERY_FOLDER has to be
    // a string literal, as it is joined to the next one at compile time.
    void photograph(const std::string& name) {
        ASSERT_TRUE(platform::makeFolders(GALLERY_FOLDER));
        user.screenshot(GALLERY_FOLDER "/batch-colours-" + name + ".png", user.front());
    }
};

TEST_F(BatchColours, TheChequeIsColouredAlwaysAndCustomerDocumentsInTheirInk) {
    company.journal("1200", "3000", 1000);
    const QColor black(0, 0, 0), white(255, 255, 255), blue(0, 0, 255), red(255, 0, 0);
    const QColor windowText = platform::toQColor(platform::GetSysColor(platform::COLOR_WINDOWTEXT));
    start();
    // The program's own colours come first, because the desktop's stay on once chosen.
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "with the desktop's colours" : "with the program's colours");
        const std::string look = desktop ? "-desktop" : "-own";
        if (desktop) useDesktopColours();

        user.menu("Options", "Bank").press("Payment").fill("Cheque No.", "100234").fill("Amount", "250");
        photograph("payment" + look);
        for (const int onTheCheque : {app::id::Date, app::id::Amount, app::id::ChequeNumber})
            EXPECT_EQ(colours(onTheCheque), (FieldColours{black, white})) << onTheCheque;
        EXPECT_EQ(colours(app::id::Department).background.has_value(), !desktop);
        // The half-filled payment makes escape ask first. The list is closed too, so that the
        // second round opens its windows afresh.
        user.escape().answer("Are you sure you wish to Exit", "Yes").activate("Bank Accounts").press("Close");

        user.menu("Options", "Customers").select("ACME").press("Invoice").gridLine({"4000", "Goods", "100"});
        photograph("invoice" + look);
        EXPECT_EQ(colours(app::id::Reference), desktop ? (FieldColours{windowText, {}}) : (FieldColours{blue, white}));
        user.escape().answer("Are you sure you wish to Exit", "Yes").activate("Customers").press("Credit");
        photograph("credit" + look);
        EXPECT_EQ(colours(app::id::Reference).text, desktop ? windowText : red);
        user.press("Close").activate("Customers").press("Close");

        user.menu("Options", "Suppliers").press("Invoice");
        EXPECT_EQ(colours(app::id::Reference).text, desktop ? windowText : black);
        user.press("Close").activate("Suppliers").press("Close");
    }
}
