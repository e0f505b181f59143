// A hint card stands where it hides nothing of its dialog, and goes while another window is in front.
#include "app/shell/dialogs/application.h"
#include "dentry/cards/card_window.h"
#include "kit/records/posting.h"
#include "platform/controls/button.h"
#include "platform/window/window.h"
#include "support/journey/journey.h"

using namespace platform;

namespace app {
namespace {

using Cards = support::Journey;

// The shown card whose text has these words.
HWND cardSaying(std::string_view words) {
    for (const HWND window : childWindows({})) {
        const bool isCard = isOfClass(window, dentry::kCardClass) && IsWindowVisible(window);
        if (isCard && GetWindowText(window).find(words) != std::string::npos) return window;
    }
    return {};
}

bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What of the dialog with the focus the card hides: its shown controls but the one explained and the boxes that frame
// others. The pointer's tip may touch a neighbour's border.
std::vector<std::string> hiddenBy(HWND card) {
    HWND dialog = GetFocus();
    while (dialog && !isOfClass(dialog, "#32770") && !isOfClass(dialog, "~KDialog")) dialog = GetParent(dialog);
    std::vector<std::string> hidden;
    for (const HWND control : childWindows(dialog)) {
        const bool frames = isOfClass(control, "Button") && (GetWindowStyle(control) & BS_TYPEMASK) == BS_GROUPBOX;
        const bool explained = control == GetFocus() || IsChild(control, GetFocus());
        if (IsWindowVisible(control) && !frames && !explained &&
            overlap(GetWindowRect(card), GetWindowRect(control).inflated(-1, -1))) {
            hidden.push_back(GetClassName(control) + " \"" + GetWindowText(control) + "\"");
        }
    }
    return hidden;
}

struct Case {
    const char* name;
    std::function<void(support::Operator&)> reach;
    const char* words;  // of the card
};

const Case kCases[] = {
    {"invoice's account", [](support::Operator& user) { user.menu("Options", "Customers").press("Invoice"); },
     "Type the customer's reference"},
    {"receipt's reference", [](support::Operator& user) { user.menu("Options", "Bank").press("Receipts"); },
     "Your own number"},
    {"VAT return's dates", [](support::Operator& user) { user.menu("Options", "Financials").press("VAT"); },
     "Type a day"},
    {"access rights in the defaults",
     [](support::Operator& user) {
         user.menu("Defaults", "Company Preferences").press("Defaults").click(user.control("Access Rights"));
     },
     "under a name of their own"},
};

TEST_F(Cards, HideNoneOfTheirDialogWhereThereIsRoom) {
    start();
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        each.reach(user);
        // On a heavily loaded machine a control card asked for in the dialog's first moments can be missed; going
        // to the control again brings it. Where the card stands is what is checked here.
        if (!user.waitUntil([&] { return !!cardSaying(each.words); })) user.tab().key(VK_TAB, support::kShift);
        ASSERT_TRUE(user.waitUntil([&] { return !!cardSaying(each.words); }));
        EXPECT_EQ(hiddenBy(cardSaying(each.words)), std::vector<std::string>{});
        while (user.front() != frame()) {
            user.escape();
            if (!user.boxText().empty()) user.answer(user.boxText(), "Yes");  // the work was only a click
        }
    }
}

// The cards of the print choice go while the desktop asks for the printer and the file.
TEST_F(Cards, GoWhileAnotherWindowIsInFront) {
    company.enter({records::TransactionType::BR, "1200", "4000", 100, 20});
    start().menu("Options", "Financials").press("VAT").press("Calculate").answer("1 transactions found");
    user.press("Print");
    ASSERT_TRUE(user.waitUntil([&] { return !!cardSaying("The summary adds"); }));
    user.tick("Printer").press("Run");
    ASSERT_EQ(user.desktopDialogTitle(), "Print");
    EXPECT_FALSE(user.waitUntil([&] { return !!cardSaying(""); }, 600));
    user.acceptDesktopDialog();
    ASSERT_EQ(user.desktopDialogTitle(), "Print to PDF");
    EXPECT_FALSE(user.waitUntil([&] { return !!cardSaying(""); }, 600));
    user.cancelDesktopDialog();
    user.press("Close");
    exit();
}

// The desktop's file chooser over Backup and Restore says nothing to the dialog under it while it runs.
TEST_F(Cards, GoWhileTheBackupsFileChooserIsInFront) {
    start();
    const std::pair<const char*, const char*> kCommands[] = {{"Backup", "Copies all of this company's files"},
                                                             {"Restore", "Replaces this company's files"}};
    for (const auto& [command, words] : kCommands) {
        SCOPED_TRACE(command);
        user.menu("Data", command);
        ASSERT_TRUE(user.waitUntil([&] { return !!cardSaying(words); }));
        user.press("Setup");
        ASSERT_NE(user.desktopDialogTitle(), "");
        EXPECT_FALSE(user.waitUntil([&] { return !!cardSaying(""); }, 600));
        user.cancelDesktopDialog();
        user.press("Cancel");
    }
    exit();
}

}  // namespace
}  // namespace app
