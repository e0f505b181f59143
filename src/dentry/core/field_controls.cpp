// The procedures that give the stock controls of a dialog their behaviour as fields.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/window/input.h"

using namespace platform;

namespace dentry {

namespace {

// Asks for the class's registered procedure on every call, so nothing has to be remembered per
// control when one is subclassed and later restored.
WNDPROC stockProcedure(std::string_view className) {
    return GetClassInfo(className)->lpfnWndProc;
}

LRESULT callStock(std::string_view className, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(stockProcedure(className), control, message, wParam, lParam);
}

// A control's dialog and its row there. Holding it keeps both alive.
struct Field {
    // A null row covers both a parent that is not a known dialog and an id with no row in it. A
    // row that is set therefore implies a slot that is set, and callers test only the row.
    explicit Field(HWND control) : window(control) {
        if (DialogSlot* found = slotOf(GetParent(control))) {
            slot = found->shared_from_this();
            row = slot->control(GetDlgCtrlID(control));
        }
    }

    HWND window;
    std::shared_ptr<DialogSlot> slot;
    ControlEntry* row = nullptr;
};

// Hundredths are stored as a Word, so the test for Double would miss them, yet they are shown with
// decimals like the rest. Integers and texts look the same with and without the focus and are left
// out.
bool isFormattedNumber(const ControlEntry& row) {
    return row.data && (storageOf(row.format()) == Storage::Double || row.kind() == FieldKind::Hundredths);
}

// What was typed into a money field and refused stays as it was typed, for the user to put right.
bool holdsRefusedText(const Field& field) {
    return isMoneyKind(field.row->kind()) && SendMessage(field.window, EM_GETMODIFY) &&
           !readsAsNumber(field.row->kind(), GetWindowText(field.window));
}

// Swaps the padded display for the plain value, ready to be overtyped. Setting an edit control's
// text clears its modify flag, which the later checks depend on, hence the guard around the whole
// procedure.
void takeFocus(const Field& field) {
    const KeptModifyFlag kept(field.window);
    const ControlEntry& row = *field.row;
    // This comes first because formatting the stored value would overwrite the refused text that
    // the user is to correct.
    if (holdsRefusedText(field)) {
        selectText(field.window);
    } else if (isFormattedNumber(row) && row.kind() != FieldKind::Hours) {
        const std::string plain = formatField(row.data, row.format(), true);
        // A zero is shown as an empty field, so that 0.00 need not be deleted before typing.
        SetWindowText(field.window, LATOF(plain) == 0 ? "" : plain);
        selectText(field.window);
    } else if (row.kind() == FieldKind::Text && GetWindowText(field.window).empty()) {
        SetWindowText(field.window, "");  // the change that arms the change procedure
    }
}

// Shows the stored value again in its unfocused form. The store is already up to date, since
// changeEdit reads the field at each EN_CHANGE. Refused text is left alone so that refusesText
// still finds it when EN_KILLFOCUS arrives.
void loseFocus(const Field& field) {
    if (!isFormattedNumber(*field.row) || holdsRefusedText(field)) return;
    const KeptModifyFlag kept(field.window);
    ShowFieldValue(*field.slot, *field.row);
}

bool refuses(const Field& field, WPARAM character) {
    return FilterFieldChar(field.window, static_cast<char>(character), field.row->kind(), false) == 0;
}

LRESULT EDITPROC(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const Field field(edit);
    // Without a row the switch sees WM_NULL, matches no case, and the real message goes to the
    // stock procedure untouched.
    switch (field.row ? message : WM_NULL) {
        case WM_CHAR:
            // Returning here keeps the character from the stock procedure, which would insert it.
            if (refuses(field, wParam)) return 1;
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
            // Both the press and the release of F4 are passed on, so the look-up button can follow
            // the key down and up.
            if (wParam == VK_F4) pressLookupButtons(*field.slot, message == WM_KEYDOWN, field.row->id);
            // Today is asked for once a press: the shell moves the focus on, and a second ask on the release would
            // fill the field that the focus moved to as well.
            if (wParam == VK_F5 && message == WM_KEYDOWN && !(lParam & KF_REPEAT) &&
                field.row->kind() == FieldKind::Date) {
                SendMessage(field.slot->state->options.frame, kTodayWanted, field.row->id, toParam(field.slot->window));
            }
            break;
        case WM_SETCURSOR:
            if (field.row->type.has(FieldType::kDisplayOnly)) return 1;
            break;
        case WM_SETFOCUS:
            if (field.row->type.has(FieldType::kDisplayOnly)) {
                // For WM_SETFOCUS, wParam is the window that has just lost the focus, so a
                // display-only field hands it straight back.
                SetFocus(HWND::from(wParam));
                return 1;
            }
            takeFocus(field);
            break;
        // Runs before the stock procedure, which is what sends EN_KILLFOCUS to the dialog.
        case WM_KILLFOCUS: loseFocus(field); break;
    }
    return callStock("Edit", edit, message, wParam, lParam);
}

// A field is not checked while its own look-up button has the focus, so the button must not keep it.
void returnFocusToField(const Field& button) {
    // If the click has already moved the focus elsewhere, it stays there.
    if (!button.row || GetFocus() != button.window) return;
    for (const LookupEntry& lookup : button.slot->lookups) {
        if (lookup.buttonId != button.row->id) continue;
        const HWND field = GetDlgItem(button.slot->window, lookup.fieldId);
        // Column 0 marks a look-up of a plain field. Otherwise the field is a grid, and only the
        // look-up for its current column sends the focus back, to the grid's edit control.
        if (lookup.columnId == 0) {
            SetFocus(field);
        } else if (FEFGETCURRENTID(field) == lookup.columnId) {
            SetFocus(FEFGETEDITHANDLE(field));
        }
    }
}

// BM_SETSTATE 0 releases a button, disabled or not: nothing else would release one left shown pushed.
LRESULT BUTTONPROC(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        const int code = message == WM_SETFOCUS ? kButtonGotFocus : kButtonLostFocus;
        // Posted rather than sent, so the dialog handles it after the focus change in progress has
        // finished.
        PostMessage(GetParent(button), kButtonFocus, GetDlgCtrlID(button), MAKELPARAM(0, code));
    }
    const LRESULT result = callStock("Button", button, message, wParam, lParam);
    // The Field is built only after the stock procedure returns: that call runs the click's
    // handler, which may close the dialog, and an earlier row would not show it.
    if (message == WM_LBUTTONUP) returnFocusToField(Field(button));
    return result;
}

// The space bar acts as a double click in a list box field, which notifyChoice answers by reading
// the field and running its change procedure. The space then still reaches the stock procedure.
LRESULT LISTBOXPROC(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && wParam == ' ') {
        const Field field(list);
        if (field.row && field.row->kind() == FieldKind::ListBox) {
            SendMessage(field.slot->window, WM_COMMAND, field.row->id, MAKELPARAM(0, LBN_DBLCLK));
        }
    }
    // Sent before the stock procedure scrolls, so the dialog hears of it while the list is still
    // at its old position.
    if (message == WM_VSCROLL) SendMessage(GetParent(list), kListScrolled, GetDlgCtrlID(list));
    return callStock("ListBox", list, message, wParam, lParam);
}

