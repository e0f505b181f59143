// Nothing that the program offers is a dead end: no function number, menu item or ledger button.
#include <algorithm>
#include <array>
#include <functional>

#include "app/res/menu.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/handlers.h"
#include "dentry/list/list_view.h"
#include "dentry/widgets/bitmap_button.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

// An enumeration cannot be walked, so its header is read.
TEST(Functions, EveryNumberHasAHandler) {
    const std::string header = readFile(FUNCTIONS_HEADER).value_or("");
    int found = 0;
    for (const std::string_view line : splitLines(header)) {
        // Only a line with " = " and a number other than 0 after it counts: a line ending in "=
        // 12," gives 12, and a line without the sign gives 0 and is skipped.
        const std::size_t sign = line.find(" = ");
        const auto number = static_cast<Fn>(sign == line.npos ? 0 : leadingInteger(line.substr(sign + 3)));
        if (number == Fn::None) continue;
        EXPECT_FALSE(std::holds_alternative<std::monostate>(handlerOf(number))) << line;
        ++found;
    }
    // An unreadable header yields no lines to check, and without this minimum the test would then
    // pass.
    EXPECT_GT(found, 250);
}

// Walks the program's windows as a user would, in a company where ACME is both a customer and a
// supplier with one invoice each, so that ledgers have something to show. The helpers share one
// rule: start from a known window, do one thing, look for a visible result, and return to the
// start. A helper that fails to return raises a fatal failure, and callers stop there, because
// later steps would act on the wrong window.
class Wiring : public support::Journey {
protected:
    Wiring() {
        company.addCustomer("ACME");
        company.addSupplier("ACME");
        company.enter({TransactionType::SI, "ACME", "4000", 100});
        company.enter({TransactionType::PI, "ACME", "5000", 100});
    }

    // Expects a new window in front of `home`, or a box with this excuse, and goes back.
    void expectAndLeave(HWND home, const std::string& what, std::string_view excuse) {
        const std::string box = user.boxText();
        // Having no box is fine, and so is the one box named by the caller. An empty excuse
        // therefore allows no box at all.
        EXPECT_TRUE(box.empty() || box == excuse) << what << ": " << box;
        EXPECT_NE(user.front(), home) << what << " does nothing";

        if (!box.empty()) user.enter();
        if (user.front() != home) user.closeWindow();
        ASSERT_EQ(user.front(), home) << what << " leaves " << user.title();
    }

    // Answers boxes, cancels the desktop's dialogs and closes windows.
    void goBackToTheFrame() {
        // The limit turns a window that will not close into a failure instead of an endless loop.
        constexpr int kMostSteps = 8;
        for (int step = 0; step < kMostSteps && user.front() != frame(); ++step) {
            // A box is dealt with before the window behind it, which could not be closed while the
            // box waits for an answer.
            if (!user.boxText().empty()) {
                user.enter();
            } else if (!user.desktopDialogTitle().empty()) {
                user.cancelDesktopDialog();
            } else {
                user.closeWindow();
            }
        }
        ASSERT_EQ(user.front(), frame()) << "left at " << user.title();
    }

    // The menu's way to each window, but to those that are for named users or would leave this company.
    static std::vector<std::array<std::string, 3>> windowsOfTheMenu() {
        const int others[] = {0,
                              cmd::Exit,
                              cmd::Toolbar,
                              cmd::LogOff,
                              cmd::AccessRights,
                              cmd::ChangePassword,
                              cmd::OpenCompany,
                              cmd::NewCompany,
                              cmd::DeleteCompany,
                              cmd::Restore};
        std::vector<std::array<std::string, 3>> paths;
        for (const MenuItem& popup : res::frameMenu()) {
            if (popup.text == "&Window" || popup.text == "&Help") continue;
            for (const MenuItem& item : popup.items) {
                // An item with a submenu contributes its subitems, not itself. A plain item leaves
                // the third text empty, and user.menu is later called with it that way.
                for (const MenuItem& subItem : item.items) paths.push_back({popup.text, item.text, subItem.text});
                if (item.items.empty() && std::ranges::count(others, item.id) == 0)
                    paths.push_back({popup.text, item.text});
            }
        }
        return paths;
    }

