/*
 * Shows a modeless dialog that lists the variables offered for one kind of document and puts the
 * chosen one into the word processor's document as a field. The type buttons decide what fill()
 * lists; the justification buttons are read only when insert() runs. Clicks reach onCommand()
 * through the dialog procedure, and takeKey() calls it for keys. The field travels by the
 * clipboard, followed by a paste command to the main window. close() empties dialog_, and the next
 * show() builds a new dialog.
 */
#include "layout/editor/variable_list.h"

#include <algorithm>
#include <utility>

#include "layout/format/fields.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/list_box.h"
#include "platform/desktop/clipboard.h"
#include "platform/draw/objects.h"
#include "platform/window/dialog.h"
#include "platform/wordproc/word_processor.h"

using namespace platform;

namespace editor {
namespace {

using layout::DocumentKind;
using layout::FieldStyle;

constexpr int kInsert = IDOK;
constexpr int kClose = IDCANCEL;
constexpr int kList = 100;
constexpr int kFirstType = 101;
// The type ids end just below this one, so it has to be kFirstType plus the number of entries in
// kTypes: 101 + 7 = 108.
constexpr int kFirstStyle = 108;

template <class Value>
struct Choice {
    const char* caption;
    Value value;
};

// In the order of their ids.
constexpr Choice<DocumentKind> kTypes[] = {
    {"Sales", DocumentKind::Sales},         {"Bank", DocumentKind::Bank},
    {"Statement", DocumentKind::Statement}, {"Remittance", DocumentKind::Remittance},
    {"Purchase", DocumentKind::Purchase},   {"Invoice", DocumentKind::Invoice},
    {"Delivery", DocumentKind::Delivery}};
constexpr Choice<FieldStyle> kStyles[] = {{"Left", FieldStyle::Left},
                                          {"Centre", FieldStyle::Centre},
                                          {"Right", FieldStyle::Right},
                                          {"None", FieldStyle::None}};
constexpr int kLastStyle = kFirstStyle + std::size(kStyles) - 1;

bool isType(int id) {
    return id >= kFirstType && id < kFirstStyle;
}

bool isStyle(int id) {
    return id >= kFirstStyle && id <= kLastStyle;
}

// Adds a group of radio buttons in two columns, the first filled first.
void addChoices(DialogTemplate& dialog, const char* title, const auto& choices, int firstId, POINT at) {
    constexpr int kRow = 12, kColumn = 60;
    // Rounds up, so the first column takes the odd one: 7 choices give 4 rows, and choice 5 lands
    // in column 5 / 4 = 1, row 5 % 4 = 1.
    const int rows = static_cast<int>(std::size(choices) + 1) / 2;
    dialog.items.push_back(
        {"Button", title, -1, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, at.x, at.y, 128, rows * kRow + 17});
    int i = 0;
    for (const auto& choice : choices) {
        // WS_GROUP on the first button alone makes the rest one group with it, in which checking
        // one button clears the others.
        const DWORD style = WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        dialog.items.push_back({"Button", choice.caption, firstId + i, style, at.x + 6 + i / rows * kColumn,
                                at.y + 12 + i % rows * kRow, kColumn - 2, kRow});
        ++i;
    }
}

DialogTemplate VARLISTDLG() {
    constexpr DWORD kStop = WS_VISIBLE | WS_TABSTOP | WS_GROUP;
    DialogTemplate dialog{.caption = "Variable List", .cx = 360, .cy = 146};
    dialog.items = {{"Static", "Variables", -1, WS_VISIBLE, 8, 6, 100, 10},
                    {"ListBox", "", kList, kStop | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 8, 18, 208, 120}};
    addChoices(dialog, "Type", kTypes, kFirstType, {224, 6});
    addChoices(dialog, "Justification", kStyles, kFirstStyle, {224, 76});
    dialog.items.push_back({"Button", "Insert", kInsert, kStop | BS_DEFPUSHBUTTON, 252, 124, 48, 14});
    dialog.items.push_back({"Button", "Close", kClose, kStop, 304, 124, 48, 14});
    return dialog;
}

}  // namespace

void VariableList::show(HWND mainWindow, HWND documentWindow) {
    mainWindow_ = mainWindow;
    // The window goes when documentWindow is destroyed, so the handle may be stale as well as
    // empty; IsWindow() covers both.
    if (!IsWindow(dialog_))
        CreateDialogIndirect({}, VARLISTDLG(), documentWindow, std::bind_front(&VariableList::__VARLISTDLGPROC, this));
    ShowWindow(dialog_, SW_SHOW);
    SetActiveWindow(dialog_);
}

void VariableList::close() {
    DestroyWindow(std::exchange(dialog_, {}));
}

LRESULT VariableList::__VARLISTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // fill() finds the list through dialog_, and this message comes before
        // CreateDialogIndirect() returns, so the handle has to be stored here.
        dialog_ = dialog;
        // The rows pad the name to 40 characters, and the widths after it line up only in a font
        // of fixed pitch.
        SendDlgItemMessage(dialog, kList, WM_SETFONT, toParam(GetStockObject(SYSTEM_FIXED_FONT)));
        CheckDlgButton(dialog, kFirstType, true);
        CheckDlgButton(dialog, kFirstStyle, true);
        fill(DocumentKind::Sales);
    }
    if (message == WM_COMMAND) onCommand(LOWORD(wParam), commandCode(lParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
}

void VariableList::onCommand(int id, int notification) {
    if (isType(id)) fill(kTypes[id - kFirstType].value);
    if (id == kInsert || (id == kList && notification == LBN_DBLCLK)) insert();
    if (id == kClose) close();
}

void VariableList::fill(DocumentKind kind) {
    const ListBox list{GetDlgItem(dialog_, kList)};
    list.clear();
    for (int i = 0; i < std::ssize(variables_); ++i) {
        const layout::LayoutVariableDef& variable = variables_[i];
        // Kinds are bits: a variable with kinds 5 is listed for Sales (1) and Bank (4). The row
        // keeps the index into variables_, since the filter makes row numbers differ from it.
        if (variable.kinds & kind) list.setData(list.add(format("%-40s%d", variable.name.c_str(), variable.width)), i);
    }
    list.setCurrent(0);
}

void VariableList::insert() const {
    const ListBox list{GetDlgItem(dialog_, kList)};
    if (list.current() < 0) return;
    const layout::LayoutVariableDef& variable = variables_[list.data(list.current())];
    for (int id = kFirstStyle; id <= kLastStyle; ++id) {
        if (IsDlgButtonChecked(dialog_, id))
            setClipboardText(layout::fieldText(variable.name, variable.width, kStyles[id - kFirstStyle].value));
    }
    SendMessage(mainWindow_, WM_COMMAND, wordproc::kPasteCommand);
}

bool VariableList::takeKey(UINT key) {
    if (!dialog_ || GetActiveWindow() != dialog_) return false;
    const int focused = GetDlgCtrlID(GetFocus());
    switch (key) {
        case VK_TAB:
            // Runs the focused control's command: a type button refills the list, Close closes. On
            // the list it does nothing, as BN_CLICKED is not LBN_DBLCLK.
            if (isKeyDown(VK_MENU) && !isKeyDown(VK_SHIFT))
                onCommand(focused, BN_CLICKED);
            else
                SendMessage(dialog_, WM_NEXTDLGCTL, isKeyDown(VK_SHIFT));
            return true;
        case VK_RETURN: onCommand(focused == kClose ? kClose : kInsert, BN_CLICKED); return true;
        case VK_ESCAPE: close(); return true;
        // With the focus off the radio buttons this gives false, and the arrow key is left for the
        // list box.
        case VK_UP: return moveChoice(-1);
        case VK_DOWN: return moveChoice(+1);
        default: return false;
    }
}

// False when the focus is on no radio button.
bool VariableList::moveChoice(int step) {
    const int id = GetDlgCtrlID(GetFocus());
    if (!isType(id) && !isStyle(id)) return false;
    const int first = isType(id) ? kFirstType : kFirstStyle;
    const int last = isType(id) ? kFirstStyle - 1 : kLastStyle;
    // Stops at the ends of the group instead of wrapping: from 107, Down stays at 107 and does not
    // go on to 108, the first style.
    const int next = std::clamp(id + step, first, last);
    if (next == id) return true;
    CheckRadioButton(dialog_, first, last, next);
    SetFocus(GetDlgItem(dialog_, next));
    // CheckRadioButton() sends no notification, so the list is refilled by this call.
    onCommand(next, BN_CLICKED);
    return true;
}

}  // namespace editor
