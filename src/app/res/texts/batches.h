// The texts of batch entry and of opening balances.
#pragma once

#include "app/res/texts/common.h"

namespace app::msg {

constexpr Msg EntryToControlAccount{100, "Entry to Control Account not permitted"};
constexpr Msg CannotPostOutsideYear{173, "Can not post outside financial year"};
constexpr Msg NominalNotFound{186, "Could not find nominal account"};
constexpr Msg CustomerNotFound{187, "Could not find sales account"};
constexpr Msg SupplierNotFound{188, "Could not find purchase account"};
constexpr Msg BankNotFound{189, "Could not find bank account"};
constexpr Msg CustomerOverLimit{193, "Customer is over credit limit."};
// Ends in a newline, unlike the customer's text, so that a further line can follow.
constexpr Msg SupplierOverLimit{194, "Credit limit with this supplier has been exceeded.\n"};
// Takes the limit and then the balance as floating-point values and shows two decimals: 500.0 and
// 612.5 give "Credit limit 500.00 - balance 612.50". An integer argument would not match %.2f.
constexpr Msg LimitAndBalance{195, "Credit limit %.2f - balance %.2f"};
constexpr Msg OpeningBalanceFailed{228, "Opening balance could not be posted."};
// This warning and the supplier's speak of a posting that is about to pass the limit, while the
// two texts above speak of a limit already passed. Both end in a newline, so more text can be
// added below.
constexpr Msg CustomerWillExceedLimit{232, "Posting will take this customer\nover their credit limit\n"};
constexpr Msg SupplierWillExceedLimit{233, "Posting will take you over your\ncredit limit with this supplier\n"};
constexpr Msg NominalNotFoundRunAbandoned{416, "Failed to find N/C\n  Run Abandoned"};
constexpr Msg AmountTooLarge{513, "Amount too large"};
// The leading blank lets this question follow directly on another text.
constexpr Msg WishToContinue{2543, " Do you wish to continue?"};
constexpr Msg NegativeAmount{9200, "A line's amount can not be less than zero"};

constexpr Msg PostingSalesInvoice{6100, "Posting Sales Invoice"};
constexpr Msg PostingSalesCredit{6101, "Posting Sales Credit Note"};
constexpr Msg PostingPurchaseInvoice{6102, "Posting Purchase Invoice"};
constexpr Msg PostingPurchaseCredit{6103, "Posting Purchase Credit Note"};
constexpr Msg PostingBankPayment{6105, "Posting Bank Payment"};
constexpr Msg PostingBankReceipt{6106, "Posting Bank Receipt"};
constexpr Msg PostingCashPayment{6107, "Posting Cash Payment"};
constexpr Msg PostingCashReceipt{6108, "Posting Cash Receipt"};
constexpr Msg PostingJournals{6109, "Posting Journals"};
constexpr Msg PostingOpeningBalances{6110, "Posting Opening Balances"};

}  // namespace app::msg
