// Entering an allocation in the books: the money, the discounts, and what has now been paid of each item.
#pragma once

#include "app/ledgers/rules/allocation/allocation.h"

namespace app {

struct PaymentHeading {
    records::LedgerSide side = records::LedgerSide::Customer;
    std::string account;
    std::string bank;
    records::DateNumber date = 0;
    std::string reference;
    std::string chequeNumber;
    int onAccountTaxCode = records::kOutsideVatTaxCode;
};

// Refuses credits in excess of the invoices, and more allocated than the amount.
Outcome checkAllocation(const Allocation& allocation);

// Posts the receipt or payment (one for each tax code under cash accounting), then the discounts, then whatever is
// unallocated as a payment on account, and marks the items: all of that, or nothing. It is refused with
// msg::PaidByAnother when an item is no longer as it was loaded.
Outcome PostReceiptAllocation(Books& books, const PaymentHeading& heading, const Allocation& allocation);

}  // namespace app