    // With nothing selected, there would be nothing to clear.
    void selectTheFirstRow() {
        if (!user.boxText().empty() || user.controlsOfClass(dentry::kListViewClass).empty()) return;
        // The text before the first bar identifies the row, so "ACME|Acme Ltd" selects "ACME". A
        // row without a bar is used whole.
        if (const std::vector<std::string> rows = user.rows(); !rows.empty())
            user.select(rows.front().substr(0, rows.front().find('|')));
    }

    // Opens the window afresh for each button. Gives the number pressed.
    int pressEachPushButton(const std::function<void()>& open) {
        for (std::size_t place = 0;; ++place) {
            open();
            const HWND window = user.front();
            selectTheFirstRow();
            const std::vector<HWND> buttons = pushButtons();
            // An opening that shows only a box, or no window at all, ends the count as well, so
            // such a menu path adds no presses.
            if (window == frame() || !user.boxText().empty() || place >= buttons.size()) {
                goBackToTheFrame();
                return static_cast<int>(place);
            }
            const std::string what = user.title() + ": " + GetWindowText(buttons[place]);
            EXPECT_TRUE(pressShowsSomething(window, buttons[place]) || isClearOfAnEmptyForm(what))
                << what << " does nothing";
            goBackToTheFrame();
            // If the way back to the frame failed, the next opening would start from the wrong
            // window.
            if (testing::Test::HasFatalFailure()) return static_cast<int>(place);
        }
    }

    bool pressShowsSomething(HWND window, HWND button) {
        // The focus alone would change the picture.
        user.run([&] { SetFocus(button); });
        const std::string before = look(window);
        const int programs = programsStarted_;
        user.click(button);
        // The order matters: the pictures are compared last, so no screenshot is tried of a window
        // that the click has closed or covered.
        return !user.boxText().empty() || !user.desktopDialogTitle().empty() || user.front() != window ||
               programsStarted_ != programs || look(window) != before;
    }

    // A criteria window opens empty.
    static bool isClearOfAnEmptyForm(std::string_view what) { return what.ends_with("List Criteria: C&lear"); }

