// Work that the windows must not throw away, and lists that must follow the books as the user chose: Esc or a click on
// a heading losing work, choices not kept, a list that falls behind, and a focus left where Enter does the wrong thing.
#include "app/res/ids/common.h"
#include "app/res/ids/company.h"
#include "app/res/ids/ledgers.h"
#include "app/shell/dialogs/notices.h"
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

// Esc asks wherever there is unsaved work, and No keeps the window with the work in it. Without work it just closes.
TEST_F(WorkAndLists, EscAsksWhereverThereIsUnsavedWork) {
    company.enter(
        {.type = TransactionType::BP, .account = "1200", .nominal = "7100", .net = 10, .tax = 2, .reference = "CHQ0"});
    struct Case {
        const char* window;
        std::function<void(support::Operator&)> open;
        std::function<void(support::Operator&)> work;
    };
    const Case cases[] = {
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
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.open(user);
        ASSERT_TRUE(user.title().starts_with(c.window)) << user.title();
        user.escape();
        EXPECT_FALSE(user.title().starts_with(c.window));
        user.menu("Window", "Close All");

        c.open(user);
        c.work(user);
        user.escape().answer(kAskToExit, "No");
        EXPECT_TRUE(user.title().starts_with(c.window)) << user.title();
        user.escape().answer(kAskToExit, "Yes");
        EXPECT_FALSE(user.title().starts_with(c.window));
        user.menu("Window", "Close All");
    }
    reload();
    EXPECT_NE(company.company.name.str(), "Typed Ltd");
    EXPECT_NE(company.control.taxCodes[2].rate, 5);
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
