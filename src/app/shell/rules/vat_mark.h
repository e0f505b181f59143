// Whether a posting belongs in a VAT return, and whether it has been in one.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app {

constexpr int kEcSalesCode = 4;
constexpr int kEcZeroRatedPurchaseCode = 7;
constexpr int kEcStandardPurchaseCode = 8;

constexpr bool isEcPurchaseCode(int code) {
    return code == kEcZeroRatedPurchaseCode || code == kEcStandardPurchaseCode;
}

// Whether the company's scheme counts such a posting: invoices and credits, or else the money that settles them.
// Opening balances never count, nor does an EC code of the other side.
[[nodiscard]] bool isInVatScheme(const records::CompanyRecord& company, const records::PostingRecord& posting);

constexpr char kVatReconciled = 'R';
constexpr char kVatUnreconciled = 'N';
constexpr char kOutsideVatReturn = '-';

[[nodiscard]] char VatReconcileMark(const Books& books, const records::PostingRecord& posting);

// False for a posting that is waiting for a VAT return.
[[nodiscard]] bool VatItemSettled(const Books& books, const records::PostingRecord& posting);

// Refuses a change between VAT on invoices and VAT cash accounting while a posting waits for a return.
Outcome checkVatModeChange(Books& books);

// The same, and marks as reconciled the postings outside the return, which the other scheme might count again.
Outcome PrepareVatModeChange(Books& books, Progress& progress);

}  // namespace app
