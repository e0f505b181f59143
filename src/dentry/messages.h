// The framework's own window messages, commands and window classes.
#pragma once

#include "platform/base/types.h"

namespace dentry {

// To a dialog.
constexpr platform::UINT kDialogShown = 1152;  // it has been created and shown
constexpr platform::UINT kButtonFocus =
    1225;  // wParam: the button's id; lParam's high word: one of the two codes below
constexpr platform::UINT kOpenDialog =
    1226;  // wParam: a dialog number; lParam: the address of its module's handle, or its index
constexpr platform::UINT kListScrolled = 1228;  // wParam: the list box's id
constexpr platform::UINT kOpenLookup = 1234;  // wParam: the popup type; lParam: the field's id and the grid column's id
constexpr platform::UINT kShowFrame = 1237;   // wParam: the show command; lParam: the MDI frame
constexpr platform::UINT kLayOut = 1242;      // it has been set up or resized

constexpr int kButtonGotFocus = 201;
constexpr int kButtonLostFocus = 202;

// To the application window. A window in lParam is read with HWND::from.
constexpr platform::UINT kDialogCardsOff = 1153;  // the user has closed a dialog's hint card
constexpr platform::UINT kFunctionKey =
    1230;  // wParam: the key; lParam: the dialog, to which the client may pass it on
constexpr platform::UINT kMenuCommand = 1233;  // wParam: the command; lParam: the dialog in which it was chosen
constexpr platform::UINT kTodayWanted =
    1235;  // F5 in a date field. wParam: the field's or grid's id; lParam: the dialog
constexpr platform::UINT kMdiDialogClosed = 1236;  // wParam: the MDI frame to destroy; lParam: the dialog number

// Commands of this range, chosen inside a dialog, go to the application window as kMenuCommand.
constexpr int kFirstMenuCommand = 10000;
constexpr int kLastMenuCommand = 11000;
// Tells a dialog to close without asking.
constexpr int kCloseCommand = 12000;

// The client registers these two: its frame, and the MDI frames, whose procedure is MDICHILDWNDPROC.
constexpr const char* kApplicationClass = "~KKestProgram";
constexpr const char* kMdiFrameClass = "~KMDIChild";

}  // namespace dentry
