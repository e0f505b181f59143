// How the entry dialogs look: the band with their title, the cheque, and the colour of their text.

#include <algorithm>
#include <optional>
#include <vector>

#include "app/ledgers/dialogs/ledger.h"
#include "app/res/ids/batches.h"
#include "dentry/services.h"
#include "dentry/widgets/colours.h"
#include "dentry/widgets/pictures.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace dentry;

constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kChequePaper = RGB(246, 250, 246);

constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr std::string_view kPoundSign = "\xA3";

// Invoices are blue and credit notes red, so that one is not entered for the other.
COLORREF bandColour(int dialog) {
    switch (dialog) {
        case dlg::CustomerInvoice:
        case dlg::SupplierInvoice:
        case dlg::PurchaseOrder:
        case dlg::PurchaseOrderDetails: return kBlue;
        case dlg::CustomerCredit:
        case dlg::SupplierCredit:
        case dlg::ProductCredit: return kRed;
        case dlg::SalesOrder:
        case dlg::SalesOrderDetails: return kMagenta;
        default: return kGreen;
    }
}

std::string bankTitle(Form dialog) {
    return dialog.text(id::BankCode) + "  " + dialog.text(id::BankNominalName);
}

// A dialog that works on a bank account names that; any other repeats its own title.
void paintBand(Form dialog, HDC dc, const RECT& area) {
    FillRect(dc, area, bandColour(dialog.dialogNumber()));
    const Selected font(dc, HBUTTONFONT);
    SetTextColor(dc, kWhite);
    DrawText(dc, dialog.has(id::BalanceBefore) ? bankTitle(dialog) : GetWindowText(dialog), area, kOneLine | DT_CENTER);
}

void paintCheque(Form dialog, HDC dc, const RECT& area) {
    constexpr int kMargin = 10;
    constexpr int kDateWidth = 70;
    constexpr int kLines = 5;
    FillRect(dc, area, kChequePaper);
    FrameRect(dc, area, kGreen);

    const RECT inside = area.inflated(-kMargin, -kMargin / 2);
    const int height = inside.height() / kLines;
    const auto line = [&](int number, int count = 1) {
        return RECT{inside.left, inside.top + number * height, inside.right, inside.top + (number + count) * height};
    };
    for (const int ruled : {1, 3})
        FillRect(dc, {inside.left, line(ruled).bottom - 1, inside.right, line(ruled).bottom},
                 GetSysColor(COLOR_BTNSHADOW));

    const Selected bold(dc, HBUTTONFONT);
    SetTextColor(dc, kGreen);
    RECT bank = line(0);
    bank.right -= kDateWidth;
    DrawText(dc, bankTitle(dialog), bank, kOneLine);

    const Selected plain(dc, HFIELDFONT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, dialog.text(id::Date), line(0), kOneLine | DT_RIGHT);
    DrawText(dc, "Pay  " + dialog.text(id::Name), line(1), kOneLine);
    DrawText(dc, dialog.text(id::AmountInWords), line(2, 2).inflated(0, -2), DT_WORDBREAK | DT_NOPREFIX);
    DrawText(dc, dialog.text(id::ChequeNumber), line(4), kOneLine);
    DrawText(dc, dialog.text(id::BankAccountName), line(4), kOneLine | DT_RIGHT);
}

void paintPoundSign(Form dialog, HDC dc, const RECT& area) {
    FillRect(dc, area, GETGLOBALBRUSH(kColourBackground, dialog));
    const Selected font(dc, HBUTTONFONT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, kPoundSign, area, kOneLine);
}

// The framework keeps the totals under their columns, so there is nothing to do for kLayOut.
int TRANSACTIONPAINT(const Event& event) {
    if (event.message != kPaintSketchPad) return 1;
    const int pad = event.id();
    if (pad == id::Cheque && !event.dialog.has(id::ChequeNumber)) return SKETCHWHITERECTANGLE(event.dialog, pad);

    const HWND window = event.dialog.control(pad);
    const PaintScope scope(window);
    SetBkMode(scope.dc(), TRANSPARENT);
    const auto paint = pad == id::TitleBand ? paintBand : pad == id::Cheque ? paintCheque : paintPoundSign;
    paint(event.dialog, scope.dc(), GetClientRect(window));
    return 1;
}

// Which controls of an entry dialog take which entries of the framework's colour table. A rule names the controls
// by what they are; with none named, it holds for every control of its dialog. What a rule leaves open is the kind of
// control's own entry. The cheque's fields are coloured even with the desktop's colours, so that the cheque looks
// like one whatever the user's choice.
struct ColourRule {
    int dialog;
    std::vector<int> controls;
    std::optional<int> text;
    std::optional<int> background;
    bool withDesktopColours = false;
};

const ColourRule kColourRules[] = {
    // The cheque of a bank payment: the payee's name, the date, the amount and the cheque number. Its bank, account
    // name and amount in words are no controls here but are drawn on the cheque's own picture, on paper; the
    // dialog has no customer field, nor the labels and edges of a cheque made of separate controls.
    {dlg::BankPayments, {id::Name, id::Date, id::Amount, id::ChequeNumber}, {}, {}, true},
    // What is sent to a customer is written in blue, and a credit note in red, so that one is not entered for the
    // other. The supplier's documents keep the ordinary text colour: only their bands tell them apart.
    {dlg::CustomerInvoice, {}, kColourBlue, {}},
    {dlg::CustomerCredit, {}, kColourRed, {}},
    // Besides these, the other bank and allocation dialogs, the journal and the transfer have no control that the
    // table sets apart: the labels and cheque edges that it would colour on face or paper are drawn by their bands
    // and pictures. Product and service invoices are not entered in batch windows here.
};

const ColourRule* colourRuleFor(int dialog, int control) {
    for (const ColourRule& rule : kColourRules) {
        const bool named = std::ranges::find(rule.controls, control) != rule.controls.end();
        if (rule.dialog == dialog && (rule.controls.empty() || named)) return &rule;
    }
    return nullptr;
}

int TRANSACTION_COLOR(const Event& event) {
    const HWND control = commandControl(event.lParam);
    const ColourRule* rule = colourRuleFor(event.dialog.dialogNumber(), GetDlgCtrlID(control));
    if (!KESTCOLORSON(event.dialog) && !(rule && rule->withDesktopColours)) return 0;

    const ControlColours base = coloursFor(HIWORD(event.lParam));
    const int text = rule && rule->text ? *rule->text : base.text;
    const int background = rule && rule->background ? *rule->background : base.background;
    const HDC dc = HDC::from(event.wParam);
    SetTextColor(dc, GETGLOBALCOLOR(text, event.dialog));
    SetBkColor(dc, GETGLOBALCOLOR(background, event.dialog));
    SetBkMode(dc, TRANSPARENT);
    return GETGLOBALBRUSH(background, event.dialog).index;
}

const Handlers kHandlers{{Fn::TRANSACTIONPAINT, TRANSACTIONPAINT}, {Fn::TRANSACTION_COLOR, TRANSACTION_COLOR}};

}  // namespace
}  // namespace app
