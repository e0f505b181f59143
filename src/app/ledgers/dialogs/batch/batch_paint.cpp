// How the entry dialogs look: the band with their title, the cheque, and the colour of their text.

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
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace dentry;

constexpr COLORREF kGreen = RGB(46, 125, 84);
constexpr COLORREF kBlue = RGB(52, 101, 164);
constexpr COLORREF kRed = RGB(184, 60, 54);
constexpr COLORREF kMagenta = RGB(150, 64, 150);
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

// What is sent to a customer is written in the colour of its band.
COLORREF textColourOf(Form dialog) {
    switch (dialog.dialogNumber()) {
        case dlg::CustomerInvoice:
        case dlg::ProductInvoice:
        case dlg::ServiceInvoice: return kBlue;
        case dlg::CustomerCredit:
        case dlg::ProductCredit: return kRed;
        default: return GETGLOBALCOLOR(kColourText, dialog);
    }
}

int TRANSACTION_COLOR(const Event& event) {
    if (!KESTCOLORSON(event.dialog)) return 0;
    const int control = HIWORD(event.lParam);
    const bool onDialog = control == CTLCOLOR_BTN || control == CTLCOLOR_DLG || control == CTLCOLOR_STATIC ||
                          control == CTLCOLOR_SCROLLBAR;
    const int background = onDialog ? kColourBackground : kColourPaper;

    const HDC dc = HDC::from(event.wParam);
    SetTextColor(dc, textColourOf(event.dialog));
    SetBkColor(dc, GETGLOBALCOLOR(background, event.dialog));
    SetBkMode(dc, TRANSPARENT);
    return GETGLOBALBRUSH(background, event.dialog).index;
}

const Handlers kHandlers{{Fn::TRANSACTIONPAINT, TRANSACTIONPAINT}, {Fn::TRANSACTION_COLOR, TRANSACTION_COLOR}};

}  // namespace
}  // namespace app
