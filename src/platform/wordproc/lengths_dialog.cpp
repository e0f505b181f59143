/*
 * Shows a modal form of labelled length fields in centimetres and turns what was typed back into
 * twips. askLengths builds the dialog from the form and, on OK, has takeLengths read the fields,
 * check them and either store them in the form or give an objection. Field ids tie the two halves
 * together: both count up from kFirstField in the order of form.lengths.
 */
#include "platform/wordproc/lengths_dialog.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"
#include "platform/window/message_box.h"
#include "platform/writefile/document.h"

namespace wordproc {
namespace {

using namespace platform;

constexpr double kTwipsPerCentimetre = writefile::kTwipsPerInch / 2.54;
constexpr double kLongest = 55;  // centimetres; a document can store little more
constexpr int kFirstField = 100;

// Two decimals lose precision: at about 566.93 twips to the centimetre, 567 and 568 twips both
// show as 1.00. takeLengths compares the fields with this same text to see which were retyped.
std::string textOf(const LengthsForm& form, int twips) {
    return twips == 0 && form.blankForZero ? "" : format("%.2f", twips / kTwipsPerCentimetre);
}

DialogTemplate templateOf(const LengthsForm& form) {
    constexpr int kMargin = 8, kRow = 16, kColumn = 96, kRows = 6, kButton = 48, kButtons = 2 * kButton + 4;
    const int count = static_cast<int>(form.lengths.size());
    const int buttonsTop = kMargin + std::min(count, kRows) * kRow + 4;
    // Fields run down six to a column, so 7 of them take (7 - 1) / 6 + 1 = 2 columns and a width
    // of 2 * 96 + 16 = 208. With a single column the buttons are wider and decide: 100 + 16 = 116.
    const int width = std::max(((count - 1) / kRows + 1) * kColumn, kButtons) + 2 * kMargin;
    DialogTemplate dialog{.caption = form.title, .cx = width, .cy = buttonsTop + 14 + kMargin};
    for (int i = 0; i < count; ++i) {
        const int x = kMargin + i / kRows * kColumn;
        const int y = kMargin + i % kRows * kRow;
        const DWORD field = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_RIGHT;
        dialog.items.push_back({"Static", form.lengths[i].label, -1, WS_VISIBLE, x, y, 36, 12});
        dialog.items.push_back(
            {"Edit", textOf(form, form.lengths[i].twips), kFirstField + i, field, x + 38, y, 34, 12});
        dialog.items.push_back({"Static", "cm", -1, WS_VISIBLE, x + 76, y, 14, 12});
    }
    const DWORD button = WS_VISIBLE | WS_TABSTOP;
    const int left = width - kMargin - kButtons;
    dialog.items.push_back({"Button", "OK", IDOK, button | BS_DEFPUSHBUTTON, left, buttonsTop, kButton, 14});
    dialog.items.push_back({"Button", "Cancel", IDCANCEL, button, left + kButtons - kButton, buttonsTop, kButton, 14});
    return dialog;
}

// Gives the objection to what was typed, or else stores it.
std::string takeLengths(HWND dialog, LengthsForm& form) {
    // Works on a copy, so that refused input leaves the form as it was.
    std::vector<Length> lengths = form.lengths;
    int id = kFirstField;
    for (Length& length : lengths) {
        const std::string text(trimmed(GetDlgItemText(dialog, id++)));
        // A field that still reads as it was shown is left alone, so 568 twips stay 568 rather
        // than turn into 567 by way of 1.00.
        if (text == textOf(form, length.twips)) continue;
        const double centimetres = leadingNumber(text);
        if (text.find_first_not_of("0123456789.") != text.npos || centimetres > kLongest)
            return format("Type each length as a number of centimetres from 0 to %.0f.", kLongest);
        length.twips = static_cast<int>(std::lround(centimetres * kTwipsPerCentimetre));
    }
    std::string objection = form.objection(lengths);
    if (objection.empty()) form.lengths = lengths;
    return objection;
}

}  // namespace

bool askLengths(HWND owner, LengthsForm& form) {
    const auto procedure = [&](HWND dialog, UINT message, WPARAM id, LPARAM) -> LRESULT {
        if (message != WM_COMMAND || (id != IDOK && id != IDCANCEL)) return message == WM_INITDIALOG;
        // Cancel counts as no objection and never reads the fields. An objection to OK leaves the
        // dialog open, with the typed text still in it.
        if (const std::string objection = id == IDOK ? takeLengths(dialog, form) : ""; objection.empty())
            EndDialog(dialog, static_cast<int>(id));
        else
            MessageBox(dialog, objection, form.title, MB_ICONEXCLAMATION);
        return 1;
    };
    return DialogBoxIndirect({}, templateOf(form), owner, procedure) == IDOK;
}

}  // namespace wordproc