    std::vector<HWND> pushButtons() const {
        std::vector<HWND> found;
        for (const HWND button : user.controlsOfClass("Button")) {
            // Check boxes, radio buttons and group boxes also have the class "Button"; the type
            // bits of the style tell them apart. Disabled buttons are left out, since a click on
            // one does nothing.
            const DWORD type = GetWindowStyle(button) & BS_TYPEMASK;
            if ((type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && IsWindowEnabled(button)) found.push_back(button);
        }
        return found;
    }

    // Gives the picture's bytes, so two looks are equal only if the files are identical. The same
    // file is overwritten each time.
    std::string look(HWND window) {
        user.screenshot(company.home().path("look.png"), window);
        return readFile(company.home().path("look.png")).value_or("");
    }

    int programsStarted_ = 0;

    void choose(const MenuItem& popup, const MenuItem& item, const MenuItem& subItem = {}) {
        user.menu(popup.text, item.text, subItem.text);
        expectAndLeave(frame(), item.text + " " + subItem.text, "No other companies could be found");
    }
};

TEST_F(Wiring, EveryMenuItemOpensSomething) {
    // These open nothing, or are for named users, or open the help viewer. They and the Window menu have tests of
    // their own.
    const int others[] = {0,
                          cmd::Exit,
                          cmd::Toolbar,
                          cmd::LogOff,
                          cmd::AccessRights,
                          cmd::ChangePassword,
                          cmd::HelpIndex,
                          cmd::HelpSearch,
                          cmd::HelpOnHelp};
    start();
    for (const MenuItem& popup : res::frameMenu()) {
        if (popup.text == "&Window") continue;
        for (const MenuItem& item : popup.items) {
            for (const MenuItem& subItem : item.items) ASSERT_NO_FATAL_FAILURE(choose(popup, item, subItem));
            // Subitems have been chosen by now, so an item that is excluded here still has its
            // submenu tested.
            if (std::ranges::count(others, item.id) != 0) continue;
            ASSERT_NO_FATAL_FAILURE(choose(popup, item));
        }
    }
}

// Each push button of a window that the menu or a ledger's picture button opens shows a box, a window or a dialog
// of the desktop, closes its window, or changes what the window shows.
TEST_F(Wiring, EveryPushButtonDoesSomething) {
    // Counts the request and reports success without starting a program, which lets
    // pressShowsSomething notice it.
    desktopSeam().run = [this](const std::vector<std::string>&) { return ++programsStarted_, kExecStarted; };
    start();
    int pressed = 0;
    for (const auto& [popup, item, subItem] : windowsOfTheMenu()) {
        ASSERT_NO_FATAL_FAILURE(pressed += pressEachPushButton([&] { user.menu(popup, item, subItem); }));
    }
    for (const char* ledger : {"Customers", "Suppliers", "Nominal Ledger", "Bank", "Cash", "Financials"}) {
        // The window is opened once just to count its picture buttons, then again for each press.
        const auto pictures = user.menu("Options", ledger).controlsOfClass(dentry::kBitmapButtonClass).size();
        user.closeWindow();
        for (std::size_t picture = 0; picture < pictures; ++picture) {
            ASSERT_NO_FATAL_FAILURE(pressed += pressEachPushButton([&] {
                                        user.menu("Options", ledger);
                                        // A row is selected before the picture is clicked, so that
                                        // a picture that acts on an account has one.
                                        selectTheFirstRow();
                                        user.click(user.controlsOfClass(dentry::kBitmapButtonClass).at(picture));
                                    }));
        }
    }
    // Guards against a pass in which windows opened but hardly any buttons were found.
    EXPECT_GT(pressed, 300);
    desktopSeam() = {};
}

// Each button opens the same window as the menu item of its command.
TEST_F(Wiring, EveryToolbarButtonOpensWhatItsMenuItemOpens) {
    start();
    // The second popup is the Options menu. It is kept as a copy, so `item` stays valid through
    // the loop.
    const std::vector<MenuItem> modules = res::frameMenu().at(1).items;
    for (const dentry::ToolbarButton& button : dentry::DEGETTOOLBAR(frame())) {
        const auto item = std::ranges::find(modules, button.command, &MenuItem::id);
        ASSERT_NE(item, modules.end()) << button.text;
        const std::string title = user.menu("Options", item->text).title();
        // Closed before the click, so that the title read next can only come from the toolbar's
        // own window.
        user.closeWindow();

        user.click(button.window);
        EXPECT_EQ(user.title(), title) << button.text;
        ASSERT_NO_FATAL_FAILURE(expectAndLeave(frame(), button.text, {}));
    }
}

TEST_F(Wiring, TheWindowMenuArrangesTheWindows) {
    const HWND first = start().menu("Options", "Customers").front();
    const HWND second = user.menu("Options", "Suppliers").front();
    user.menu("Window", "Tile");
    const RECT room = GetWindowRect(application().client);
    // Tiling puts the window opened last at the left and the first one at the right edge.
    EXPECT_EQ(GetWindowRect(second).left, room.left);
    EXPECT_EQ(GetWindowRect(first).right, room.right) << "too wide for half the room, but still within it";
    user.menu("Window", "Cascade");
    EXPECT_LT(GetWindowRect(first).top, GetWindowRect(second).top);
    user.menu("Window", "Minimise All").menu("Window", "Arrange Icons");
    EXPECT_TRUE(IsIconic(first) && IsIconic(second));
    user.menu("Window", "Close All");
    EXPECT_FALSE(IsWindow(first) || IsWindow(second));
}

TEST_F(Wiring, EveryPictureButtonOfALedgerWindowOpensSomething) {
    start();
    for (const char* ledger : {"Customers", "Suppliers", "Nominal Ledger", "Bank", "Cash", "Financials"}) {
        SCOPED_TRACE(ledger);
        const HWND window = user.menu("Options", ledger).front();
        if (user.title() == "Customers" || user.title() == "Suppliers") user.select("ACME");
        const std::vector<HWND> buttons = user.controlsOfClass(dentry::kBitmapButtonClass);
        EXPECT_FALSE(buttons.empty()) << ledger;
        // The ledger window stays open throughout, as expectAndLeave returns to it and not to the
        // frame, so the handles collected once remain good for the whole loop.
        for (const HWND button : buttons) {
            user.click(button);
            ASSERT_NO_FATAL_FAILURE(expectAndLeave(window, GetWindowText(button), "Account has no Telephone Number"));
        }
        user.closeWindow();
    }
}

}  // namespace
}  // namespace app
