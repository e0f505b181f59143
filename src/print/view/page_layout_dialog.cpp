/*
 * Builds a dialog from the groups of fields in a form and lets the user edit copies of their
 * values. Lengths are kept in printer units and turned into text in inches or centimetres, rounded
 * to hundredths, when shown. They are read back in the unit that was on display, so the texts must
 * be read before the unit changes. The caller's values are touched only by OK, after the limits
 * have been checked, and are put back if the form objects to them.
 */
#include "print/view/page_layout_dialog.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "print/format/report_file.h"

using namespace platform;

namespace print {
namespace {

using Kind = LayoutField::Kind;

constexpr std::string_view kCaption = "Page Layout";
// A form's field ids must differ from these and from IDOK and IDCANCEL, or clicking a check box
// would run one of the buttons' actions.
constexpr int kInch = 200, kCm = 201, kDefault = 202;
constexpr double kCmPerInch = 2.54, kInchesPerCm = 0.3937007;

// In dialog units. Fields stand two to a row.
constexpr int kMargin = 8, kWidth = 232, kColumn = 104, kLabelWidth = 62, kRow = 16, kFieldHeight = 12;
constexpr int kButtonWidth = 50, kButtonHeight = 14, kGap = 4;

// Gives the y below the group.
int addGroup(std::vector<DialogItem>& items, const LayoutGroup& group, int top) {
    // One row for every two fields, rounded up, and one for the title: three fields need 3 rows of
    // 16 and 2 more, 50 in all.
    const int height = kRow * ((static_cast<int>(group.fields.size()) + 1) / 2 + 1) + kGap / 2;
    items.push_back({"Button", group.title, 0, WS_VISIBLE | BS_GROUPBOX, kMargin, top, kWidth - 2 * kMargin, height});
    for (int i = 0; const LayoutField& field : group.fields) {
        // Odd fields go to the right-hand column. The counter moves on only in the next statement,
        // so x and y belong to the same field: number 3 lands at x 120, one row below the first.
        const int x = 2 * kMargin + i % 2 * kColumn;
        const int y = top + kRow - kGap / 2 + i++ / 2 * kRow;
        constexpr DWORD kStop = WS_VISIBLE | WS_TABSTOP;
        // A check box carries its own label, so it needs no separate text and may use the column's
        // whole width.
        if (field.kind == Kind::Flag) {
            items.push_back(
                {"Button", field.label, field.id, kStop | BS_AUTOCHECKBOX, x, y, kColumn - kMargin, kFieldHeight});
            continue;
        }
        items.push_back({"Static", field.label, 0, WS_VISIBLE | SS_LEFT, x, y, kLabelWidth, kFieldHeight});
        items.push_back({"Edit", "", field.id, kStop | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL, x + kLabelWidth, y,
                         kColumn - kLabelWidth - kMargin, kFieldHeight});
    }
    return top + height + kGap;
}

DialogTemplate PAGELAYOUTDLG(const PageLayoutForm& form) {
    std::vector<DialogItem> items;
    int y = kMargin - kGap / 2;
    for (const LayoutGroup& group : form.groups) y = addGroup(items, group, y);

    constexpr DWORD kRadio = WS_VISIBLE | BS_RADIOBUTTON;
    constexpr int kRadioLeft = 2 * kMargin + kLabelWidth, kRadioWidth = 36;
    items.push_back({"Static", "Measurements", 0, WS_VISIBLE | SS_LEFT, 2 * kMargin, y, kLabelWidth, kFieldHeight});
    // WS_GROUP here and on the Default button encloses the two radio buttons, so the arrow keys
    // move between just these. They are not automatic: show() sets the mark.
    items.push_back(
        {"Button", "&inch", kInch, kRadio | WS_GROUP | WS_TABSTOP, kRadioLeft, y, kRadioWidth, kFieldHeight});
    items.push_back({"Button", "&cm", kCm, kRadio, kRadioLeft + kRadioWidth, y, kRadioWidth, kFieldHeight});
    y += kRow + kGap;

    const auto button = [&](const char* text, int id, int x, DWORD type) {
        items.push_back(
            {"Button", text, id, WS_VISIBLE | WS_TABSTOP | WS_GROUP | type, x, y, kButtonWidth, kButtonHeight});
    };
    button("&Default", kDefault, kMargin, BS_PUSHBUTTON);
    // Placed from the right edge: OK starts at 120 and Cancel at 174, which ends at 224, one
    // margin short of the width.
    button("OK", IDOK, kWidth - kMargin - 2 * kButtonWidth - kGap, BS_DEFPUSHBUTTON);
    button("Cancel", IDCANCEL, kWidth - kMargin - kButtonWidth, BS_PUSHBUTTON);
    return {.caption = std::string(kCaption), .cx = kWidth, .cy = y + kButtonHeight + kMargin, .items = items};
}

// Nothing, rounded from either side, shows as "0.00" and never as "-0.00".
std::string lengthText(double length) {
    const double rounded = roundedToHundredths(length);
    return format("%4.2f", rounded == 0 ? 0.0 : rounded);
}

// Holds the state of one open dialog. It refers to the form and its fields instead of copying
// them, so the form must stay alive and its groups unchanged meanwhile.
class PageLayoutDialog {
public:
    explicit PageLayoutDialog(const PageLayoutForm& form) : form_(form) {
        for (const LayoutGroup& group : form.groups) {
            for (const LayoutField& field : group.fields) entries_.push_back({field});
        }
    }

