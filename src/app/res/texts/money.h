// The texts of allocation, of the bank's own dialogs, and of the entries that come every month.
#pragma once

#include "app/res/texts/batches.h"

namespace app::msg {

// Holds the wording for allocating payments, for bank transfers and for recurring entries, as
// constants that other code shows or copies into its entries. The limits named in the words are
// only text: no check is made here, so a changed limit has to be changed in the wording as well.
// Numbers do not follow the order of declaration, so a free one cannot be told from the
// neighbouring lines.
constexpr Msg AmountBelowAllocated{47, "Cheque amount must be greater than amount already allocated"};
constexpr Msg DiscountOnCredit{62, "Discounts can only be applied to Invoices"};
constexpr Msg TaxCodesDiffer{137, "Tax Codes do not match"};
constexpr Msg PaidByAnother{213, "Transactions have already had\namounts paid by another user."};
constexpr Msg ListChangedElsewhere{9404,
                                   "Another copy of Tolbane changed this list while it was open here, so it has not "
                                   "been saved. Close it and open it again to see their changes."};
constexpr Msg PaidAboveAmount{472, "Total Payment must not exceed Amount Allocated"};
constexpr Msg PaidAboveOutstanding{473, "Payment can not exceed Amount Outstanding"};
constexpr Msg DiscountAboveOutstanding{484, "Discount must be equal or less than Amount Outstanding"};
constexpr Msg CreditStillNeeded{493, "Payment must satisfy amount allocated"};
constexpr Msg AskPostOnAccount{499, "Do you want to Post this as a Payment on Account"};
// Ends in a space because the balance is joined on after it; there is no placeholder. Trimming the
// text would run the words into the figure.
constexpr Msg UnallocatedBalance{500, "There is an unallocated cheque balance of "};
constexpr Msg RemoveBeforePosting{501, "Please remove this before posting the transaction"};
constexpr Msg AllocationCaption{762, "TOLBANE"};
// Shares its words with SalesReceiptName in posting.h but not its number (2731 against 9612), so
// the two compare unequal. The same holds for the sales discount, the purchase payment and the
// purchase discount below.
constexpr Msg SalesReceipt{2731, "Sales Receipt"};
constexpr Msg SalesDiscount{2733, "Sales Discount"};
constexpr Msg PurchasePayment{2736, "Purchase Payment"};
constexpr Msg PurchaseDiscount{2738, "Purchase Discount"};
constexpr Msg PaymentOnAccount{3090, "Payment on Account"};

constexpr Msg CustomerDeposit{2538, "Customer Deposit"};
constexpr Msg SupplierPayment{2539, "Supplier Payment"};
constexpr Msg ChequePayment{2540, "Cheque Payment"};
constexpr Msg BankReceipt{2541, "Bank Receipt"};
constexpr Msg LocatingAccountTransactions{6604, "Locating Account Transactions"};

constexpr Msg AmountNotEntered{6, "Amount not Entered"};
constexpr Msg TransferReference{3146, "TRANS"};
constexpr Msg TransferDetails{3147, "Bank Transfer"};
constexpr Msg TransferToSameBank{3182, "Can not transfer to the same bank account."};
constexpr Msg IncompleteTransfer{3240, "Incomplete bank transfer details"};

// Both limits are written into the sentence, which reads as allowing 2 and 12 themselves.
constexpr Msg MonthsOutOfRange{2500, "Months must be between 2 and 12"};
constexpr Msg EntryPartlyPosted{3140, "Cannot change the item when entry has been posted"};
constexpr Msg AskDeletePartlyPosted{3143, "Are you sure you wish to delete this part posted entry?"};

constexpr Msg JournalsUnbalanced{162, "Journals do not Balance."};
constexpr Msg NominalIsBank{163, "Nominal account must not be a Bank account."};
constexpr Msg RecurringAccountProblems{
    3142, "Not all recurring entries could be posted due to\nproblems with nominal accounts selected."};
constexpr Msg DueJournalsUnbalanced{6601,
                                    "Journal recurring entries will not be posted as they do not balance for today."};

}  // namespace app::msg
