// Work that the windows must not throw away, and lists that must follow the books as the user chose: Esc or a click on
// a heading losing work, choices not kept, a list that falls behind, and a focus left where Enter does the wrong thing.
#include <stdexcept>

#include "app/res/ids/common.h"
#include "app/res/ids/company.h"
#include "app/res/ids/ledgers.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/rights.h"
#include "app/shell/rules/users.h"
#include "dentry/list/list_view.h"
#include "platform/controls/button.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using WorkAndLists = support::Journey;
using Texts = std::vector<std::string>;

constexpr std::string_view kAskToExit = "Are you sure you wish to Exit";

struct WindowWithWork {
    const char* window;
    std::function<void(support::Operator&)> open;
    std::function<void(support::Operator&)> work;
    // Back to the frame, once the window has closed.
    std::function<void(support::Operator&)> leave = [](auto& user) { user.menu("Window", "Close All"); };
};

// Esc with no work just closes the window. With work it asks, No keeps the window and the work, and Yes closes it.
void expectEscToAskOnlyOverWork(support::Operator& user, const WindowWithWork& c) {
    SCOPED_TRACE(c.window);
    c.open(user);
    ASSERT_TRUE(user.title().starts_with(c.window)) << user.title();
    user.escape();
    EXPECT_FALSE(user.title().starts_with(c.window));
    c.leave(user);

    c.open(user);
    c.work(user);
    user.escape().answer(kAskToExit, "No");
    EXPECT_TRUE(user.title().starts_with(c.window)) << user.title();
    user.escape().answer(kAskToExit, "Yes");
    EXPECT_FALSE(user.title().starts_with(c.window));
    c.leave(user);
}

// Esc asks wherever there is unsaved work, and nothing of it is stored.
TEST_F(WorkAndLists, EscAsksWhereverThereIsUnsavedWork) {
    company.enter(
        {.type = TransactionType::BP, .account = "1200", .nominal = "7100", .net = 10, .tax = 2, .reference = "CHQ0"});
    const WindowWithWork cases[] = {
        {"Company Preferences", [](auto& user) { user.menu("Defaults", "Company Preferences"); },
         [](auto& user) { user.fill("Name", "Typed Ltd"); }},
        {"Company Preferences", [](auto& user) { user.menu("Defaults", "Company Preferences"); },
         [](auto& user) { user.press("Defaults").fill("Address lines", "Street").press("OK"); }},
        {"Bank Reconciliation", [](auto& user) { user.menu("Options", "Bank").press("Reconcile"); },
         [](auto& user) { user.select("CHQ0"); }},
        {"VAT Code Setup", [](auto& user) { user.menu("Defaults", "Tax Codes"); },
         [](auto& user) { user.open("2").fill("Rate", "5").press("OK"); }},
        {"Update Defaults", [](auto& user) { user.menu("Defaults", "Update Defaults"); },
         [](auto& user) { user.press(id::FirstOption + 4); }},
        {"Control Accounts", [](auto& user) { user.menu("Defaults", "Control Accounts"); },
         [](auto& user) { user.fill("Suspense", "9999"); }},
        {"Report Defaults", [](auto& user) { user.menu("Defaults", "Report Defaults"); },
         [](auto& user) { user.tick("Print Graphics on Reports", !user.ticked("Print Graphics on Reports")); }},
        {"Prepayments", [](auto& user) { user.menu("Options", "Nominal Ledger").press("Prepay"); },
         [](auto& user) {
             user.gridLine({"7100", "Rent", "90", "3"});
         }},
        {"Accruals", [](auto& user) { user.menu("Options", "Nominal Ledger").press("Accruals"); },
         [](auto& user) {
             user.gridLine({"7100", "Rent", "90", "3"});
         }},
        {"Recurring", [](auto& user) { user.menu("Options", "Bank").press("Recurring"); },
         [](auto& user) {
             user.gridLine({"BP", "7100", "1200", "SO1", "Rent", "011226", "100"});
         }},
        {"Depreciation", [](auto& user) { user.menu("Options", "Nominal Ledger").press("Deprec"); },
         [](auto& user) {
             user.gridLine({"0021", "Panel saw", "S", "2400", "10"});
         }},
        {"Opening Balance",
         [](auto& user) { user.menu("Options", "Nominal Ledger").select("3000").press("Record").press("O/Bal"); },
         [](auto& user) { user.fill("Credit", "500"); }},
        {"New Report", [](auto& user) { user.menu("Options", "Reports").press("New"); },
         [](auto& user) { user.fill("Description", "Doubled"); }},
        {"Edit Transaction", [](auto& user) { user.menu("Data", "Data Medic").press("Correct").open("BP"); },
         [](auto& user) { user.fill("Net", "12"); }, [](auto& user) { user.escape().press("Close"); }},
        {"Chart of Accounts Layout", [](auto& user) { user.menu("Options", "Financials").press("Layout"); },
         [](auto& user) { user.tick("Overheads").open("Rent and Rates").fill("Lowest Code", "7102").press("OK"); }},
        {"Chart of Accounts Layout", [](auto& user) { user.menu("Options", "Financials").press("Layout"); },
         [](auto& user) { user.press("Rename Group").type("Costs\n"); }},
    };
    start();
    for (const WindowWithWork& c : cases) expectEscToAskOnlyOverWork(user, c);
    reload();
    EXPECT_NE(company.company.name.str(), "Typed Ltd");
    EXPECT_NE(company.control.taxCodes[2].rate, 5);
}