    LRESULT __PAGELAYOUTDLGPROC(HWND dialog, UINT message, WPARAM id, LPARAM lParam) {
        dialog_ = dialog;
        if (message == WM_INITDIALOG) {
            cm_ = *form_.inCm;
            for (Entry& entry : entries_) entry.value = *entry.field.value;
            show();
            return true;
        }
        // False leaves the message to the dialog's standard handling.
        if (message != WM_COMMAND || commandCode(lParam) != BN_CLICKED) return false;
        switch (id) {
            case kInch:
            case kCm:
                // The texts are still in the old unit, so they are read before cm_ changes and
                // shown again afterwards.
                read();
                cm_ = id == kCm;
                show();
                break;
            case kDefault:
                // Changes only what the dialog shows, and goes back to inches; Cancel still leaves
                // the caller's values as they were.
                cm_ = false;
                for (Entry& entry : entries_) entry.value = entry.field.standard;
                show();
                break;
            case IDOK:
                read();
                // The limits come first, so the form's objection sees only values within them. If
                // either refuses, the dialog stays open.
                if (withinLimits() && store()) EndDialog(dialog, IDOK);
                break;
            case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
        }
        return true;
    }

private:
    struct Entry {
        const LayoutField& field;
        int value = 0;
        std::string shown;  // while the field still says this, its value is kept exactly
    };

    int unitsPerInch(const LayoutField& field) const {
        // Printers may have different densities across and down, so only heights use the vertical
        // one.
        return field.kind == Kind::Height ? form_.unitsPerInch.cy : form_.unitsPerInch.cx;
    }

    std::string textOf(const LayoutField& field, int units) const {
        // At 600 units to the inch, 300 units show as "0.50", or as "1.27" in centimetres.
        const double inches = static_cast<double>(units) / unitsPerInch(field);
        return lengthText(cm_ ? inches * kCmPerInch : inches);
    }

    int unitsOf(const LayoutField& field, std::string_view text) const {
        constexpr double kLongest = 999;
        // The reverse of textOf: "1.27" in centimetres at 600 to the inch comes to just under 300
        // and is rounded to 300. Clamping first keeps a long row of digits from overflowing the
        // conversion to int.
        const double length = roundedToHundredths(std::clamp(leadingNumber(text), -kLongest, kLongest));
        return static_cast<int>(std::lround(length * unitsPerInch(field) * (cm_ ? kInchesPerCm : 1)));
    }

