// A small form with one of each stock control, whose Amount field refuses to be left while it says "bad".
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"

namespace platform {

// Numbered upwards from 100, so kSave is 109. Close uses IDCANCEL instead, so that Escape and the
// button arrive as the same command.
enum SampleId { kAmount = 100, kName, kBalance, kTerms, kOnHold, kCash, kCheque, kTowns, kMemo, kSave };

// The order of the items is the tab order, and each label stands just before its field so that its
// mnemonic leads there. WS_GROUP on Cash starts the radio group and WS_GROUP on the town list ends
// it; a control put between them would join the group.
inline DialogTemplate sampleForm() {
    constexpr DWORD kShown = WS_VISIBLE;
    constexpr DWORD kStop = WS_VISIBLE | WS_TABSTOP;
    constexpr DWORD kField = kStop | WS_BORDER;
    return {.caption = "Payment",
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
            .cx = 280,
            .cy = 160,
            .items = {
                {"Static", "&Amount:", -1, kShown, 8, 8, 36, 12},
                {"Edit", "", kAmount, kField | ES_RIGHT, 48, 8, 60, 12},
                {"Static", "&Name:", -1, kShown, 8, 24, 36, 12},
                {"Edit", "Acme Ltd", kName, kField, 48, 24, 110, 12},
                {"Static", "Balance:", -1, kShown, 8, 40, 36, 12},
                {"Edit", "120.00", kBalance, kField | ES_RIGHT | WS_DISABLED, 48, 40, 60, 12},
                {"Static", "&Terms:", -1, kShown, 8, 56, 36, 12},
                {"ComboBox", "", kTerms, kStop | CBS_DROPDOWNLIST, 48, 56, 110, 80},
                {"Button", "On &hold", kOnHold, kStop | BS_AUTOCHECKBOX, 48, 72, 60, 12},
                {"Button", "Method", -1, kShown | BS_GROUPBOX, 8, 90, 150, 40},
                {"Button", "&Cash", kCash, kStop | WS_GROUP | BS_AUTORADIOBUTTON, 16, 101, 60, 12},
                {"Button", "Che&que", kCheque, kShown | BS_AUTORADIOBUTTON, 16, 114, 60, 12},
                {"ListBox", "", kTowns, kField | WS_GROUP | LBS_NOTIFY | LBS_SORT, 168, 8, 104, 60},
                {"Edit", "", kMemo, kField | ES_MULTILINE | ES_WANTRETURN, 168, 74, 104, 56},
                {"Button", "&Save", kSave, kStop | BS_DEFPUSHBUTTON, 168, 138, 50, 14},
                {"Button", "Close", IDCANCEL, kStop, 222, 138, 50, 14},
            }};
}

// Serves as the dialog procedure. Pass it by std::ref where the counts are to be read, since a
// copy would count apart.
struct SampleForm {
    std::vector<std::pair<int, int>> commands;  // id and notification code
    int refusals = 0;
    int saves = 0;

    LRESULT operator()(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) return setUp(dialog);
        if (message != WM_COMMAND) return 0;
        const int code = commandCode(lParam);
        // Recorded before it is acted on, because the box below runs its own message loop and more
        // commands may arrive meanwhile.
        commands.emplace_back(wParam, code);
        if (wParam == kSave) ++saves;
        if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        if (wParam == kAmount && code == EN_KILLFOCUS && GetDlgItemText(dialog, kAmount) == "bad") {
            ++refusals;
            MessageBox(dialog, "That is not an amount.", "Warning", MB_ICONEXCLAMATION);
            // The focus was already leaving when EN_KILLFOCUS came, so it is fetched back once the
            // box has closed.
            SetFocus(GetDlgItem(dialog, kAmount));
        }
        return 1;
    }

    static LRESULT setUp(HWND dialog) {
        // The terms keep this order, as the combo box has no sort style; LBS_SORT rearranges the
        // towns.
        for (const char* terms : {"7 days", "30 days", "60 days"}) ComboBox{GetDlgItem(dialog, kTerms)}.add(terms);
        for (const char* town : {"York", "Bath", "Leeds", "Ely", "Hull", "Derby", "Ripon", "Wells"}) {
            ListBox{GetDlgItem(dialog, kTowns)}.add(town);
        }
        CheckDlgButton(dialog, kCash, true);
        // Nonzero leaves the first focus to the dialog manager, which gives it to Amount, the
        // first tab stop.
        return 1;
    }
};

}  // namespace platform
