// What the framework calls in its client: handlers, checks and row callbacks, and the five entry points that find them.
#pragma once

#include <string>
#include <variant>

#include "dentry/form.h"
#include "dentry/grid/columns.h"
#include "dentry/list/columns.h"

namespace dentry {

// A message for a handler.
struct Event {
    Form dialog;
    platform::UINT message = 0;
    platform::WPARAM wParam = 0;
    platform::LPARAM lParam = 0;
    bool initialising = false;  // a field's change procedure is being run once, as the dialog is set up

    // Of a command, a field check or a change procedure: the control, and its notification code.
    int id() const { return platform::LOWORD(wParam); }
    int notification() const { return platform::HIWORD(lParam); }
};

// A message handler answers non-zero when it has handled the message, and takes the place of the framework's own
// handling: one for WM_COMMAND must close the dialog on IDCANCEL and kCloseCommand itself. A field check answers 0
// to keep the focus in its field.
using FieldHandler = int (*)(const Event& event);

using GraphCallback = int (*)(platform::HWND control, int operation, void* block);

// Whatever a function number stands for; nothing, for 0 and for an unknown number.
using Function =
    std::variant<std::monostate, FieldHandler, ListItemCallback, GridColumnCheck, GridLineCheck, GraphCallback>;

// The entry points that DEINIT looks up in the client module, under the names in quotes.
using MakeFunctionPtrProc = Function (*)(int functionNumber);  // "MakeFunctionPtr"
// While a dialog's fields are being bound it has no window yet: `dialog` is kReservedWindow, which GETDLGPTR accepts.
using MakeRecPtrProc = void* (*)(platform::HWND dialog, int fieldNumber);  // "MakeRecPtr"
// Answers with the handle of the module that holds the look-up dialog, or null when the type has none.
using GetPopupDlgNoProc = platform::HINSTANCE* (*)(int popupType, int& dialogNumber);  // "GetPopupDlgNo"
using GetBufferProc = std::string& (*)();  // "GetPartialKey" and "GetEditText"

constexpr platform::HWND kReservedWindow{1};

}  // namespace dentry
