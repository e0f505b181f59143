// What the user is told when a posting cannot be made.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

// Provides the refusals for a posting and the display names of the transaction types. The refusals
// are complete sentences without placeholders, so they can be shown as they are. The names form
// one run whose order carries meaning, while the refusals may stand in any order.
constexpr Msg DateOutsideYear{119, "This date falls outside the current financial year"};
constexpr Msg FilesBusy{212, "Could not post at this time.\nPlease try again."};
constexpr Msg PostingFailed{242, "Transaction posting failed."};
constexpr Msg NothingToPost{9415, "There is no amount to post."};
constexpr Msg PostingNumbersDamaged{
    9416, "The last transaction number does not match the transactions on file.\nRun Data Medic."};

// The name of each type of transaction, in the order of the types.
constexpr Msg SalesInvoiceName{9610, "Sales Invoice"};
constexpr Msg SalesCreditNoteName{9611, "Sales Credit Note"};
constexpr Msg SalesReceiptName{9612, "Sales Receipt"};
constexpr Msg SalesPaymentOnAccountName{9613, "Sales Payment on Account"};
constexpr Msg SalesDiscountName{9614, "Sales Discount"};
constexpr Msg PurchaseInvoiceName{9615, "Purchase Invoice"};
constexpr Msg PurchaseCreditNoteName{9616, "Purchase Credit Note"};
constexpr Msg PurchasePaymentName{9617, "Purchase Payment"};
constexpr Msg PurchasePaymentOnAccountName{9618, "Purchase Payment on Account"};
constexpr Msg PurchaseDiscountName{9619, "Purchase Discount"};
constexpr Msg BankPaymentName{9620, "Bank Payment"};
constexpr Msg BankReceiptName{9621, "Bank Receipt"};
constexpr Msg CashPaymentName{9622, "Cash Payment"};
constexpr Msg CashReceiptName{9623, "Cash Receipt"};
constexpr Msg JournalDebitName{9624, "Journal Debit"};
constexpr Msg JournalCreditName{9625, "Journal Credit"};

}  // namespace app::msg
