// The texts of the VAT return, and the wording of its boxes.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg NoVatTransactions{2798, "No transactions found for this period"};
constexpr Msg VatReturnCaption{2799, "VAT Return"};
constexpr Msg AskFlagVat{2801, "Flag transactions for VAT?"};
constexpr Msg VatDatesReversed{2802, "Date till must be later than date from."};
constexpr Msg LocatingTransactions{3152, "Locating Transactions"};
constexpr Msg GeneratingVatReturn{3153, "Generating VAT Return"};
constexpr Msg FlaggingTransactions{3154, "Flagging Transactions"};
constexpr Msg GeneratingBreakdown{3222, "Generating Transaction Breakdown"};
constexpr Msg VatTransactionsFound{3241, "%d transactions found for this VAT return.\n"};
constexpr Msg AskIncludeEarlierVat{3242,
                                   "%d of these transactions are unreconciled and before\nthe specified period.\n\n"
                                   "Do you want to include the unreconciled transactions?\n\n"};
constexpr Msg CheckVatFigures{
    3245, "NB Please check all figures thoroughly before\ntransferring them to your VAT return form."};

// The boxes of the return, by number, as the form words them.
constexpr Msg VatBox1Label{9630, "VAT due in this period on sales"};
constexpr Msg VatBox2Label{9631, "VAT due in this period on EC acquisitions"};
constexpr Msg VatBox3Label{9632, "Total VAT due (sum of boxes 1 and 2)"};
constexpr Msg VatBox4Label{9633, "VAT reclaimed in this period on purchases"};
constexpr Msg VatBox5Label{9634, "Net VAT to be paid to Customs or reclaimed by you"};
constexpr Msg VatBox6Label{9635, "Total value of sales, excluding VAT"};
constexpr Msg VatBox7Label{9636, "Total value of purchases, excluding VAT"};
constexpr Msg VatBox8Label{9637, "Total value of EC sales, excluding VAT"};
constexpr Msg VatBox9Label{9638, "Total value of EC purchases, excluding VAT"};

// The columns of a box's breakdown: their titles, and the word for each in the name of a cell.
constexpr Msg VatSalesInvoicesColumn{9639, "Sales Invoices"};
constexpr Msg VatPurchaseInvoicesColumn{9640, "Purchase Invoices"};
constexpr Msg VatInvoicesWord{9641, "Invoices"};
constexpr Msg VatSalesCreditsColumn{9642, "Sales Credits"};
constexpr Msg VatPurchaseCreditsColumn{9643, "Purchase Credits"};
constexpr Msg VatCreditsWord{9644, "Credits"};
constexpr Msg VatBankReceiptsColumn{9645, "Bank Receipts"};
constexpr Msg VatBankPaymentsColumn{9646, "Bank Payments"};
constexpr Msg VatBankWord{9647, "Bank"};
constexpr Msg VatCashReceiptsColumn{9648, "Cash Receipts"};
constexpr Msg VatCashPaymentsColumn{9649, "Cash Payments"};
constexpr Msg VatCashWord{9650, "Cash"};
constexpr Msg VatJournalCreditsColumn{9651, "Journal Credits"};
constexpr Msg VatJournalDebitsColumn{9652, "Journal Debits"};
constexpr Msg VatJournalsWord{9653, "Journals"};
constexpr Msg VatSalesReceiptsColumn{9654, "Sales Receipts"};
constexpr Msg VatPurchasePaymentsColumn{9655, "Purchase Payments"};
constexpr Msg VatReceiptsWord{9656, "Receipts"};
constexpr Msg VatPaymentsWord{9657, "Payments"};
constexpr Msg VatSalesOnAccountColumn{9658, "Sales On Account"};
constexpr Msg VatPurchaseOnAccountColumn{9659, "Purchase On Account"};
constexpr Msg VatOnAccountWord{9660, "On Account"};

// Each summed box: the title and description of its breakdown, its title in the reports, and the subject and
// suffix that begin and end the name of each of its cells.
constexpr Msg VatBox1Title{9661, "VAT due on Sales"};
constexpr Msg VatBox1Description{9662, "VAT due in this period on sales"};
constexpr Msg VatBox1PageTitle{9663, "VAT due in this period on Sales"};
constexpr Msg VatCellSales{9664, "Sales"};
constexpr Msg VatCellTaxSuffix{9665, " - VAT"};
constexpr Msg VatBox2Title{9666, "VAT due on EC Acquisitions"};
constexpr Msg VatBox2Description{9667, "VAT due in this period on EC Acquisitions"};
constexpr Msg VatBox2PageTitle{9668, "VAT due in this period on EC acquisitions"};
constexpr Msg VatCellAcquisitions{9669, "Acquisitions"};
constexpr Msg VatBox4Title{9670, "VAT reclaimed on Purchases"};
constexpr Msg VatBox4Description{9671, "VAT reclaimed in this period on purchases"};
constexpr Msg VatBox4PageTitle{9672, "VAT reclaimed in this period on Purchases"};
constexpr Msg VatCellPurchase{9673, "Purchase"};
constexpr Msg VatBox6Title{9674, "Total net Sales"};
constexpr Msg VatBox6Description{9675, "Total value of sales excluding any VAT"};
constexpr Msg VatBox6PageTitle{9676, "Total value of Sales, excluding VAT"};
constexpr Msg VatCellNetSuffix{9677, " - NET"};
constexpr Msg VatBox7Title{9678, "Total net Purchases"};
constexpr Msg VatBox7Description{9679, "Total value of purchases excluding any VAT"};
constexpr Msg VatBox7PageTitle{9680, "Total value of Purchases, excluding VAT"};
constexpr Msg VatBox8Title{9681, "Total EC Sales, excluding VAT"};
constexpr Msg VatBox8Description{9682, "Total value of all EC sales, excluding VAT"};
constexpr Msg VatBox8PageTitle{9683, "Total value of EC Sales, excluding VAT"};
constexpr Msg VatCellEcSales{9684, "EC Sales"};
constexpr Msg VatBox9Title{9685, "Total EC Purchases, excluding VAT"};
constexpr Msg VatBox9Description{9686, "Total value of all EC purchases, excluding VAT"};
constexpr Msg VatBox9PageTitle{9687, "Total value of EC Purchases, excluding VAT"};
constexpr Msg VatCellEcPurchase{9688, "EC Purchase"};

}  // namespace app::msg
