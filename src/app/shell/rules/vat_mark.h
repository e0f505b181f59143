// Whether a posting belongs in a VAT return, and whether it has been in one.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

constexpr char kVatReconciled = 'R';
constexpr char kVatUnreconciled = 'N';
constexpr char kOutsideVatReturn = '-';

[[nodiscard]] char VatReconcileMark(const Books& books, const PostingRecord& posting);

// False for a posting that is waiting for a VAT return.
[[nodiscard]] bool VatItemSettled(const Books& books, const PostingRecord& posting);

// Refuses a change between VAT on invoices and VAT cash accounting while a posting waits for a return.
Outcome checkVatModeChange(Books& books);

// The same, and marks as reconciled the postings outside the return, which the other scheme might count again.
Outcome PrepareVatModeChange(Books& books);

}  // namespace app
