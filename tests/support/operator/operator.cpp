// What the operator finds by its caption, and does with it.
#include "support/operator/operator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <stdexcept>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/core/services.h"
#include "platform/window/mdi.h"
#include "platform/window/message_box.h"

namespace support {

using namespace platform;

namespace {

// Window property set on a message box by `stopAt` and `boxText`, and checked by `unansweredBox`.
// It sits on the window itself, so a later box starts out unread.
constexpr std::string_view kBoxRead = "read by the operator";

// Puts a caption into the form used for comparing: "&Save As...\tCtrl+S" loses the shortcut after
// the tab, the '&' and the dots, and becomes "save as". The '&' goes before `simplified`, so the
// two blanks left by "Cut && Paste" shrink to one.
QString plain(QString caption) {
    caption = caption.section('\t', 0, 0).remove('&').simplified().toLower();
    while (caption.endsWith(':') || caption.endsWith('.') || caption.endsWith(' ')) caption.chop(1);
    return caption;
}

bool sameCaption(std::string_view a, std::string_view b) {
    return plain(toQString(a)) == plain(toQString(b));
}

// Depth first, in tab order. What is in an MDI client belongs to other windows.
void collectVisible(HWND parent, std::vector<HWND>& found) {
    for (const HWND child : parent ? childWindows(parent) : std::vector<HWND>{}) {
        // Skipping a window skips its whole subtree too, so a visible control on a hidden page is
        // not found.
        if (!IsWindowVisible(child) || isOfClass(child, "MDIClient")) continue;
        found.push_back(child);
        collectVisible(child, found);
    }
}

std::vector<HWND> visibleIn(HWND parent) {
    std::vector<HWND> found;
    collectVisible(parent, found);
    return found;
}

LRESULT codeOf(HWND control) {
    return SendMessage(control, WM_GETDLGCODE);
}

// First match in tab order, or null without a failure, so that `press` can try a second window
// before it reports. The whole text is compared first, then the part before the first comma:
// "Save, disk" answers to "Save".
HWND buttonIn(HWND parent, std::string_view caption) {
    for (const HWND control : visibleIn(parent)) {
        if (!(codeOf(control) & DLGC_BUTTON)) continue;
        const std::string text = GetWindowText(control);
        if (sameCaption(text, caption) || sameCaption(text.substr(0, text.find(',')), caption)) return control;
    }
    return {};
}

HWND mdiClientOf(HWND frame) {
    for (const HWND child : frame ? childWindows(frame) : std::vector<HWND>{}) {
        if (isOfClass(child, "MDIClient")) return child;
    }
    return {};
}

std::string captionsIn(HWND parent) {
    std::string list = "\"" + GetWindowText(parent) + "\" shows:";
    for (const HWND control : visibleIn(parent)) {
        if (const std::string text = GetWindowText(control); !text.empty()) list += " [" + text + "]";
    }
    return list;
}

std::string trimmedText(HWND control) {
    return fromQString(toQString(GetWindowText(control)).trimmed());
}

// The actions from the bar down to the item; empty when one is missing.
std::vector<QAction*> menuPath(std::initializer_list<std::string_view> captions) {
    const core::WindowPtr top = core::find(GetActiveWindow());
    const QWidget* level = top ? top->menuBar : nullptr;
    std::vector<QAction*> path;
    for (const std::string_view caption : captions) {
        // An empty caption ends the path, which lets `menu` pass an unused `subItem` and
        // `menuEnabled` ask about a popup alone.
        if (caption.empty()) break;
        const QList<QAction*> actions = level ? level->actions() : QList<QAction*>{};
        const auto found = std::ranges::find(actions, plain(toQString(caption)),
                                             [](const QAction* action) { return plain(action->text()); });
        if (found == actions.end()) {
            ADD_FAILURE() << "No menu item \"" << caption << "\" in \"" << GetWindowText(GetActiveWindow()) << '"';
            return {};
        }
        path.push_back(*found);
        QMenu* popup = path.back()->menu();
        // The popup is not really opened, so the signal is sent by hand: handlers that fill it or
        // grey its items have to run before its actions are read in the next round.
        if (popup) Q_EMIT popup->aboutToShow();
        level = popup;
    }
    return path;
}

// An empty path counts as not enabled; `all_of` alone would return true for it.
bool allEnabled(const std::vector<QAction*>& path) {
    return !path.empty() && std::ranges::all_of(path, &QAction::isEnabled);
}

// A box the test did not expect ends the test where it stands. Going on would only act on the box, and a test that
// presses a button until the box goes would wait for ever on a box that lacks the button.
[[noreturn]] void stopAt(HWND box, const std::string& what) {
    SetProp(box, kBoxRead, true);  // told here, and not again at the end of the test
    throw std::runtime_error("Unexpected box: " + captionsIn(box) + "; it " + what);
}

QDialog* desktopDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    EXPECT_TRUE(dialog) << "None of the desktop's dialogs is open";
    return dialog;
}

}  // namespace

