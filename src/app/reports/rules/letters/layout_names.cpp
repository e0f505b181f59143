/*
 * Ties a dialog's number to the place in the company record that holds its last layout, and to the
 * standard name offered before there is one. The service invoice flag makes a difference only for
 * the invoice dialog, which keeps two layouts.
 */
#include "app/reports/rules/letters/layout_names.h"

#include <algorithm>

#include "app/res/ids/dialogs.h"
#include "app/res/texts/letters.h"

namespace app::letters {

records::StoredPath* LayoutSlotOf(records::CompanyRecord& company, int dialog, bool serviceInvoice) {
    // The position in this list is the index into lastLayouts, so Remittance, the eighth, uses
    // lastLayouts[7]. Reordering it would hand a dialog the layout stored for another.
    constexpr std::array kInStoredOrder{dlg::CustomerStatement, dlg::CustomerFacsimile, dlg::CustomerLetters,
                                        dlg::CustomerLabels,    dlg::SupplierFacsimile, dlg::SupplierLetters,
                                        dlg::SupplierLabels,    dlg::Remittance,        dlg::DeliveryNote};
    switch (dialog) {
        case dlg::PrintInvoices: return serviceInvoice ? &company.secondInvoiceLayout : &company.invoiceLayout;
        case dlg::PrintSalesOrder: return &company.salesOrderLayout;
        case dlg::PrintPurchaseOrder: return &company.purchaseOrderLayout;
    }
    const auto found = std::ranges::find(kInStoredOrder, dialog);
    // The pointer leads into the caller's own record, so it must not be used after that record is
    // gone.
    return found == kInStoredOrder.end() ? nullptr : &company.lastLayouts[found - kInStoredOrder.begin()];
}

std::string_view standardLayoutOf(int dialog, bool serviceInvoice) {
    switch (dialog) {
        case dlg::CustomerStatement: return msg::StandardStatement.text;
        case dlg::Remittance: return msg::StandardRemittance.text;
        case dlg::DeliveryNote: return msg::StandardDespatchNote.text;
        case dlg::PrintInvoices: return (serviceInvoice ? msg::StandardServiceInvoice : msg::StandardInvoice).text;
        case dlg::PrintSalesOrder: return msg::StandardSalesOrder.text;
        case dlg::PrintPurchaseOrder: return msg::StandardPurchaseOrder.text;
        default: return {};
    }
}

}  // namespace app::letters