struct Subclass {
    std::string_view className;
    WNDPROC procedure;
};

// Classes not listed here, such as combo boxes, keep their own procedure, and subclassFor returns
// null for them.
constexpr Subclass kSubclasses[] = {{"Button", BUTTONPROC}, {"Edit", EDITPROC}, {"ListBox", LISTBOXPROC}};

const Subclass* subclassFor(HWND control) {
    const auto* found = std::find_if(std::begin(kSubclasses), std::end(kSubclasses),
                                     [&](const Subclass& each) { return isOfClass(control, each.className); });
    return found == std::end(kSubclasses) ? nullptr : found;
}

}  // namespace

void SubclassFieldControls(const DialogSlot& slot) {
    for (const ControlEntry& row : slot.controls) {
        if (controlOf(row.kind()) == FieldControl::None) continue;
        const HWND control = GetDlgItem(slot.window, row.id);
        if (!control && ISKESTDEBUG()) DEntryErrorBox("Control doesn't exist - " + std::to_string(row.id));

        const Subclass* subclass = subclassFor(control);
        if (!subclass) continue;
        // The field procedures forward to the class procedure, not to whatever was installed
        // before, so replacing a foreign one would cut it off. A second call for the same dialog
        // also ends in the error box, as its controls are no longer stock.
        if (GetWindowProc(control) == stockProcedure(subclass->className)) {
            SubclassWindow(control, subclass->procedure);
        } else {
            DEntryErrorBox("Control Procedure different can't SubClass");
        }
    }
}

// Needs no saved procedures: SubclassFieldControls replaces only a stock one, so putting back the
// class's own undoes it.
void UnsubclassFieldControls(const DialogSlot& slot) {
    for (const ControlEntry& row : slot.controls) {
        const HWND control = GetDlgItem(slot.window, row.id);
        if (const Subclass* subclass = subclassFor(control))
            SubclassWindow(control, stockProcedure(subclass->className));
    }
}

void focusAndSelect(HWND control) {
    if (!control) return;
    SetFocus(control);
    // The focus is checked again because the control may not have kept it: a display-only field
    // gives it back at once in EDITPROC.
    if (isOfClass(control, "Edit") && GetFocus() == control) selectText(control);
}

char FilterFieldChar(HWND edit, char character, FieldKind kind, bool inGrid) {
    // EM_GETSEL packs the start of the selection in the low word and its end in the high word.
    const LRESULT selection = SendMessage(edit, EM_GETSEL);
    const std::string text = GetWindowText(edit);
    return filterCharacter(kind, inGrid, {text, LOWORD(selection), HIWORD(selection)}, character);
}

}  // namespace dentry