std::string Operator::unansweredBox() {
    settle();
    const HWND box = GetActiveWindow();
    return isOfClass(box, kMessageBoxClass) && !GetProp(box, kBoxRead) ? captionsIn(box) : "";
}

// Never returns false: it returns true or throws through `stopAt`. Standing first in a condition,
// it settles the program before the lookups after it run.
bool Operator::ready(std::string_view action) {
    if (!unansweredBox().empty()) stopAt(GetActiveWindow(), "is in the way of " + std::string(action));
    return true;
}

// A null button is passed over quietly because the lookup has already recorded the failure. A
// disabled one fails the test but is clicked all the same.
void Operator::pressControl(HWND button) {
    if (!button) return;
    EXPECT_TRUE(core::takesInput(button)) << '"' << GetWindowText(button) << "\" is disabled";
    scrollIntoView(button);
    click(button);
}

void Operator::fillControl(HWND field, std::string_view text) {
    if (!field || !ready("filling a field")) return;
    scrollIntoView(field);
    if (!core::isWithin(field, GetFocus())) click(field);
    // The click can take the focus from another field, and a handler may respond to that with a
    // box, hence a second check before any key is sent.
    if (!ready("filling a field")) return;
    // `ASSERT_TRUE` returns from the function, so the keys never go to some other control. It
    // needs a void function and cannot move into `fill`, which returns a reference.
    ASSERT_TRUE(core::isWithin(field, GetFocus())) << "Field " << GetDlgCtrlID(field) << " does not take the focus";
    key('A', kControl);
    // Ctrl+A has selected the old text, and typing replaces it. Typing nothing would leave it
    // there, so an empty text needs Delete.
    text.empty() ? key(VK_DELETE) : type(text);
}

void Operator::chooseIn(HWND list, std::string_view item) {
    if (!list || !ready("choosing from a list")) return;
    const bool isCombo = isOfClass(list, "ComboBox");
    const std::string wanted(item);
    const auto row =
        static_cast<int>(SendMessage(list, isCombo ? CB_FINDSTRING : LB_FINDSTRING, -1, toParam(wanted.c_str())));
    ASSERT_GE(row, 0) << "The list has no \"" << item << '"';
    ASSERT_TRUE(core::takesInput(list)) << "The list with \"" << item << "\" is disabled";
    scrollIntoView(list);
    if (isCombo) {
        click(list);
        ASSERT_TRUE(QApplication::activePopupWidget() || GetFocus() == list) << "The combo box does not open";
        // The click may have opened the list or only given the combo box the focus. F4 is for the
        // second case; on an open list it would close it.
        if (!QApplication::activePopupWidget()) key(VK_F4);
        // Home makes the first row the starting point whatever was selected before, so row 3 takes
        // three presses of Down.
        key(VK_HOME);
        for (int step = 0; step < row; ++step) key(VK_DOWN);
        enter();
    } else {
        RECT place;
        // Scroll first and measure afterwards, since the rectangle depends on the scroll position.
        // A row from 32 to 48 is then clicked at height 40.
        SendMessage(list, LB_SETTOPINDEX, row);
        SendMessage(list, LB_GETITEMRECT, row, toParam(&place));
        click(list, {1, (place.top + place.bottom) / 2});
    }
}

