// Turns the notifications of a dialog's controls into stored values, field checks and change procedures.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/services.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"

using namespace platform;

namespace dentry {

namespace {

constexpr std::string_view kWarningCaption = "Warning";

bool checkIsDue(const DialogSlot& slot, const ControlEntry& field) {
    return field.check && !field.type.has(FieldType::kUnchecked) && !slot.checking && !slot.lookupOpen &&
           !isLookupButtonOf(slot, GetFocus(), field.id);
}

// A box or finder that the check opens takes the focus, which afterwards goes on to where it was bound, or back.
bool runCheck(DialogSlot& slot, const ControlEntry& field, const Event& event) {
    const Raised checking(slot.checking);
    const HWND gaining = GetFocus();
    const bool accepted = field.check(event) != 0;
    if (slot.closing) return false;

    // The check may have greyed or hidden the control that was next.
    const bool usable = !IsChild(slot.window, gaining) || (IsWindowEnabled(gaining) && IsWindowVisible(gaining));
    const HWND control = GetDlgItem(slot.window, field.id);
    focusAndSelect(!accepted ? control : usable ? gaining : GetNextDlgTabItem(slot.window, control));
    return accepted;
}

// False when the field's value is refused.
bool checkIfDue(DialogSlot& slot, const ControlEntry& field, const Event& event) {
    if (!checkIsDue(slot, field)) return true;
    if (controlOf(field.kind()) == FieldControl::Edit) {
        if (!SendDlgItemMessage(slot.window, field.id, EM_GETMODIFY)) return true;
        slot.state->setEditText(GetDlgItemText(slot.window, field.id));
    }
    return runCheck(slot, field, event);
}

// A money field whose typed text is not a number keeps it and the focus, whether or not the field has a check of its
// own.
bool refusesText(DialogSlot& slot, const ControlEntry& field) {
    if (!isMoneyKind(field.kind()) || slot.checking || slot.lookupOpen) return false;
    const HWND control = GetDlgItem(slot.window, field.id);
    const std::string text = GetWindowText(control);
    if (!SendMessage(control, EM_GETMODIFY) || readsAsNumber(field.kind(), text)) return false;

    // The box gives the focus back to where it was as it opened, which is to be the field and not the next control:
    // the next one's handlers would otherwise run, on a value that is not there.
    const Raised checking(slot.checking);
    focusAndSelect(control);
    warnNotANumber(slot.window, readsAsNegative(field.kind(), text));
    if (!slot.closing) focusAndSelect(control);
    return true;
}

void leaveField(DialogSlot& slot, ControlEntry& field, const Event& event) {
    if (slot.state->messageBoxUp || refusesText(slot, field)) return;
    ReadFieldValue(slot, field);
    field.type.set(FieldType::kArmed, false);
    checkIfDue(slot, field, event);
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
    if (const FieldHandler procedure = code == CBN_SELCHANGE ? field.check : field.change) procedure(event);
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

void warnNotANumber(HWND owner, bool negative) {
    MessageBeep();
    const DEntryState* state = stateOf(owner);
    if (!state || state->options.notANumber.empty()) return;
    const std::string& text =
        negative && !state->options.negativeAmount.empty() ? state->options.negativeAmount : state->options.notANumber;
    DENTRYMESSAGEBOX(owner, text, kWarningCaption, MB_ICONSTOP, state->options.frame);
}

bool checkFocusedField(DialogSlot& slot) {
    const HWND edit = GetFocus();
    const ControlEntry* field = GetParent(edit) == slot.window ? slot.control(GetDlgCtrlID(edit)) : nullptr;
    if (!field || controlOf(field->kind()) != FieldControl::Edit) return true;
    if (refusesText(slot, *field)) return false;
    return checkIfDue(slot, *field,
                      {slot.window, WM_COMMAND, static_cast<WPARAM>(field->id), commandParam(edit, EN_KILLFOCUS)});
}

void HandleFieldNotification(DialogSlot& slot, const Event& event) {
    ControlEntry* field = slot.control(event.id());
    if (!field) return;

    switch (controlOf(field->kind())) {
        case FieldControl::Edit:
            if (event.notification() == EN_KILLFOCUS) leaveField(slot, *field, event);
            if (event.notification() == EN_CHANGE) changeEdit(slot, *field, event);
            return;
        case FieldControl::ComboBox:
            if (event.notification() == CBN_SELCHANGE) field->changedByUser = true;
            return notifyChoice(slot, *field, event, CBN_KILLFOCUS);
        case FieldControl::ListBox: return notifyChoice(slot, *field, event, LBN_KILLFOCUS);
        default:
            if (field->kind() != FieldKind::CheckMark) return;
            if (event.notification() == BN_CLICKED) field->changedByUser = true;
            readCheckMarks(slot, *field);
    }
}

}  // namespace dentry
