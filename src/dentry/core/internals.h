// What the files of the framework's core call in one another.
#pragma once

#include "dentry/core/state.h"
#include "platform/window/dialog.h"

namespace dentry {

// start.cpp
// The file of one of the client's resource modules.
std::string modulePath(const DEntryState& state, std::string_view shortName);

// field_values.cpp
[[nodiscard]] bool AllocFieldStorage(DialogSlot& slot);
void PrepareFieldControls(DialogSlot& slot);
void ShowFieldValue(const DialogSlot& slot, const ControlEntry& field);
void ReadFieldValue(const DialogSlot& slot, const ControlEntry& field);
// The field of this id; when there is none, null, after a complaint that names the caller.
ControlEntry* requireField(platform::HWND dialog, int id, std::string_view caller);

// Setting an edit field's text clears its modify flag; this puts the flag back at the end of a scope.
class KeptModifyFlag {
public:
    explicit KeptModifyFlag(platform::HWND edit);
    ~KeptModifyFlag();
    KeptModifyFlag(const KeptModifyFlag&) = delete;
    KeptModifyFlag& operator=(const KeptModifyFlag&) = delete;

private:
    platform::HWND edit_;
    platform::WPARAM modified_;
};

// field_controls.cpp
void SubclassFieldControls(const DialogSlot& slot);
void UnsubclassFieldControls(const DialogSlot& slot);
// Gives a control the focus, and selects all of an edit field's text.
void focusAndSelect(platform::HWND control);

// field_events.cpp
void HandleFieldNotification(DialogSlot& slot, const Event& event);
// Runs the check of the edit field that has the focus, as leaving it would. False when its value is refused.
bool checkFocusedField(DialogSlot& slot);
// Tells the user, as a check tells of a refusal, that what a money field or cell holds is not a number.
void warnNotANumber(platform::HWND owner, bool negative = false);

// lookups.cpp
// A field is an edit field, or a grid together with one of its columns.
bool isLookupButtonOf(const DialogSlot& slot, platform::HWND window, int fieldId, int columnId = 0);
// F4 holds the field's buttons down, and clicks them as it is released.
void pressLookupButtons(const DialogSlot& slot, bool down, int fieldId, int columnId = 0);
// Posts kOpenLookup for each field that this button serves.
void requestLookups(DialogSlot& slot, int buttonId);
void runLookup(DialogSlot& slot, int popupType, int fieldId, int columnId);

// dialog_layout.cpp
void measureDialog(DialogSlot& slot);
void placeFooters(const DialogSlot& slot);
void LayoutDialogControls(DialogSlot& slot);
// Keeps a window that holds the dialog to the sizes that its controls can follow.
void limitSize(const DialogSlot& slot, platform::HWND window, platform::MINMAXINFO& limits);

// slots.cpp
// Makes the window of a dialog whose slot is reserved.
platform::HWND createModeless(DialogSlot& slot, const platform::DialogTemplate& layout, platform::HWND parent);
// Gives up the dialog's number. Its tables and storage go with the last of its windows and running handlers.
void FreeDialogSlot(DialogSlot& slot);

// mdi_frames.cpp
// Opens a dialog in a new MDI frame, or in `callersFrame` if there is one.
[[nodiscard]] bool openInFrame(DialogSlot& slot, const platform::DialogTemplate& layout, platform::HWND callersFrame);
void closeFrame(DialogSlot& slot);
void showFrame(DialogSlot& slot, int showCommand);
void bringFrameForward(DialogSlot& slot);
// Notes which control has the focus, for when the frame next gets it.
void rememberFocus(DialogSlot& slot);
void CloseComboDropDowns(const DialogSlot& slot);
// The dialog or other window that function keys are meant for.
platform::HWND activeTarget(const DEntryState& state);

// screens.cpp
// Forgets every remembered position when the screen is not the size it was.
void checkScreenSize(const DEntryState& state);
bool rememberPosition(const DialogSlot& slot);
std::optional<platform::RECT> rememberedPosition(const DialogSlot& slot);  // on the screen

// mdi_client.cpp
void fitMdiClient(const DEntryState& state);
platform::LRESULT MDICLIENTHOOKPROC(platform::HWND client, platform::UINT message, platform::WPARAM wParam,
                                    platform::LPARAM lParam);

// hooks.cpp
platform::LRESULT KEYBOARDFILTERFUNC(int code, platform::WPARAM key, platform::LPARAM flags);
platform::LRESULT MESSAGEFILTERFUNC(int code, platform::WPARAM wParam, platform::LPARAM lParam);

}  // namespace dentry