// As a person would with the scroll bars, when an MDI child reaches beyond the frame.
void Operator::scrollIntoView(HWND control) {
    const HWND child = core::mdiChildAround(control);
    if (!child) return;
    const POINT corner = ClientToScreen(GetParent(child), {});
    const RECT room = GetClientRect(GetParent(child)).moved(corner.x, corner.y);
    const RECT r = GetWindowRect(control);
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (room.contains(centre)) return;
    // The offset is a difference of screen positions, so it holds in the parent's coordinates as
    // well. With a room from 0 to 800 and a centre at x 900, the child moves by 400 - 900 = -500,
    // which puts the control in the middle.
    MoveWindow(child, rectInParent(child).moved((room.left + room.right) / 2 - centre.x,
                                                (room.top + room.bottom) / 2 - centre.y));
    settle();
}

Operator& Operator::press(std::string_view caption) {
    if (!ready("pressing \"" + std::string(caption) + '"')) return *this;
    HWND button = buttonIn(front(), caption);
    if (!button) button = buttonIn(GetActiveWindow(), caption);
    // `ready` lets a box through once it has been read, so one can still be in front here. Without
    // the wanted button it ends the test.
    if (!button && isOfClass(GetActiveWindow(), kMessageBoxClass))
        stopAt(GetActiveWindow(), "has no button \"" + std::string(caption) + '"');
    EXPECT_TRUE(button) << "No button \"" << caption << "\"; " << captionsIn(front());
    pressControl(button);
    return *this;
}

Operator& Operator::press(int id) {
    if (ready("pressing a button")) pressControl(control(id));
    return *this;
}

Operator& Operator::fill(std::string_view label, std::string_view text) {
    if (ready("filling \"" + std::string(label) + '"')) fillControl(control(label), text);
    return *this;
}

Operator& Operator::fill(int id, std::string_view text) {
    if (ready("filling a field")) fillControl(control(id), text);
    return *this;
}

Operator& Operator::tick(std::string_view caption, bool wanted) {
    return ready("ticking a box") && ticked(caption) != wanted ? press(caption) : *this;
}

Operator& Operator::choose(std::string_view label, std::string_view item) {
    chooseIn(control(label), item);
    return *this;
}

Operator& Operator::choose(int id, std::string_view item) {
    chooseIn(control(id), item);
    return *this;
}

Operator& Operator::menu(std::string_view popup, std::string_view item, std::string_view subItem) {
    if (!ready("using the menu")) return *this;
    const std::vector<QAction*> path = menuPath({popup, item, subItem});
    // An empty path means that `menuPath` has already reported the missing item, so only a greyed
    // one is reported here.
    if (allEnabled(path)) {
        path.back()->trigger();
    } else if (!path.empty()) {
        ADD_FAILURE() << "The menu item \"" << item << "\" is greyed";
    }
    return settle();
}

bool Operator::menuEnabled(std::string_view popup, std::string_view item) const {
    return allEnabled(menuPath({popup, item}));
}

Operator& Operator::activate(std::string_view title) {
    const HWND wanted = window(title);
    EXPECT_TRUE(wanted) << "No window \"" << title << '"';
    if (!wanted || !ready("changing windows")) return *this;
    // Goes through `run` because a handler of the activation may open a modal box, which is only
    // accepted on the program's side.
    return run([wanted] { ShowWindow(wanted, IsIconic(wanted) ? SW_RESTORE : SW_SHOW); });
}

Operator& Operator::closeWindow() {
    // Posted, not sent: the program's own loop handles the message, so a question asked on closing
    // opens on its side and `settle` returns with that box in front.
    if (ready("closing a window")) PostMessage(front(), WM_SYSCOMMAND, SC_CLOSE);
    return settle();
}

// Reading has an effect although the method is const: the box is marked, and `ready` then lets the
// next action through to it. `answer` depends on this when it reads first and presses afterwards.
std::string Operator::boxText() const {
    if (!isOfClass(GetActiveWindow(), kMessageBoxClass)) return {};
    SetProp(GetActiveWindow(), kBoxRead, true);
    return GetDlgItemText(GetActiveWindow(), kMessageBoxTextId);
}

Operator& Operator::answer(std::string_view text, std::string_view button) {
    const std::string shown = settle().boxText();
    if (!isOfClass(GetActiveWindow(), kMessageBoxClass)) {
        ADD_FAILURE() << "No box says \"" << text << "\"; " << captionsIn(front());
        return *this;
    }
    EXPECT_NE(shown.find(text), std::string::npos) << "The box says \"" << shown << "\", not \"" << text << '"';
    return press(button);
}

