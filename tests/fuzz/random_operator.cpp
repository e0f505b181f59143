/*
 * Drives the application by posting commands and by clicking and typing at controls picked with
 * dice. work() repeats step(), which answers a message box if one is open and otherwise picks an
 * action by weight. The actions look up their target afresh through anyControl(), since any step
 * may open or close windows, and hand over to a simpler action when there is no target.
 * boxIsOpen() lets pending messages run before it looks, so a check made after a click sees what
 * that click led to.
 */
#include "fuzz/random_operator.h"

#include "app/main/start_up.h"
#include "app/res/ids/common.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/companies.h"
#include "dentry/grid/grid.h"
#include "dentry/list/list_view.h"
#include "fuzz/driver.h"
#include "fuzz/samples.h"
#include "platform/base/text.h"
#include "platform/desktop/help.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"

using namespace records;

namespace fuzz {
namespace {

using namespace platform;
using namespace support;

// None has a slash, so that nothing typed can name a place outside the temporary home.
// clang-format off
constexpr const char* kAccounts[] = {"ACME", "BOLT", "MILL", "1200", "1210", "NEWCO"};
constexpr const char* kNominals[] = {"4000", "4001", "5000", "7100", "1200", "1100", "2200", "9998"};
// Repeating an amount raises its share of the picks: 100 holds three of the nine places.
constexpr const char* kAmounts[] = {"100", "100", "100", "12.5", "0.01", "30", "0", "-5", "99999999.99"};
// The row of nines is beyond a signed 64-bit integer, %s%n matters wherever text ends up as a
// printf format, and the bytes A3 and E9 lie outside ASCII.
constexpr const char* kOtherWords[] = {
    "", "1", "3", "T0", "T1", "T9", "T99", "011226", "310326", "311226", "010127", "290225", "170959", "SAMPLE", "Y",
    "*", "A+B", ">5", "%s%n", "\xA3\xE9", "99999999999999999999", "A long text, longer than most fields allow"};
constexpr UINT kKeys[] = {
    VK_TAB, VK_TAB, VK_TAB, VK_RETURN, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_BACK, VK_DELETE, VK_INSERT, VK_UP, VK_DOWN,
    VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8};
// clang-format on

bool isButton(HWND control) {
    return SendMessage(control, WM_GETDLGCODE) & DLGC_BUTTON;
}

bool isGrid(HWND control) {
    return isOfClass(control, dentry::kGridClass);
}

// typeWord() stops at such a control and pressKey() sends it nothing but a Tab, so a path already
// on show is not edited into another one.
bool holdsPath(HWND control) {
    return GetWindowText(control).starts_with('/');
}

// Lists a parent before its children. What is skipped takes its whole subtree with it, because the
// recursion comes after the test: nothing inside a disabled panel or the MDI client is found from
// above.
void collectUsable(HWND parent, std::vector<HWND>& found) {
    for (const HWND child : childWindows(parent)) {
        if (!IsWindowVisible(child) || !IsWindowEnabled(child) || isOfClass(child, "MDIClient")) continue;
        found.push_back(child);
        collectUsable(child, found);
    }
}

}  // namespace

RandomOperator::RandomOperator(Dice& dice) : dice_(dice) {
    standInForTheDesktop();
}

RandomOperator::~RandomOperator() {
    dismissBoxes();
    closeHelp();
}

void RandomOperator::standInForTheDesktop() {
    putFile(home_.path("files/LINES.CSV"), dice_.pick(kSampleImports));
    putFile(home_.path("files/PICTURE.BMP"), sampleBitmap(4));
    // The lambdas capture the Dice object itself and a copy of the folder's path, not this
    // operator.
    desktopSeam() = {.file =
                         [&dice = dice_, files = home_.path("files")](OPENFILENAME& request) {
                             const std::string folder = request.lockedToFolder ? request.initialFolder : files;
                             const auto present = listFolder(folder).value_or(std::vector<FolderEntry>());
                             // An empty or unreadable folder is tested for first, so the dice are
                             // not asked to pick from an empty list. Otherwise one request in four
                             // names NEW, which need not exist, and the rest name an entry that
                             // does.
                             request.file =
                                 joinPath(folder, present.empty() || dice.oneIn(4) ? "NEW" : dice.pick(present).name);
                             // One dialog in five counts as cancelled, though request.file has
                             // been filled in by then.
                             return !dice.oneIn(5);
                         },
                     .font =
                         [&dice = dice_](CHOOSEFONT& request) {
                             return request.points = dice.pick({4, 12, 127}), true;
                         },
                     .colour = [](COLORREF&) { return true; },
                     .print = [](PRINTDLG& request) { return request.printer = installedPrinters().back(), true; },
                     .run = [](const auto&) { return kExecStarted; }};
}

void RandomOperator::startOn(const std::string& company) {
    app::writeFirstSettings();
    run([company] { app::STARTUP(company, SW_SHOWNORMAL); });
    // Posting returns at once, so the command runs inside settle() and a box it opens cannot hold
    // up this call.
    if (title() == "Log On") PostMessage(front(), WM_COMMAND, app::id::Ok);
    settle();
}

int RandomOperator::work(int steps) {
    int taken = 0;
    for (; taken < steps && GetActiveWindow() && !testing::Test::HasNonfatalFailure(); ++taken) {
        showSignOfLife();
        step();
    }
    return taken;
}

void RandomOperator::choose(int command) {
    const HWND window = GetActiveWindow();
    if (boxIsOpen() || !GetMenu(window)) return;
    // Gives the program its chance to grey or enable items, as it gets when a user opens the menu;
    // the state read next would otherwise be out of date.
    SendMessage(window, WM_INITMENU, toParam(GetMenu(window)));
    // Win32 answers -1 for a command the menu lacks. That has the grey bits set as well, so an
    // absent command is turned away here too.
    if (GetMenuState(GetMenu(window), command) & (MF_GRAYED | MF_DISABLED)) return;
    trace("menu command", std::to_string(command));
    PostMessage(window, WM_COMMAND, command);
    settle();
}

void RandomOperator::pressIfShown(int id) {
    const HWND button = usable(id);
    if (button && isButton(button)) pressButton(button);
}

void RandomOperator::clickRowOf(int table, bool last) {
    constexpr int kFirstRows = 120;
    const HWND list = usable(table);
    if (!list) return;
    const RECT area = GetClientRect(list);
    // A list 60 pixels high gives y from 0 to 59, one of 400 gives 0 to 119.
    const POINT at{area.right / 2, dice_.below(std::min<int>(area.bottom, kFirstRows))};
    trace("click row", format("%d,%d of %d", at.x, at.y, table));
    tap(list, at);
    // The check also lets the click take effect, so that End reaches the list and not a box the
    // click has opened.
    if (!last || boxIsOpen()) return;
    trace("key", "End");
    key(VK_END);
}

// A box that comes back as soon as it is answered asks again for what is not there, such as a disk: after a few
// times it is refused.
void RandomOperator::dismissBoxes() {
    constexpr int kMostBoxes = 200;
    constexpr int kTimesToAskAgain = 3;
    std::string last;
    int again = 0;
    for (int boxes = 0; boxIsOpen(); ++boxes) {
        ASSERT_LT(boxes, kMostBoxes) << "There is no end to the box: " << boxText();
        const std::string text = boxText();
        // Counts repeats in a row. The first showing of a text gives 0 and the fourth gives 3,
        // which is when refusal begins; a different text starts the count again.
        again = text == last ? again + 1 : 0;
        last = text;
        const bool refuse = again >= kTimesToAskAgain;
        trace(refuse ? "refuse" : "dismiss", text);
        const auto answer = [refuse](HWND control) {
            const int id = GetDlgCtrlID(control);
            return refuse ? id == IDCANCEL || id == IDNO : id == IDOK || id == IDYES;
        };
        const HWND button = anyControl(answer);
        // A box with neither of the wanted buttons gets any button it has, so the loop still moves
        // on.
        tap(button ? button : anyControl(isButton));
    }
}

// Not a mere query: it runs pending messages, and a box that reports an internal fault records a
// test failure, which ends the loop in work(). It still returns true then, so that callers treat
// the box like any other.
bool RandomOperator::boxIsOpen() {
    const std::string text = settle().boxText();
    if (!isOfClass(GetActiveWindow(), kMessageBoxClass)) return false;
    EXPECT_TRUE(text != "Internal Coding Error" && title() != "DENTRY") << text;
    return true;
}

void RandomOperator::step() {
    if (boxIsOpen()) return answerBox();
    // A window without buttons leaves little but its menu. One that has both goes to the menu half
    // the time, before the weights below are looked at.
    if (!anyControl(isButton) || (GetMenu(front()) && dice_.oneIn(2))) return chooseFromMenu();

    // The limits are cumulative: pressButton() has 42 less 20, or 22 chances in 100, and
    // pressKey() has the last 12. A new action must take its share from a neighbour. An action
    // without a target falls back along useTable(), clickAnywhere() and pressKey(), and the last
    // needs no control.
    const int chance = dice_.below(100);
    if (chance < 5) return chooseFromMenu();
    if (chance < 13) return leave();
    if (chance < 20) return finish();
    if (chance < 42) return pressButton(anyControl(isButton));
    if (chance < 54) return fillField();
    if (chance < 68) return fillGridLine();
    if (chance < 82) return useTable();
    if (chance < 88) return clickAnywhere();
    pressKey();
}

void RandomOperator::answerBox() {
    const HWND button = anyControl(isButton);
    // The caption is read before the click, which may destroy the button.
    trace("answer " + GetWindowText(button) + " to", boxText());
    tap(button);
}

// As the menu does: the item's command is posted to the window.
void RandomOperator::chooseFromMenu() {
    const HWND window = GetActiveWindow();
    if (!GetMenu(window)) return pressKey();
    SendMessage(window, WM_INITMENU, toParam(GetMenu(window)));
    // Goes down one level for each popup it lands on, until it meets a command, a greyed item or
    // an empty menu.
    for (HMENU menu = GetMenu(window); GetMenuItemCount(menu) > 0;) {
        const int place = dice_.below(GetMenuItemCount(menu));
        if (GetMenuState(menu, place, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) return;
        if (const HMENU popup = GetSubMenu(menu, place)) {
            menu = popup;
            continue;
        }
        const int command = GetMenuItemID(menu, place);
        trace("menu command", std::to_string(command));
        // A separator has the id 0 and is not posted.
        if (command > 0) PostMessage(window, WM_COMMAND, command);
        break;
    }
    settle();
}

// Many jobs can be started only when no window is open.
void RandomOperator::leave() {
    const bool all = GetActiveWindow() == app::frame() && dice_.oneIn(3);
    trace("close", all ? "all" : "");
    all ? menu("Window", "Close All") : closeWindow();
}

// Left to chance alone, little would ever be posted.
void RandomOperator::finish() {
    // Captions carry their mnemonic mark, so "&Save" has to lose the ampersand before it can
    // match. With no such button the null result goes to pressButton(), which ignores it.
    pressButton(anyControl([](HWND control) {
        std::string caption = GetWindowText(control);
        std::erase(caption, '&');
        return isButton(control) && (caption == "Save" || caption == "OK" || caption == "Run");
    }));
}

void RandomOperator::pressButton(HWND button) {
    if (!button || boxIsOpen()) return;
    trace("press", GetWindowText(button));
    scrollIntoView(button);
    tap(button);
}

// Codes go into empty fields, where they are most often wanted.
void RandomOperator::fillField() {
    const HWND field = anyControl([](HWND control) { return isOfClass(control, "Edit"); });
    if (!field) return useTable();
    trace("click field", std::to_string(GetDlgCtrlID(field)));
    scrollIntoView(field);
    tap(field);
    // Selects the old text so that the word replaces it. With a box open the keys would go there
    // instead.
    if (!boxIsOpen()) key('A', kControl);
    // An empty field gets an account in 60 of 100 cases: half at once, and a fifth of the other
    // half. A filled field gets one in 20. Kinds 3 and 4 both mean one of the other words.
    const int kind = GetWindowText(field).empty() && dice_.oneIn(2) ? 0 : dice_.below(5);
    typeWord(kind == 0   ? dice_.pick(kAccounts)
             : kind == 1 ? dice_.pick(kNominals)
             : kind == 2 ? dice_.pick(kAmounts)
                         : dice_.pick(kOtherWords));
    if (dice_.oneIn(2)) typeWord("\t");
}

void RandomOperator::fillGridLine() {
    constexpr POINT kFirstCell{10, 36};
    constexpr int kLineHeight = 25;
    const HWND grid = anyControl(isGrid);
    if (!grid) return useTable();
    const std::vector<HWND> fields = controlsOfClass("Edit");
    // An empty field outside the grid is filled first, and the lines are left to a later step. The
    // title decides what fits: 1200 when it starts with Bank, else MILL for a supplier and ACME
    // for the rest.
    if (!fields.empty() && GetParent(fields[0]) != grid && GetWindowText(fields[0]).empty()) {
        const char* const account = title().find("Supplier") != std::string::npos ? "MILL\t" : "ACME\t";
        tap(fields[0]);
        typeWord(title().starts_with("Bank") ? "1200\t" : account);
        return;
    }
    trace("click", "a grid's first column");
    scrollIntoView(grid);
    // The click lands at a height of 36 or 61, so on one of two neighbouring lines.
    tap(grid, POINT{kFirstCell.x, kFirstCell.y + kLineHeight * dice_.below(2)});
    // A typical line is 4000, Tab, Text, Tab, 100, Tab. One line in four has an extra Tab before
    // the amount, which then lands one stop further on.
    typeWord(format("%s\tText\t", dice_.pick(kNominals)) + (dice_.oneIn(4) ? "\t" : "") + dice_.pick(kAmounts) + '\t');
    if (dice_.oneIn(2)) finish();
}

// The first rows are those that have something in them.
void RandomOperator::useTable() {
    constexpr int kFirstRows = 120;
    const HWND table = anyControl([](HWND control) {
        return isGrid(control) || isOfClass(control, dentry::kListViewClass) || isOfClass(control, "ListBox");
    });
    if (!table) return clickAnywhere();
    POINT at = anyPointIn(table);
    // Folds the point into the top of the table: a height of 250 becomes 10.
    at.y %= kFirstRows;
    trace("click row", format("%d,%d of %d", at.x, at.y, GetDlgCtrlID(table)));
    tap(table, at, dice_.pick({kNone, kNone, kNone, kShift, kControl}));
    // The second click is made only if the first left the focus on the table; it may have opened a
    // box or another window.
    if (boxIsOpen() || GetFocus() != table) return;
    if (dice_.oneIn(4)) trace("double-click", "it"), doubleClick(table, at);
}

void RandomOperator::clickAnywhere() {
    const HWND control = anyControl([](HWND any) { return !isOfClass(any, "Static"); });
    if (!control) return pressKey();
    const POINT at = anyPointIn(control);
    trace("click", format("%d,%d of %d", at.x, at.y, GetDlgCtrlID(control)));
    if (dice_.oneIn(6)) return void(wheel(control, dice_.pick({-3, 1, 40})));

    const MouseButton button = dice_.oneIn(6) ? MouseButton::Right : MouseButton::Left;
    mouseDown(control, at, button);
    // One time in three the button is let go at another point of the same control, which makes the
    // click a drag.
    const POINT to = dice_.oneIn(3) ? anyPointIn(control) : at;
    mouseMove(control, to).mouseUp(control, to, button);
}

void RandomOperator::pressKey() {
    const bool letter = dice_.oneIn(5);
    const UINT code = letter ? 'A' + dice_.below(26) : dice_.pick(kKeys);
    // Alt goes with letters alone, so Alt+F4 cannot come up although F4 is among the keys.
    const Held held =
        letter ? dice_.pick({kNone, kControl, kAlt}) : dice_.pick({kNone, kNone, kNone, kShift, kControl});
    trace("key", format("%#x with %d", code, held));
    if (holdsPath(GetFocus())) return void(tab());
    key(code, held);
}

void RandomOperator::typeWord(std::string_view word) {
    trace("type", word);
    for (const char character : word) {
        // Looked at before each character, because the one before may have opened a box or, being
        // a Tab, moved the focus to a path. The rest of the word is then dropped.
        if (boxIsOpen() || holdsPath(GetFocus())) return;
        type({&character, 1});
    }
}

// A click, unless time has done away with the control, as it does with a meter's.
void RandomOperator::tap(HWND control, std::optional<POINT> point, unsigned held) {
    if (!IsWindowVisible(control)) return;
    const RECT area = GetClientRect(control);
    const POINT at = point.value_or(POINT{area.right / 2, area.bottom / 2});
    // The press may scroll or move the control, while a real mouse would stay where it is. If the
    // control moves up by 20 pixels, a press at height 10 is released at height 30 of the control.
    const POINT onScreen = ClientToScreen(control, at);
    mouseDown(control, at, MouseButton::Left, held);
    mouseUp(control, ScreenToClient(control, onScreen), MouseButton::Left, held);
}

// Null when nothing matches or there is no front window. Callers must expect that; tap() and
// pressButton() accept it.
HWND RandomOperator::anyControl(const std::function<bool(HWND)>& wanted) {
    std::vector<HWND> controls;
    if (front()) collectUsable(front(), controls);
    std::erase_if(controls, std::not_fn(wanted));
    return controls.empty() ? HWND() : dice_.pick(controls);
}

HWND RandomOperator::usable(int id) {
    if (boxIsOpen()) return {};
    std::vector<HWND> controls;
    if (front()) collectUsable(front(), controls);
    const auto found = std::ranges::find_if(controls, [id](HWND control) { return GetDlgCtrlID(control) == id; });
    return found == controls.end() ? HWND() : *found;
}

POINT RandomOperator::anyPointIn(HWND control) {
    const RECT area = GetClientRect(control);
    return {dice_.below(area.right), dice_.below(area.bottom)};
}

void RandomOperator::trace(std::string_view action, std::string_view object) const {
    if (!option("FUZZ_TRACE", 0)) return;
    std::printf("[%s] %s %s\n", title().c_str(), std::string(action).c_str(), std::string(object).c_str());
    // Flushed at once, so that the last action is on record even if it brings the program down.
    std::fflush(stdout);
}

}  // namespace fuzz
