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
DialogResult ADDENTRY(HINSTANCE* library, HWND owner, int dialogNumber, HWND application);
// The same for entry `libraryIndex` of the library map, counted from 1, or for the client itself with 0. Given an
// owner, an MDI dialog opens inside that window instead of a frame of its own.
DialogResult ADDENTRY(int libraryIndex, HWND owner, int dialogNumber, HWND application);

// Closes a dialog, which counts as cancelled when the command is IDCANCEL.
void ENDENTRY(HWND dialog, int command);
// The same with the command that a handler was given.
void ENDENTRY(const Event& event);
// Whether the dialog was last closed with Cancel or its close box, or failed to open.
bool WASDIALOGCANCELLED(int dialogNumber, HWND application);

// A dialog's number, or -1 for any other window; GETDLGENTRY also signals JUX then.
int GETDLGENTRY(HWND dialog);
int GETDLGENTRYNOERROR(HWND dialog);
// None when the dialog is closed; kReservedWindow while it is being made.
HWND GETDLGHANDLE(int dialogNumber, HWND application);
int GETDLGTYPE(HWND dialog);
int SETDLGTYPE(HWND dialog, int popupType);
int SETDLGTYPE(int dialogNumber, int popupType, HWND application);
// The owner that ADDENTRY was given.
HWND DEGETPARENT(HWND dialog);
// Whether an ADDENTRY with this dialog as the owner is still running.
bool HASITANYCHILDREN(HWND dialog);
bool ISITAKESTWINDOW(HWND window, HWND application);
// The number of the active dialog, or 0.
int GETACTIVESCREENNO(HWND application);

// Sends a message to every open dialog.
void SENDGLOBALMESSAGE(HWND application, UINT message, WPARAM wParam, LPARAM lParam);
// For the client's message loop: whether an open dialog took the message.
bool MODELESSDIALOGMESSAGE(MSG& message, HWND application);
// Sends kCloseCommand to the pop-ups that stand over the application window, the topmost first.
void CLOSEALLDIALOGS(HWND application);

// Records which MDI dialogs are open, and where.
void DESAVESCREENS(HWND application);
// Does so only while Shift is held, and tells whether it did.
bool CHECKIFSAVE(HWND application);
// Reopens those of the recorded dialogs that the present user may open.
void DERESTORESCREENS(HWND application, const std::function<bool(int dialogNumber)>& mayOpen);

// The procedure of every dialog.
LRESULT MAINDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace dentry
