// Look-ups: a finder dialog of the client chooses the key for an edit field or a grid cell.

#include <algorithm>
#include <deque>

#include "dentry/core/internals.h"
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/window/input.h"

using namespace platform;

namespace dentry {

namespace {

struct Finder {
    HINSTANCE* library = nullptr;
    int dialogNumber = 0;
};

// The chosen key is left in the client's key buffer.
DialogResult openFinder(DialogSlot& slot, const Finder& finder, std::string_view typed) {
    DEntryState& state = *slot.state;
    state.setEditText(typed);
    *state.keyBuffer = *state.editTextBuffer;
    const Raised running(slot.lookupRunning);
    const Raised open(slot.lookupOpen);
    return ADDENTRY(finder.library, slot.window, finder.dialogNumber, state.options.frame);
}

// The finder may have written to other fields too. What the user had changed in them stays changed.
void showAllKeepingEdits(const DialogSlot& slot) {
    std::deque<KeptModifyFlag> kept;
    for (const ControlEntry& field : slot.controls) {
        if (controlOf(field.kind()) == FieldControl::Edit) kept.emplace_back(GetDlgItem(slot.window, field.id));
    }
    SHOWDIALOG(slot.window);
}

void lookUpForEdit(DialogSlot& slot, const Finder& finder, const ControlEntry& field) {
    const HWND edit = GetDlgItem(slot.window, field.id);
    const DialogResult result = openFinder(slot, finder, GetWindowText(edit));
    if (result == DialogResult::NotOpened || slot.closing) return;
    if (result == DialogResult::Cancelled) return focusAndSelect(edit);

    if (field.data) parseField(field.data, field.format(), *slot.state->keyBuffer);
    showAllKeepingEdits(slot);
    SendMessage(edit, EM_SETMODIFY, true);
    SetFocus(edit);
    focusAndSelect(GetNextDlgTabItem(slot.window, edit));
}

void lookUpForCell(DialogSlot& slot, const Finder& finder, HWND grid, int column) {
    const HWND editor = FEFGETEDITHANDLE(grid);
    SetFocus(editor);
    if (GetFocus() != editor) return;
    if (FEFGETCURRENTID(grid) != column) {
        FEFSETXPOS(grid, column);
        FEFSHOWCELL(grid);
    }

    const DialogResult result = openFinder(slot, finder, FEFGETEDITTEXT(grid));
    if (slot.closing) return;
    focusAndSelect(editor);
    if (result != DialogResult::Accepted) return;
    SetWindowText(editor, trimmedRight(*slot.state->keyBuffer));
    FEFCELLMOVE(grid, CellMove::NextCell);
}

std::optional<int> popupTypeOf(const ControlEntry& field, int columnId) {
    if (controlOf(field.kind()) == FieldControl::Edit) return field.type.popupType();
    for (const GridColumn& column : field.gridTable.columns) {
        if (column.id == columnId) return FieldType{static_cast<std::uint16_t>(column.type)}.popupType();
    }
    return std::nullopt;
}

}  // namespace

bool isLookupButtonOf(const DialogSlot& slot, HWND window, int fieldId, int columnId) {
    return std::any_of(slot.lookups.begin(), slot.lookups.end(), [&](const LookupEntry& lookup) {
        return lookup.serves(fieldId, columnId) && GetDlgItem(slot.window, lookup.buttonId) == window;
    });
}

void pressLookupButtons(const DialogSlot& slot, bool down, int fieldId, int columnId) {
    for (const LookupEntry& lookup : slot.lookups) {
        const HWND button = GetDlgItem(slot.window, lookup.buttonId);
        if (!lookup.serves(fieldId, columnId) || !IsWindowEnabled(button)) continue;
        // The release of a Ctrl+F4 that closed another window finds the button up.
        const bool released = !down && SendMessage(button, BM_GETSTATE) & BST_PUSHED;
        SendMessage(button, BM_SETSTATE, down);
        if (released) PostMessage(slot.window, WM_COMMAND, lookup.buttonId);
    }
}

void requestLookups(DialogSlot& slot, int buttonId) {
    for (const LookupEntry& lookup : slot.lookups) {
        if (lookup.buttonId != buttonId || !IsWindowVisible(GetDlgItem(slot.window, buttonId))) continue;
        const ControlEntry* field = slot.control(lookup.fieldId);
        if (!field) continue;
        if (const std::optional<int> popupType = popupTypeOf(*field, lookup.columnId)) {
            PostMessage(slot.window, kOpenLookup, *popupType, MAKELPARAM(lookup.fieldId, lookup.columnId));
        } else {
            JUX();
        }
    }
}

void runLookup(DialogSlot& slot, int popupType, int fieldId, int columnId) {
    const DEntryState& state = *slot.state;
    const ControlEntry* field = slot.control(fieldId);
    if (!field || slot.closing || slot.lookupOpen) return;
    if (!state.getPopupDlgNo || !state.keyBuffer || !state.editTextBuffer) return;

    Finder finder;
    finder.library = state.getPopupDlgNo(popupType, finder.dialogNumber);
    if (!finder.library) return;

    if (columnId == 0) {
        lookUpForEdit(slot, finder, *field);
    } else {
        lookUpForCell(slot, finder, GetDlgItem(slot.window, fieldId), columnId);
    }
}

}  // namespace dentry