// The same for what can be changed only before the first posting, or only where users are named.
TEST_F(WorkAndLists, EscAsksOverTheYearAndANewUserToo) {
    company.company.password = storedPassword("Secret1");
    company.company.namedUsers = true;
    ASSERT_TRUE(company.saveCompany() && SaveUserList(company, {{"ANN", "pw", everyRight()}}));
    const WindowWithWork cases[] = {
        {"Financial Year", [](auto& user) { user.menu("Defaults", "Financial Year"); },
         [](auto& user) { user.fill("Year", "2027"); }},
        {"New User", [](auto& user) { user.menu("Defaults", "Access Rights").type("Secret1\n").press("New"); },
         [](auto& user) { user.fill("Logon Name", "BOB"); }, [](auto& user) { user.escape(); }},
        {"Modules for ANN",
         [](auto& user) { user.menu("Defaults", "Access Rights").type("Secret1\n").press("Modules"); },
         [](auto& user) { user.select("Cash").tick("No Access"); }, [](auto& user) { user.escape(); }},
    };
    start().type("supervisor\tSecret1\n");
    for (const WindowWithWork& c : cases) expectEscToAskOnlyOverWork(user, c);
    EXPECT_EQ(reload().company.startYear, company.company.startYear);
    const auto users = LoadUserList(company);
    ASSERT_EQ(users->size(), 1u);
    EXPECT_EQ(accessTo(users->at(0).rights, RightsModule::Cash), AccessLevel::Full);
}

// A box that the test was not told of ends the test at once and is named, rather than leaving the steps after it to
// act on the box: a test that presses OK until the box goes would otherwise wait for ever on a box with no OK.
TEST_F(WorkAndLists, TheOperatorStopsAtABoxItWasNotToldOf) {
    start().menu("Defaults", "Company Preferences").fill("Name", "Typed Ltd");
    user.closeWindow();
    EXPECT_THROW(user.menu("Options", "Customers"), std::runtime_error);
    EXPECT_THROW(user.press("OK"), std::runtime_error);
    user.answer(kAskToExit, "Yes");
    EXPECT_FALSE(user.title().starts_with("Company Preferences"));
}

// After the edit box of a tax code closes, the list's row has the focus, so that the next Enter closes the list rather
// than opening the same code again.
TEST_F(WorkAndLists, TheTaxCodesListHasTheFocusAfterAnEdit) {
    start().menu("Defaults", "Tax Codes").select("2").press("Edit").fill("Rate", "5").press("OK");
    EXPECT_EQ(user.title(), "VAT Code Setup");
    const platform::HWND focus = platform::GetFocus();
    EXPECT_TRUE(focus == user.control(id::List) || platform::GetParent(focus) == user.control(id::List));
    user.enter();
    EXPECT_EQ(reload().control.taxCodes[2].rate, 5);
    exit();
}

