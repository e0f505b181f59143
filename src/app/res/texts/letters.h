// The texts of statements, remittance advices, letters and labels.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

constexpr Msg AmountOutstanding{741, "Amount Outstanding\t"};
constexpr Msg StandardStatement{1500, "STATMENT.LYT"};
constexpr Msg StandardInvoice{1506, "INVOICE.LYT"};
constexpr Msg StandardSalesOrder{1512, "SAORDER.LYT"};
constexpr Msg StandardPurchaseOrder{1518, "PUORDER.LYT"};
constexpr Msg StandardServiceInvoice{1524, "INVTEXT.LYT"};
constexpr Msg StandardDespatchNote{1530, "DESPATCH.LYT"};
constexpr Msg StandardRemittance{1555, "REMITT.LYT"};
constexpr Msg StatementBroughtForward{2526, "Balance B/Fwd"};
constexpr Msg RemittanceOnAccount{2530, "Payment on Account"};
constexpr Msg LettersCaption{3017, "Letters"};
constexpr Msg RemittanceDiscount{3135, "Discount"};
constexpr Msg LayoutEditorProgram{3171, "TOLBVAR.EXE"};
constexpr Msg MergingRecord{3174, "Creating report for Record Number %d"};

constexpr Msg LayoutNameNotBare{9101, "A layout must be a file in the company's LETTER folder.\nEnter its name alone."};
constexpr Msg TooManyAccountsToPrint{9102, "No more than 32767 accounts can be printed at once.\nSelect fewer."};
constexpr Msg AccountUnreadableForLayout{9103, "An account or its transactions cannot be read.\nRun Data Medic."};

// What a layout prints for a reprinted invoice, at the foot of a statement, and where a document goes on.
constexpr Msg ReprintedInvoice{9104, "REPRINTED INVOICE"};
constexpr Msg StatementCarriedForward{9105, "Carried forward"};
constexpr Msg StatementBalance{9106, "Balance"};
constexpr Msg ExcessItems{9107, "excess"};
constexpr Msg MoreItems{9108, "more."};
// Under a statement's lines, only when they can carry these marks.
constexpr Msg StatementMarkKey{9109, "* not paid    p part paid"};

// What a statement calls a line that stands for a group of postings, unless the user has reworded it.
constexpr Msg StandardInvoiceText{2527, "Goods/Services"};
constexpr Msg StandardCreditText{2528, "Credit"};
constexpr Msg StandardDiscountText{2529, "Discount"};
constexpr Msg StandardPaymentText{2531, "Payment"};

}  // namespace app::msg
