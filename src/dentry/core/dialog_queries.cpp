// Finding open dialogs, and reaching all of them.

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/services.h"

using namespace platform;

namespace dentry {

namespace {

bool isDialogNumber(int number) {
    return number >= 0 && number < kDialogCount;
}

// Null for an unknown application, a number out of range, or a dialog that has no slot at present.
DialogSlot* slotOfNumber(int number, HWND application) {
    const DEntryState* state = stateOf(application);
    return state && isDialogNumber(number) ? state->slots[number].get() : nullptr;
}

}  // namespace

// An unknown application or number counts as cancelled, so a caller does not go on to use results
// that are not there.
bool WASDIALOGCANCELLED(int dialogNumber, HWND application) {
    const DEntryState* state = stateOf(application);
    return !state || !isDialogNumber(dialogNumber) || state->cancelled[dialogNumber];
}

int GETDLGENTRY(HWND dialog) {
    const DialogSlot* slot = requireSlot(dialog);
    return slot ? slot->number : -1;
}

// Looks up with slotOf where GETDLGENTRY goes through requireSlot, for windows that may well not
// be dialogs. Failure is -1 because 0 is a valid number.
int GETDLGENTRYNOERROR(HWND dialog) {
    const DialogSlot* slot = slotOf(dialog);
    return slot ? slot->number : -1;
}

HWND GETDLGHANDLE(int dialogNumber, HWND application) {
    const DialogSlot* slot = slotOfNumber(dialogNumber, application);
    return slot ? slot->window : HWND{};
}

int GETDLGTYPE(HWND dialog) {
    const DialogSlot* slot = requireSlot(dialog);
    return slot ? slot->popupType : 0;
}

// Returns the type it was given even when there was no slot to store it in.
int SETDLGTYPE(HWND dialog, int popupType) {
    if (DialogSlot* slot = requireSlot(dialog)) slot->popupType = popupType;
    return popupType;
}

int SETDLGTYPE(int dialogNumber, int popupType, HWND application) {
    if (DialogSlot* slot = slotOfNumber(dialogNumber, application)) slot->popupType = popupType;
    return popupType;
}

HWND DEGETPARENT(HWND dialog) {
    const DialogSlot* slot = requireSlot(dialog);
    return slot ? slot->owner : HWND{};
}

bool HASITANYCHILDREN(HWND dialog) {
    const DialogSlot* slot = requireSlot(dialog);
    return slot && slot->openingChild;
}

// True for the frame itself and for windows with a slot of their own in the same application; a
// control inside a dialog does not count.
bool ISITAKESTWINDOW(HWND window, HWND application) {
    const DEntryState* state = stateOf(application);
    return state && (window == state->options.frame || (slotOf(window) && stateOf(window) == state));
}

int GETACTIVESCREENNO(HWND application) {
    const DEntryState* state = stateOf(application);
    // With no active dialog the -1 becomes 0, so the result cannot be told from dialog number 0.
    return state ? std::max(GETDLGENTRYNOERROR(activeTarget(*state)), 0) : 0;
}

void SENDGLOBALMESSAGE(HWND application, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const DEntryState* state = stateOf(application)) {
        for (const auto& slot : state->openDialogs()) SendMessage(slot->window, message, wParam, lParam);
    }
}

// True means that the message has been dealt with, and the program's loop must not translate or
// dispatch it again. Modal dialogs are left out.
bool MODELESSDIALOGMESSAGE(MSG& message, HWND application) {
    const DEntryState* state = stateOf(application);
    if (!state) return false;
    for (const auto& slot : state->openDialogs()) {
        if (slot->kind != WindowKind::Modal && IsDialogMessage(slot->window, message)) return true;
    }
    return false;
}

// Walks from the last active popup up the chain of parents to the application, so inner dialogs
// close before those that opened them. A dialog that stays open does not stop the walk.
void CLOSEALLDIALOGS(HWND application) {
    HWND window = GetLastActivePopup(application);
    if (window != application && !IsWindowVisible(application)) ShowWindow(window, SW_SHOWNORMAL);
    while (window && window != application) {
        // Fetched before the command is sent, since the window may be gone afterwards.
        const HWND parent = GetParent(window);
        SendMessage(window, WM_COMMAND, kCloseCommand);
        window = parent;
    }
}

}  // namespace dentry
