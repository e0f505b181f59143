// The framework's own window messages, commands and window classes.
#pragma once

#include "platform/base/types.h"

namespace dentry {

using namespace platform;

// To a dialog.
constexpr UINT kDialogShown = 1152;  // it has been created and shown
constexpr UINT kButtonFocus = 1225;  // wParam: the button's id; lParam's high word: one of the two codes below
constexpr UINT kOpenDialog = 1226;  // wParam: a dialog number; lParam: the address of its module's handle, or its index
constexpr UINT kListScrolled = 1228;  // wParam: the list box's id
constexpr UINT kOpenLookup = 1234;    // wParam: the popup type; lParam: the field's id and the grid column's id
constexpr UINT kShowFrame = 1237;     // wParam: the show command; lParam: the MDI frame
constexpr UINT kLayOut = 1242;        // it has been set up or resized

constexpr int kButtonGotFocus = 201;
constexpr int kButtonLostFocus = 202;

// To the application window. A window in lParam is read with HWND::from.
constexpr UINT kDialogCardsOff = 1153;   // the user has closed a dialog's hint card
constexpr UINT kFunctionKey = 1230;      // wParam: the key; lParam: the dialog, to which the client may pass it on
constexpr UINT kMenuCommand = 1233;      // wParam: the command; lParam: the dialog in which it was chosen
constexpr UINT kTodayWanted = 1235;      // F5 in a date field. wParam: the field's or grid's id; lParam: the dialog
constexpr UINT kMdiDialogClosed = 1236;  // wParam: the MDI frame to destroy; lParam: the dialog number

// Commands of this range, chosen inside a dialog, go to the application window as kMenuCommand.
constexpr int kFirstMenuCommand = 10000;
constexpr int kLastMenuCommand = 11000;
// Tells a dialog to close without asking.
constexpr int kCloseCommand = 12000;

// The client registers these two: its frame, and the MDI frames, whose procedure is MDICHILDWNDPROC.
constexpr const char* kApplicationClass = "~KKestProgram";
constexpr const char* kMdiFrameClass = "~KMDIChild";

}  // namespace dentry
