// Turns the notifications of a dialog's controls into stored values, field checks and change procedures.

#include <algorithm>

#include "dentry/core/internals.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/window/input.h"

namespace dentry {

namespace {

bool isLookupButtonOf(const DialogSlot& slot, const ControlEntry& field, HWND window) {
    return std::any_of(slot.lookups.begin(), slot.lookups.end(), [&](const LookupEntry& lookup) {
        return lookup.fieldId == field.id && GetDlgItem(slot.window, lookup.buttonId) == window;
    });
}

bool checkIsDue(const DialogSlot& slot, const ControlEntry& field) {
    return field.check && !field.type.has(FieldType::kUnchecked) && !slot.checking && !slot.lookupOpen &&
           !isLookupButtonOf(slot, field, GetFocus());
}

// A box or finder that the check opens takes the focus, which afterwards goes on to where it was bound, or back.
void runCheck(DialogSlot& slot, const ControlEntry& field, const Event& event) {
    const Raised checking(slot.checking);
    const HWND gaining = GetFocus();
    const bool accepted = field.check(event) != 0;
    if (slot.closing) return;

    const HWND control = GetDlgItem(slot.window, field.id);
    if (!accepted) return focusAndSelect(control);

    // The check may have greyed or hidden the control that was next.
    const bool usable = !IsChild(slot.window, gaining) || (IsWindowEnabled(gaining) && IsWindowVisible(gaining));
    if (!usable) return focusAndSelect(GetNextDlgTabItem(slot.window, control));
    if (GetFocus() != gaining) SetFocus(gaining);
    if (isOfClass(gaining, "Edit")) selectText(gaining);
}

void leaveField(DialogSlot& slot, ControlEntry& field, const Event& event) {
    if (slot.state->messageBoxUp) return;
    ReadFieldValue(slot, field);
    field.type.set(FieldType::kArmed, false);
    if (!checkIsDue(slot, field)) return;

    if (controlOf(field.kind()) == FieldControl::Edit) {
        if (!SendDlgItemMessage(slot.window, field.id, EM_GETMODIFY)) return;
        slot.state->setEditText(GetDlgItemText(slot.window, field.id));
    }
    runCheck(slot, field, event);
}

// The first change after set-up, and after each visit, is the framework's own reformatting.
void changeEdit(DialogSlot& slot, ControlEntry& field, const Event& event) {
    ReadFieldValue(slot, field);
    if (!field.change) return;
    if (field.type.has(FieldType::kArmed)) {
        field.change(event);
    } else {
        field.type.set(FieldType::kArmed);
    }
}

void notifyChoice(DialogSlot& slot, ControlEntry& field, const Event& event, int killFocusCode) {
    static_assert(CBN_SELCHANGE == LBN_SELCHANGE && CBN_DBLCLK == LBN_DBLCLK);
    const int code = event.notification();
    if (code == killFocusCode) return leaveField(slot, field, event);
    if (code != CBN_SELCHANGE && code != CBN_DBLCLK) return;

    ReadFieldValue(slot, field);
    if (const Handler procedure = code == CBN_SELCHANGE ? field.check : field.change) procedure(event);
}

// Choosing a radio button silently clears the others of its set.
void readCheckMarks(const DialogSlot& slot, const ControlEntry& clicked) {
    const auto isRadio = [&](const ControlEntry& field) {
        return field.kind() == FieldKind::CheckMark &&
               SendDlgItemMessage(slot.window, field.id, WM_GETDLGCODE) & DLGC_RADIOBUTTON;
    };
    ReadFieldValue(slot, clicked);
    if (!isRadio(clicked)) return;
    for (const ControlEntry& field : slot.controls) {
        if (isRadio(field)) ReadFieldValue(slot, field);
    }
}

}  // namespace

void HandleFieldNotification(DialogSlot& slot, const Event& event) {
    ControlEntry* field = slot.control(event.id());
    if (!field) return;

    switch (controlOf(field->kind())) {
        case FieldControl::Edit:
            if (event.notification() == EN_KILLFOCUS) leaveField(slot, *field, event);
            if (event.notification() == EN_CHANGE) changeEdit(slot, *field, event);
            return;
        case FieldControl::ComboBox: return notifyChoice(slot, *field, event, CBN_KILLFOCUS);
        case FieldControl::ListBox: return notifyChoice(slot, *field, event, LBN_KILLFOCUS);
        default:
            if (field->kind() == FieldKind::CheckMark) readCheckMarks(slot, *field);
    }
}

}  // namespace dentry
