// The control record: which nominal accounts have a special job, the number of the last posting, and the tax codes.
#pragma once

#include "kit/records/stored.h"

namespace records {

enum class ControlSlot {
    DebtorsControl,
    CreditorsControl,
    DefaultBank,
    PettyCash,
    SalesTax,
    PurchaseTax,
    SalesDiscount,
    PurchaseDiscount,
    RetainedProfit,
    DefaultSales,
    Accruals,
    Prepayments,
    BadDebts,
    Depreciation,
    Mispostings,
    Suspense,
};
constexpr int kControlSlotCount = 16;

constexpr int kTaxCodeCount = 100;
constexpr int kZeroRatedTaxCode = 0;
constexpr int kStandardTaxCode = 1;
constexpr int kOutsideVatTaxCode = 9;

constexpr bool isTaxCode(int code) {
    return code >= 0 && code < kTaxCodeCount;
}

struct TaxCodeEntry {
    Double rate;  // percent
    Byte inUse = 0;
    Byte european = 0;
};

struct ControlRecord {
    std::array<Link, kControlSlotCount> slots;  // records of the nominal file
    Link lastPosting;
    Int32 dataCorrupt;  // while set, year end and import refuse to run
    std::array<TaxCodeEntry, kTaxCodeCount> taxCodes;
    std::array<Int32, 4> counters;
    Unused<4> unused{};

    Link& slot(ControlSlot which) { return slots[static_cast<std::size_t>(which)]; }
    RecordNo slot(ControlSlot which) const { return slots[static_cast<std::size_t>(which)]; }

    // A code that does not exist reads as not in use, at a rate of 0.
    TaxCodeEntry taxCode(int code) const { return isTaxCode(code) ? taxCodes[code] : TaxCodeEntry{}; }
};
static_assert(sizeof(ControlRecord) == 1092 && offsetof(ControlRecord, taxCodes) == 72);

}  // namespace records
