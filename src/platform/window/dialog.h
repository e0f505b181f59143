// Dialogs: making them from templates, running them, their keyboard, and reaching their controls by id.
#pragma once

#include <functional>

#include "platform/window/dialog_template.h"
#include "platform/window/window.h"

namespace platform {

inline constexpr std::string_view kDialogClass = "#32770";

constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Answers 0 to leave a message to the default handling; any other answer is the message's result.
using DLGPROC = std::function<LRESULT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)>;

// Modeless: the message loop offers its messages to IsDialogMessage. `value` is the lParam of WM_INITDIALOG.
HWND CreateDialogIndirect(HINSTANCE module, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                          LPARAM value = 0);

// Modal: disables the owner's top-level window, and answers what EndDialog was given; -1 when it cannot be made,
// and IDCANCEL when it is destroyed or the program is told to quit.
int DialogBoxIndirect(HINSTANCE module, const DialogTemplate& dialog, HWND owner, DLGPROC procedure, LPARAM value = 0);
void EndDialog(HWND dialog, int result);

std::optional<DialogTemplate> loadDialogTemplate(HINSTANCE module, std::string_view name);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Handles a message meant for the dialog or anything in it, with Tab, the arrows, mnemonics, Enter and Escape.
bool IsDialogMessage(HWND dialog, const MSG& message);

// What a control tells the dialog manager in answer to WM_GETDLGCODE. A control of any class that answers
// DLGC_BUTTON is sent BM_CLICK for its mnemonic; for one that answers DLGC_UNDEFPUSHBUTTON, Enter sends its own
// command.
constexpr LRESULT DLGC_WANTARROWS = 0x01, DLGC_WANTTAB = 0x02, DLGC_WANTALLKEYS = 0x04, DLGC_HASSETSEL = 0x08,
                  DLGC_DEFPUSHBUTTON = 0x10, DLGC_UNDEFPUSHBUTTON = 0x20, DLGC_RADIOBUTTON = 0x40,
                  DLGC_WANTCHARS = 0x80, DLGC_STATIC = 0x100, DLGC_BUTTON = 0x2000;

constexpr UINT DM_GETDEFID = WM_USER;      // answers the id that Enter sends
constexpr UINT DM_SETDEFID = WM_USER + 1;  // w: that id

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
std::string GetDlgItemText(HWND dialog, int id);
void SetDlgItemText(HWND dialog, int id, std::string_view text);
void CheckDlgButton(HWND dialog, int id, bool checked);
bool IsDlgButtonChecked(HWND dialog, int id);
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkedId);

// The next visible, enabled control; `control` may lie inside one of the dialog's controls.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous = false);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous = false);

// Dialog units to pixels.
RECT MapDialogRect(const RECT& units);

}  // namespace platform
