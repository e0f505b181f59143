// Opening, finding and closing dialogs. `application` is the application window, or any window that belongs to it.
#pragma once

#include <functional>

#include "dentry/callbacks.h"

namespace platform {
struct MSG;
}

namespace dentry {

constexpr int kDialogCount = 320;

enum class DialogResult {
    NotOpened = -1,  // it could not be made, or was open already and has been brought forward
    Cancelled = 0,
    Accepted = 1,  // a modal dialog was ended other than by Cancel; any other dialog is now open
};

// Opens a dialog of the module whose handle is `*library`, loading a module of the library map on first use.
// A modal dialog runs to its end first.
DialogResult ADDENTRY(platform::HINSTANCE* library, platform::HWND owner, int dialogNumber, platform::HWND application);
// The same for entry `libraryIndex` of the library map, counted from 1, or for the client itself with 0. Given an
// owner, an MDI dialog opens inside that window instead of a frame of its own.
DialogResult ADDENTRY(int libraryIndex, platform::HWND owner, int dialogNumber, platform::HWND application);

// Closes a dialog, which counts as cancelled when the command is IDCANCEL.
void ENDENTRY(platform::HWND dialog, int command);
// The same with the command that a handler was given.
void ENDENTRY(const Event& event);
// Whether the dialog was last closed with Cancel or its close box, or failed to open.
bool WASDIALOGCANCELLED(int dialogNumber, platform::HWND application);

// A dialog's number, or -1 for any other window; GETDLGENTRY also signals JUX then.
int GETDLGENTRY(platform::HWND dialog);
int GETDLGENTRYNOERROR(platform::HWND dialog);
// None when the dialog is closed; kReservedWindow while it is being made.
platform::HWND GETDLGHANDLE(int dialogNumber, platform::HWND application);
int GETDLGTYPE(platform::HWND dialog);
int SETDLGTYPE(platform::HWND dialog, int popupType);
int SETDLGTYPE(int dialogNumber, int popupType, platform::HWND application);
// The owner that ADDENTRY was given.
platform::HWND DEGETPARENT(platform::HWND dialog);
// Whether an ADDENTRY with this dialog as the owner is still running.
bool HASITANYCHILDREN(platform::HWND dialog);
bool ISITAKESTWINDOW(platform::HWND window, platform::HWND application);
// The number of the active dialog, or 0.
int GETACTIVESCREENNO(platform::HWND application);

// Sends a message to every open dialog.
void SENDGLOBALMESSAGE(platform::HWND application, platform::UINT message, platform::WPARAM wParam,
                       platform::LPARAM lParam);
// For the client's message loop: whether an open dialog took the message.
bool MODELESSDIALOGMESSAGE(platform::MSG& message, platform::HWND application);
// Sends kCloseCommand to the pop-ups that stand over the application window, the topmost first.
void CLOSEALLDIALOGS(platform::HWND application);

// Records which MDI dialogs are open, and where.
void DESAVESCREENS(platform::HWND application);
// Does so only while Shift is held, and tells whether it did.
bool CHECKIFSAVE(platform::HWND application);
// Reopens those of the recorded dialogs that the present user may open.
void DERESTORESCREENS(platform::HWND application, const std::function<bool(int dialogNumber)>& mayOpen);

// The procedure of every dialog.
platform::LRESULT MAINDLG(platform::HWND dialog, platform::UINT message, platform::WPARAM wParam,
                          platform::LPARAM lParam);

}  // namespace dentry
