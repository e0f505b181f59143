// The texts of the report dialogs.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg CannotDeleteFixedReport{35, "You can not Delete Fixed Reports"};
constexpr Msg CannotEditFixedReport{36, "You can not Edit Fixed Reports"};
constexpr Msg NoRecordsInRange{60, "No records found in range"};
constexpr Msg InvalidRange{209, "Invalid Range"};
constexpr Msg ReportsCaption{331, "Reports"};
constexpr Msg OwnReportTitle{445, "Kest Accounts Report - (%s)"};
constexpr Msg NoInformation{2728, "No information for this report"};
constexpr Msg BitmapFilter{4127, "Bitmap file (*.BMP)|*.BMP|"};
constexpr Msg ConfirmClearChoices{9070, "Are you sure you wish to clear every choice"};

// The graphs: the names of the series, and the endings of a graph's title.
constexpr Msg ActualsSeries{9830, "Actuals"};
constexpr Msg BudgetsSeries{9831, "Budgets"};
constexpr Msg PrevYearSeries{9832, "PrevYear"};
constexpr Msg ComparedGraphEnding{9833, " - Comparison against "};
constexpr Msg CreditGraphEnding{9834, " (CR)"};
constexpr Msg DebitGraphEnding{9835, " (DR)"};
constexpr Msg ProductGraphTitle{9836, "Code - "};
constexpr Msg QuantitySoldGraphEnding{9837, " - Quantity Sold"};
constexpr Msg SalesValueGraphEnding{9838, " - Sales Value"};

// The kinds of report that the report generator makes, by their stored number.
constexpr Msg SalesLedgerReports{9210, "Sales Ledger"};
constexpr Msg PurchaseLedgerReports{9211, "Purchase Ledger"};
constexpr Msg NominalLedgerReports{9212, "Nominal Ledger"};
constexpr Msg ManagementReports{9213, "Management Report"};
constexpr Msg StockReports{9214, "Stock"};
constexpr Msg InvoicingReports{9215, "Invoicing"};
constexpr Msg SalesOrderReports{9216, "Sales Orders"};
constexpr Msg PurchaseOrderReports{9217, "Purchase Orders"};

// The generator's words for a document's kind, and for a figure that a service line does not have.
constexpr Msg CreditWord{9218, "Credit"};
constexpr Msg InvoiceWord{9219, "Invoice"};
constexpr Msg NotApplicable{9220, "N/A"};

// What the title of a nominal account's graph begins with.
constexpr Msg NominalGraphTitle{9221, "N/C - "};

}  // namespace app::msg
