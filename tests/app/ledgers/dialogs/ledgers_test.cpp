/*
 * Drives the ledger windows as a user would, through menus, fields, buttons and message boxes, and
 * checks both what the windows show and what reached the company's files. The fixture adds its
 * customers before the application runs, and a test then calls start() to open it. A chain of
 * calls on user acts on the window that is active at that moment, so tests activate a window by
 * title before turning back to it. What was saved is checked through reload(), while the windows
 * stay open. Some tests change the books behind an open window to see how it copes.
 */
#include "app/res/ids/ledgers.h"
#include "app/ledgers/rules/master_records.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/notices.h"
#include "platform/base/files.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "platform/window/window.h"
#include "support/file_faults.h"
#include "support/journey/journey.h"

using namespace platform;

namespace {

using namespace support;
using namespace records;
using enum TransactionType;
namespace id = app::id;
using Texts = std::vector<std::string>;

// Two of the three names hold "Ltd" and one does not, so a criterion on the name splits them. The
// references stand in the order in which the lists are expected to show them.
class Ledgers : public Journey {
protected:
    Ledgers() {
        company.addCustomer("MILL", "Mill Ltd");
        company.addCustomer("SMITH", "Smith & Son");
        company.addCustomer("WEST", "West Ltd");
    }

    bool enabled(std::string_view caption) { return IsWindowEnabled(user.control(caption)); }
    // Activates the window as well as reading it, so the user's next action lands there. After
    // listed(), press("Criteria") therefore goes to the customer list and not to the record window
    // used before it.
    Texts listed(std::string_view window = "Customers") { return user.activate(window).column("A/C"); }
};

TEST_F(Ledgers, ANarrowedListFollowsAddedChangedAndDeletedAccounts) {
    // FirstValue is the box for the account reference, and the one after it belongs to the name.
    // "$LTD" finds "Mill Ltd" and "West Ltd" whatever the case of the letters.
    start().menu("Options", "Customers").press("Criteria").tick("Name").fill(id::FirstValue + 1, "$LTD").press("OK");
    EXPECT_EQ(listed(), (Texts{"MILL", "WEST"}));

    // The record window stays open, and typing another A/C starts the next record. ABLE does not
    // match and must stay out, NORTH matches and must come in, and MILL must drop out because its
    // new name no longer matches.
    user.press("Record").fill("A/C", "ABLE").fill("Name", "Able").press("Save");
    user.fill("A/C", "NORTH").fill("Name", "North Ltd").press("Save");
    user.fill("A/C", "MILL").fill("Name", "Mill plc").press("Save");
    user.fill("A/C", "SMITH").tab().press("Delete").answer("Delete Record", "Yes");
    EXPECT_EQ(listed(), (Texts{"NORTH", "WEST"}));
    // The criterion is part of the saved company, so it is looked for in the files and not just in
    // the open list.
    EXPECT_EQ(reload().company.criteria.customers.name, "$LTD");

    // Cancelling the criteria lifts the narrowing: ABLE appears and MILL returns under its new
    // name, while the deleted SMITH stays away.
    user.press("Criteria").press("Cancel");
    EXPECT_EQ(listed(), (Texts{"ABLE", "MILL", "NORTH", "WEST"}));
    // No nominal code was typed for ABLE, so 4000 is the default that saving supplied.
    EXPECT_EQ(reload().account(LedgerSide::Customer, "ABLE")->defaultNominal, "4000");
}

// Another copy posts to the account while its record is open and offers Delete: the refusal says why.
TEST_F(Ledgers, ARefusedDeletionSaysWhy) {
    start().menu("Options", "Customers").press("Record").fill("A/C", "SMITH").tab();
    // Checked before the posting is entered: the button was enabled while the account had no
    // transactions, so the refusal below has to come from a check made at the deletion itself.
    ASSERT_TRUE(enabled("Delete"));
    company.enter({SI, "SMITH", "4000", 10});
    user.press("Delete").answer("Delete Record", "Yes");
    EXPECT_EQ(user.boxText(), "Record could not be deleted\nTransactions have been posted to this account.");
    user.answer("posted to this account");
    EXPECT_TRUE(reload().account(LedgerSide::Customer, "SMITH"));
}

TEST_F(Ledgers, ANarrowedListFollowsManyAccountsAddedAtOnce) {
    start().menu("Options", "Customers").press("Criteria").tick("Name").fill(id::FirstValue + 1, "$LTD").press("OK");
    // Saves from inside the running application without using a window, so the list learns of the
    // new accounts from nothing but the single announcement that follows both saves.
    user.run([] {
        // The first element is spelt out as a pair because the type of the list is deduced from
        // it; the second can then be plain braces.
        for (const auto& [reference, name] : {std::pair("NORTH", "North Ltd"), {"ABLE", "Able"}}) {
            CustomerSupplierRecord account{.reference = Code(reference), .name = Name(name)};
            EXPECT_TRUE(saveAccount(app::books(), LedgerSide::Customer, account, {}));
        }
        app::announceChanges();
    });
    // One announcement has to bring in NORTH and still leave out ABLE, which fails the "$LTD"
    // criterion.
    EXPECT_EQ(listed(), (Texts{"MILL", "NORTH", "WEST"}));
}

TEST_F(Ledgers, TheFirstBankChosenReplacesTheDefaultOne) {
    // 1200 is selected when the list opens. The first choice takes its place and the second is
    // added to the first, so Record opens on 1210.
    start().menu("Options", "Bank").select("1210").select("1220");
    EXPECT_FALSE(user.row("1200").selected());
    EXPECT_EQ(user.press("Record").text("N/C"), "1210");
}

TEST_F(Ledgers, TotalsThatWouldMissAnAccountAreNotShown) {
    company.enter({SI, "MILL", "4000", 100});
    start().menu("Options", "Customers");
    const support::DamageOnPurpose damage;
    // Cuts the file to the length of one record although it held three accounts, so the totals
    // cannot be read in full. MILL owes 100, and a balance of 0.00 therefore shows that no figure
    // was given.
    ASSERT_TRUE(platform::File(company[app::DataFile::Sales].path, platform::Access::Update)
                    .resize(sizeof(CustomerSupplierRecord)));
    user.press("Activity").answer("SALES.DTA");
    EXPECT_EQ(user.text(id::Balance), "0.00");
}

TEST_F(Ledgers, CriteriaCanBeSavedAndFetchedAgain) {
    const std::string file = company.folder() + "/CRITERIA/LATE.slc";
    start().menu("Options", "Customers").press("Criteria").tick("Account Ref").fill(id::FirstValue, "N");
    // A press moves the comparison one step on, from = through != and < to >, so three presses ask
    // for references above "N".
    user.press(id::FirstComparison).press(id::FirstComparison).press(id::FirstComparison);
    user.press("Save").chooseFile(file).press("Clear");
    // Clear has to put back "=" first; otherwise the ">" seen after Open could be left over from
    // before and would not prove that the file was read.
    EXPECT_EQ(user.text(id::FirstComparison), "=");
    user.press("Open").chooseFile(file);
    EXPECT_EQ(user.text(id::FirstComparison), ">");
    user.press("OK");
    EXPECT_EQ(listed(), (Texts{"SMITH", "WEST"}));
}

TEST_F(Ledgers, AKeyTypedOverARecordNeverSavesThatRecordUnderIt) {
    company.enter({SI, "MILL", "4000", 100});
    // Alt+S saves while the focus is still in A/C, with no tab() to leave the field first. MILL's
    // details were on show when the key changed, and they must neither stay there nor be stored
    // under MILL2.
    start().menu("Options", "Customers").select("MILL").press("Record").fill("A/C", "MILL2").key('S', kAlt);
    EXPECT_EQ(user.text("Name"), "");
    EXPECT_FALSE(reload().account(LedgerSide::Customer, "MILL2"));
}

TEST_F(Ledgers, TheRecordWindowStepsThroughTheSelectionAndKeepsRefusedEdits) {
    // Swap turns the selection round: SMITH is dropped, MILL and WEST are taken, and the record
    // window opens on the first of them.
    start().menu("Options", "Customers").select("SMITH").press("Swap").press("Record");
    EXPECT_EQ(user.text("A/C"), "MILL");
    user.fill("Discount", "100").tab().answer("Discount may not exceed 99.99").fill("Contact", "Ann");

    // Holding the sales file open makes the save below fail. It has to be closed before the second
    // Next, which expects the same save to succeed.
    ASSERT_TRUE(FILEOPEN(company[app::DataFile::Sales], recfile::OpenMode::ReadWrite));
    user.press("Next").answer("Do you wish to save it?", "Yes").answer("The record has not been saved");
    // After a failed save the window stays on MILL with the typed contact, so nothing has to be
    // entered again.
    EXPECT_EQ(user.text("Contact"), "Ann");
    FILECLOSE(company[app::DataFile::Sales]);

    user.press("Next").answer("Do you wish to save it?", "Yes");
    EXPECT_EQ(user.text("A/C"), "WEST");
    // From WEST, the last of the two selected accounts, Next goes round to MILL, where "Ann" now
    // comes from the saved record.
    EXPECT_EQ(user.press("Next").text("Contact"), "Ann");
    // Next steps through the selection of the list, so it is disabled once the list has been
    // closed.
    user.activate("Customers").press("Close").activate("Customer Record");
    EXPECT_FALSE(enabled("Next"));
}

TEST_F(Ledgers, AFinderStartsAtTheNearestKeyAndCanAddAnAccount) {
    // ZZZ lies beyond the last reference, so the finder settles on WEST. NEW falls between MILL
    // and SMITH and settles on SMITH, the next one up.
    start().menu("Options", "Customers").press("Credit").fill("A/C", "ZZZ").tab();
    EXPECT_TRUE(user.row("WEST").selected());
    user.press("Cancel").fill("A/C", "NEW").tab();
    EXPECT_TRUE(user.row("SMITH").selected());

    user.press("New");
    EXPECT_TRUE(user.shows("*** New Account ***"));
    // A control account is refused by both routes, typed in full and picked in the finder that the
    // incomplete code "110" brings up. The second refusal also empties the field.
    user.fill("Nominal Code", "1200").tab().answer("Control Account selection not permitted");
    user.fill("Nominal Code", "110").tab().select("1100").press("OK").answer("Control Account selection not permitted");
    EXPECT_EQ(user.text("Nominal Code"), "");
    // Save stores the account and OK then chooses it, which carries its reference and name back to
    // the credit window.
    user.fill("Name", "Newcomer").press("Save").press("OK");
    EXPECT_EQ(user.text("A/C"), "NEW");
    EXPECT_TRUE(user.shows("Newcomer"));
    EXPECT_EQ(listed(), (Texts{"MILL", "NEW", "SMITH", "WEST"}));
}

TEST_F(Ledgers, AMemoOpensInTheEditor) {
    Texts command;
    // Takes the place of starting a program: it notes the command and reports success, so no
    // editor opens during the test.
    platform::desktopSeam().run = [&](const Texts& arguments) {
        command = arguments;
        return platform::kExecStarted;
    };
    start().menu("Options", "Customers").press("Record").fill("A/C", "A/B C").tab().press("Memo");
    // Put back before the first ASSERT, which may leave the test early. The replacement refers to
    // the local command and must not outlive it.
    platform::desktopSeam() = {};
    ASSERT_FALSE(command.empty());
    // A slash cannot be part of a file name, so it is written as %2F, while the space stays as it
    // is. The file must exist by the time the editor is asked for.
    EXPECT_EQ(command.back(), company.folder() + "/MEMO/A%2FB C.SLM");
    EXPECT_TRUE(platform::fileExists(command.back()));
}

TEST_F(Ledgers, ABlankNominalAccountCanBecomeABank) {
    // Both lists are opened first, so the one change has to show in each of them.
    start().menu("Options", "Nominal Ledger").menu("Options", "Bank").press("Record");
    user.fill("N/C", "12").tab().answer("a least four digits");
    user.fill("N/C", "1102").tab().answer("convert it to a bank account", "Yes").fill("Name", "Savings").press("Save");
    EXPECT_EQ(user.activate("Bank Accounts").column("N/C"), (Texts{"1102", "1200", "1210", "1220"}));
    EXPECT_EQ(user.activate("Nominal Ledger").rows().size(), 137u);

    // Finds the account by its new name in the nominal list, then deletes it there; the bank list
    // must lose it too.
    user.select("Savings").press("Record").press("Delete").answer("Delete Record", "Yes");
    EXPECT_EQ(user.activate("Bank Accounts").column("N/C"), (Texts{"1200", "1210", "1220"}));
}

TEST_F(Ledgers, AYearsBudgetIsSharedOutOverItsMonths) {
    constexpr int kYear = id::BudgetTotal, kMarch = id::FirstBudget + 2;
    start().menu("Options", "Nominal Ledger").select("7100").press("Record").fill(kYear, "1000").tab();
    // 1000 / 12 is 83.33 to the penny. Twelve of those make 999.96, yet the year keeps the 1000.00
    // that was typed until a month is changed; then it is added up again: 11 x 83.33 + 90 =
    // 1006.63.
    EXPECT_EQ(user.text(kMarch), "83.33");
    EXPECT_EQ(user.text(kYear), "1000.00");
    EXPECT_EQ(user.fill(kMarch, "90").tab().text(kYear), "1006.63");
    user.press("Save");
    // Months count from 0, so index 2 is the third month.
    EXPECT_EQ(pence(reload().nominal("7100")->budgets[2]), 9000);
}

TEST_F(Ledgers, EnquiriesShowBalancesHistoriesAndTheTrialBalance) {
    company.enter({.type = SI, .account = "WEST", .nominal = "4000", .net = 100, .tax = 20, .reference = "I1"});
    company.enter({SA, "WEST", "1200", 50});
    start().menu("Options", "Customers").press("Activity");
    // The invoice comes to 120 with its tax, and the 50 on account brings the balance down to 70.
    EXPECT_EQ(user.text(id::Balance), "70.00");
    user.open("WEST");
    EXPECT_EQ(user.rows(), (Texts{"1|SI|26/12/26|I1||120.00|*||120.00", "2|SA|26/12/26|||50.00|*|50.00"}));
    EXPECT_EQ(user.text("Received"), "50.00");
    EXPECT_EQ(user.choose("Account", "MILL").rows(), Texts{"****** No Transactions ******"});

    // Counts the files in the company's REPORTS folder. The aged balances keep one there while
    // they are in use, and closing the balances window has to remove it.
    const auto workFiles = [&] { return platform::listFolder(company.folder() + "/REPORTS").value().size(); };
    user.activate("Customer Balances").press("Aged");
    EXPECT_EQ(workFiles(), 1U);
    user.activate("Customer Balances").press("Close");
    EXPECT_EQ(workFiles(), 0U);

    user.menu("Options", "Nominal Ledger").select("1100").press("Activity").press("History");
    EXPECT_EQ(user.rows(), (Texts{"1|SI|26/12/26|I1||120.00", "2|SA|26/12/26||||50.00"}));
    user.menu("Options", "Financials").press("Trial");
    EXPECT_EQ(user.column("N/C"), (Texts{"1100", "1200", "2200", "4000"}));
    // The credits are 100 of sales on 4000 and 20 of tax on 2200. They match the debits of 70 on
    // 1100 and 50 on 1200.
    EXPECT_EQ(user.text(id::Credit), "120.00");
}

TEST_F(Ledgers, TheFinancialYearCanBeSetUntilSomethingIsPosted) {
    start().menu("Defaults", "Financial Year");
    EXPECT_EQ(user.text("Year"), "2026");
    user.choose("First Month", "April").fill("Year", "1979").press("OK").answer("between 1980 and 2058");
    user.fill("Year", "2028").press("OK");
    // Months are stored from 0, so April is 3, and years from 1900, so 2028 is 128. The reload()
    // here comes before the check of company.company.
    EXPECT_EQ(reload().company.firstMonth, 3);
    EXPECT_EQ(company.company.startYear, 128);

    // One posted receipt is enough to fix the year, which the disabled field then shows.
    user.menu("Options", "Cash").press("Receipts").gridLine({"4900", "", "5"}).press("Save");
    user.menu("Defaults", "Financial Year");
    EXPECT_FALSE(enabled("Year"));
}

}  // namespace
