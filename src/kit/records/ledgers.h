// The kinds of ledger, and what tells the customers' side of the books from the suppliers'.
#pragma once

#include "kit/records/control.h"
#include "kit/records/posting.h"

namespace records {

// The kinds of record that are kept under a key, and the other things that dialogs and change notices name.
enum class LedgerType : std::int16_t {
    None = 0,
    Customers = 256,
    Suppliers = 257,
    Nominal = 258,
    Products = 259,
    Bank = 260,
    Invoices = 261,
    Reports = 263,
    ProductInvoices = 264,
    ServiceInvoices = 265,
    Cash = 266,
    SalesOrders = 267,
    PurchaseOrders = 268,
    Company = 274,
    Control = 275,
    Assets = 278,
};

enum class LedgerSide { Customer, Supplier };

struct SideTraits {
    LedgerType ledger;
    TransactionType invoice;
    TransactionType credit;
    TransactionType payment;
    TransactionType onAccount;
    TransactionType discount;
    ControlSlot controlAccount;
    ControlSlot discountAccount;
};

constexpr SideTraits traitsOf(LedgerSide side) {
    using enum records::TransactionType;
    using enum ControlSlot;
    if (side == LedgerSide::Customer) return {LedgerType::Customers, SI, SC, SR, SA, SD, DebtorsControl, SalesDiscount};
    return {LedgerType::Suppliers, PI, PC, PP, PA, PD, CreditorsControl, PurchaseDiscount};
}

}  // namespace records