bool isMarked(support::Operator& user, std::string_view code) {
    const dentry::ListView list(user.control(id::List));
    for (int row = 0; row < list.count(); ++row)
        if (user.rows()[row].starts_with(std::string(code) + "|")) return list.isSelected(row);
    return false;
}

// A left click on a heading leaves the list as it is; the right double-click sorts it, and the marks stay on their
// rows.
TEST_F(WorkAndLists, OnlyTheRightDoubleClickSortsAndMarksStay) {
    company.addCustomer("ACME");
    company.addCustomer("BOLT");
    company.addCustomer("CLAY");
    company.enter({TransactionType::SI, "ACME", "4000", 900, 0});
    company.enter({TransactionType::SI, "BOLT", "4000", 20, 0});
    company.enter({TransactionType::SI, "CLAY", "4000", 100, 0});
    start().menu("Options", "Customers").select("ACME").select("CLAY");
    const Texts before = user.column("A/C");

    const dentry::ListView list(user.control(id::List));
    const platform::RECT heading = list.cellRect(-1, id::Balance);
    user.click(list.window(), {heading.left + 5, heading.top + 3});
    EXPECT_EQ(user.column("A/C"), before);
    EXPECT_EQ(list.selectedCount(), 2);

    user.sortBy("Balance");
    EXPECT_EQ(user.column("A/C"), (Texts{"BOLT", "CLAY", "ACME"}));
    EXPECT_TRUE(isMarked(user, "ACME") && isMarked(user, "CLAY") && !isMarked(user, "BOLT"));
    exit();
}

bool optionTicked(support::Operator& user, int option) {
    return platform::SendMessage(user.control(id::FirstOption + option), platform::BM_GETCHECK) != 0;
}

// Update Defaults shows the choices as stored, and a balances window follows postings only while its option is on.
TEST_F(WorkAndLists, UpdateDefaultsAreShownAsStoredAndHonoured) {
    constexpr int kBalancesOnPosting = 7;
    company.addCustomer("WEST");
    company.enter({.type = TransactionType::SI, .account = "WEST", .nominal = "4000", .net = 100, .tax = 0});
    for (const bool follows : {true, false}) {
        SCOPED_TRACE(follows);
        start().menu("Defaults", "Update Defaults");
        if (optionTicked(user, kBalancesOnPosting) != follows) user.press(id::FirstOption + kBalancesOnPosting);
        user.press("OK").menu("Defaults", "Update Defaults");
        EXPECT_EQ(optionTicked(user, kBalancesOnPosting), follows);
        user.press("Cancel");

        user.menu("Options", "Customers").press("Activity");
        const std::string shown = user.text(id::Balance);
        user.activate("Customers").select("WEST").press("Invoice").gridLine({"4000", "", "50"}).press("Save");
        user.press("Close").activate("Customer Balances");
        EXPECT_EQ(user.text(id::Balance) != shown, follows);
        exit();
    }
}

// The Correct list of Data Medic takes in the postings made while it is open, by this station or another, and End
// reaches the last of them.
TEST_F(WorkAndLists, DataMedicsCorrectListTakesInNewPostings) {
    company.addCustomer("ACME");
    company.enter({TransactionType::SI, "ACME", "4000", 100, 20});
    start().menu("Data", "Data Medic").press("Correct");
    EXPECT_EQ(user.rows().size(), 1u);
    user.run([&] {
        const RecordNo posted = company.enter({TransactionType::SI, "ACME", "4000", 40, 8});
        NotifyChange({LedgerType::Customers, ChangeAction::BalanceChanged, "ACME", posted});
    });
    EXPECT_EQ(user.rows().size(), 2u);
    user.key(platform::VK_END);
    EXPECT_EQ(dentry::ListView(user.control(id::List)).current(), 1);
}

}  // namespace
}  // namespace app