    void show() {
        CheckRadioButton(dialog_, kInch, kCm, cm_ ? kCm : kInch);
        for (Entry& entry : entries_) {
            if (entry.field.kind == Kind::Flag) {
                CheckDlgButton(dialog_, entry.field.id, entry.value != 0);
                continue;
            }
            // Remembered so that read() can tell an edited text from one that is merely on
            // display.
            entry.shown =
                entry.field.kind == Kind::Count ? std::to_string(entry.value) : textOf(entry.field, entry.value);
            SetDlgItemText(dialog_, entry.field.id, entry.shown);
        }
    }

    void read() {
        constexpr long long kMostCount = 999;
        for (Entry& entry : entries_) {
            const std::string text = GetDlgItemText(dialog_, entry.field.id);
            if (entry.field.kind == Kind::Flag) {
                entry.value = IsDlgButtonChecked(dialog_, entry.field.id);
            } else if (entry.field.kind == Kind::Count) {
                // A count below 1 becomes 1 and one above 999 becomes 999, without a message.
                entry.value = static_cast<int>(std::clamp(leadingInteger(text), 1LL, kMostCount));
            } else if (text != entry.shown) {
                // Reached only for an edited text. Otherwise 100 units at 600 to the inch, shown
                // as "0.17", would come back as 102, and each change of unit could shift the
                // value.
                entry.value = unitsOf(entry.field, text);
                entry.shown = text;
            }
        }
    }

    // A limit as the message shows it is always accepted.
    bool withinLimits() {
        for (const Entry& entry : entries_) {
            if (!entry.field.limits) continue;
            const auto& [name, least, most] = *entry.field.limits;
            const auto inches = [&](int units) { return textOf(entry.field, units); };
            // Widens each limit to what its rounded text converts to. At 600 to the inch, a least
            // of 98 shows as "0.16", which is 96 units, so 96 is accepted.
            if (entry.value >= std::min(least, unitsOf(entry.field, inches(least))) &&
                entry.value <= std::max(most, unitsOf(entry.field, inches(most)))) {
                continue;
            }
            const std::string unit = cm_ ? " cm" : " inches";
            refuse(name + " must be between " + inches(least) + unit + " and " + inches(most) + unit);
            // After the message the faulty field has the focus with its text selected, ready to be
            // typed over.
            SetFocus(GetDlgItem(dialog_, entry.field.id));
            selectText(GetDlgItem(dialog_, entry.field.id));
            return false;
        }
        return true;
    }

    bool store() {
        const auto exchangeValues = [this] {
            for (Entry& entry : entries_) std::swap(entry.value, *entry.field.value);
        };
        // The objection looks at the caller's own variables, so the new values are swapped into
        // them first. A second swap restores both sides, and the entries keep what the user typed.
        exchangeValues();
        // A form without an objection function accepts everything. The choice of unit is written
        // only afterwards, so the function still finds the old one.
        if (const std::string objection = form_.objection ? form_.objection() : ""; !objection.empty()) {
            exchangeValues();
            refuse(objection);
            return false;
        }
        *form_.inCm = cm_;
        return true;
    }

    void refuse(const std::string& reason) const { MessageBox(dialog_, reason, kCaption, MB_ICONSTOP); }

    const PageLayoutForm& form_;
    std::vector<Entry> entries_;
    // Has no value until the first message arrives, so the methods that use it may run only from
    // the dialog procedure.
    HWND dialog_;
    bool cm_ = false;
};

}  // namespace

bool askPageLayout(HWND owner, const PageLayoutForm& form) {
    // May live on the stack, as the call below returns only when the dialog has ended.
    PageLayoutDialog dialog(form);
    return DialogBoxIndirect({}, PAGELAYOUTDLG(form), owner,
                             std::bind_front(&PageLayoutDialog::__PAGELAYOUTDLGPROC, &dialog)) == IDOK;
}

}  // namespace print
