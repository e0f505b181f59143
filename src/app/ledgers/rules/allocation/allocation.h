// Sharing out a customer's receipt, or a payment to a supplier, over the items that the account has outstanding.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

struct OutstandingItem {
    records::RecordNo number = 0;
    records::PostingRecord posting;  // as it was when loaded
    double paid = 0;                 // now
    double discount = 0;

    [[nodiscard]] double outstanding() const;
    [[nodiscard]] bool isAllocated() const;

    // A credit note or a payment on account, which counts against the invoices.
    [[nodiscard]] bool isCredit() const;
};

// Oldest first, and none for an unknown account. Nothing when they could not all be read.
[[nodiscard]] std::optional<std::vector<OutstandingItem>> outstandingItems(Books& books, records::LedgerSide side,
                                                                           std::string_view reference);

// Each step takes an item by its place in `items`.
struct Allocation {
    std::vector<OutstandingItem> items;
    double amount = 0;            // of the receipt or the cheque
    bool follows = false;         // the amount was not typed, but is that which has been allocated
    bool cashAccounting = false;  // a credit may then be set only against items of its own tax code

    [[nodiscard]] double AllocatedTotal() const;
    [[nodiscard]] double unallocated() const;
    [[nodiscard]] bool isAmountTyped() const;

    // Takes away the item's discount. A refusal changes nothing.
    Outcome enterPaid(std::size_t line, double paid);

    // Also pays the rest of the item.
    Outcome enterDiscount(std::size_t line, double discount);

    // As far as a typed amount reaches.
    Outcome PayLineInFull(std::size_t line);
    void ClearLineAllocation(std::size_t line);

    // Whether the item may be allocated together with those that already are.
    Outcome CheckAllocationTaxCodes(std::size_t line) const;
};

}  // namespace app