std::string Operator::desktopDialogTitle() const {
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? fromQString(dialog->windowTitle()) : "";
}

Operator& Operator::chooseFile(std::string_view path) {
    const QDialog* dialog = desktopDialog();
    // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has no such
    // child.
    auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    EXPECT_TRUE(name) << "The desktop's dialog does not ask for a file";
    if (!name) return *this;
    name->setText(QString::fromUtf8(path));
    return acceptDesktopDialog();
}

// Accepting may ask a question, and so has to happen on the program's side.
Operator& Operator::acceptDesktopDialog() {
    if (QDialog* dialog = desktopDialog()) QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    return settle();
}

Operator& Operator::cancelDesktopDialog() {
    if (QDialog* dialog = desktopDialog()) QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    return settle();
}

// A pop-up without an MDI client has no active child, and null is not visible, so the active
// window itself is returned. A hidden child is passed over in the same way.
HWND Operator::front() const {
    const HWND child = activeMdiChild(mdiClientOf(GetActiveWindow()));
    return IsWindowVisible(child) ? child : GetActiveWindow();
}

std::string Operator::title() const {
    return GetWindowText(front());
}

HWND Operator::window(std::string_view title) const {
    const auto matches = [&](HWND w) { return IsWindowVisible(w) && sameCaption(GetWindowText(w), title); };
    for (const HWND top : childWindows({})) {
        if (matches(top)) return top;
        if (const HWND client = mdiClientOf(top)) {
            const std::vector<HWND> children = childWindows(client);
            if (const auto found = std::ranges::find_if(children, matches); found != children.end()) return *found;
        }
    }
    return {};
}

// A label outranks a button or a group of the same caption.
HWND Operator::control(std::string_view caption) const {
    // Remembered while the search goes on: what follows a group box is used only if neither a
    // label nor a button has the caption.
    HWND group;
    for (const HWND label : visibleIn(front())) {
        if (!(codeOf(label) & DLGC_STATIC) || !sameCaption(GetWindowText(label), caption)) continue;
        // The control meant is the next visible sibling, so a hidden field between "Amount:" and
        // its edit box is stepped over.
        HWND next = GetWindow(label, GW_HWNDNEXT);
        while (next && (!IsWindowVisible(next) || isOfClass(next, "~KSketchPad"))) next = GetWindow(next, GW_HWNDNEXT);
        if (next && isOfClass(label, "Static")) return next;
        if (!group) group = next;
    }
    const HWND button = buttonIn(front(), caption);
    EXPECT_TRUE(button || group) << "Nothing is called \"" << caption << "\"; " << captionsIn(front());
    return button ? button : group;
}

HWND Operator::control(int id) const {
    // The dialog's own controls come before any inside them, whose ids are their own affair.
    for (std::vector<HWND> level{front()}; !level.empty() && level.front();) {
        // Breadth first, one level of nesting per round. The test of `level.front()` keeps the
        // loop from starting when there is no front window.
        std::vector<HWND> below;
        for (const HWND parent : level) {
            if (const HWND found = GetDlgItem(parent, id)) return found;
            std::ranges::copy(childWindows(parent), std::back_inserter(below));
        }
        level = std::move(below);
    }
    ADD_FAILURE() << "No control " << id << "; " << captionsIn(front());
    return {};
}

std::vector<HWND> Operator::controlsOfClass(std::string_view className) const {
    std::vector<HWND> controls = visibleIn(front());
    std::erase_if(controls, [&](HWND control) { return !isOfClass(control, className); });
    return controls;
}

std::string Operator::text(std::string_view label) const {
    return trimmedText(control(label));
}

std::string Operator::text(int id) const {
    return trimmedText(control(id));
}

bool Operator::ticked(std::string_view caption) const {
    const HWND button = buttonIn(front(), caption);
    EXPECT_TRUE(button) << "No button \"" << caption << "\"; " << captionsIn(front());
    // Any state but 0 counts as ticked, the undetermined one of a three-state box included.
    return SendMessage(button, BM_GETCHECK) != 0;
}

// A direct search, not by `plain`: case and '&' count, and the front window's own title is not
// looked at.
bool Operator::shows(std::string_view text) const {
    return std::ranges::any_of(visibleIn(front()),
                               [&](HWND control) { return GetWindowText(control).find(text) != std::string::npos; });
}

}  // namespace support
