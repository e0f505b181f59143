// Keeping a dialog's controls and stored values in step, and tracking what the user has changed. Form has the typed
// access to single values.
#pragma once

#include "dentry/form.h"

namespace dentry {

// Writes the stored values into their controls, or reads them back.
void SHOWDIALOG(platform::HWND dialog);
void SHOWFIELDENTRY(platform::HWND dialog, int id);
void SAVEDIALOG(platform::HWND dialog);

// A field's storage, which may be unaligned. An unknown id is reported, and gives SZMEMORYPOOL.
void* GETDLGPTR(platform::HWND dialog, int id);
bool HASPTR(platform::HWND dialog, int id);
// A scratch buffer, zeroed at every call and as large as any record, for answering requests for what does not exist.
void* SZMEMORYPOOL();

enum class FieldInfo {
    Kind = 0,
    DisplayOnly = 1,
    PopupType = 2,
    OwnStorage = 3,
    Marked = 4,
    Hidden = 5,
    Armed = 6,
    TypeWord = 8,
    Unchecked = 10,
    Decimals = 12,
};
// -1 when there is no such dialog or field.
int GETDENTRYINFO(platform::HWND dialog, int id, FieldInfo attribute);

// Empties the stored values, except dates and kept combo boxes, without showing them. RESETALLCTRLS also empties the
// storage that has no control.
void RESETCTRLS(platform::HWND dialog);
void RESETALLCTRLS(platform::HWND dialog);

void SETDECIMALPLACES(platform::HWND dialog, int id, int places);
// Shows an amount of zero as nothing.
void BLOCKBLANKNUMBERS(platform::HWND dialog, int id, bool on);
// Makes a field editable or display-only. Answers 1; 0 for an unknown dialog; -1 for one without fields.
int ENABLECONTROL(platform::HWND dialog, int id, bool enable);
// Despite its name, true for a field that is display-only.
bool ISCONTROLENABLED(platform::HWND dialog, int id);

// True when the dialog has unsaved edits and, if `ask`, the user chose to stay with them.
bool HASTHEREBEENAMODIFY(platform::HWND dialog, bool ask);
bool ABANDONCHANGES(platform::HWND dialog, bool ask);
void RESETMODIFYFLAGS(platform::HWND dialog);
// Counts the field as changed by the user, for work that its control does not show as an edit: rows ticked in a list,
// or choices made in a dialog that the window opened.
void markModified(platform::HWND dialog, int id);

}  // namespace dentry
