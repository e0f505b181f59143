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

// Before changing between VAT on invoices and VAT cash accounting: refuses while a posting waits for a return, and
// otherwise marks as reconciled those that only the other scheme would count.
Outcome PrepareVatModeChange(Books& books);

}  // namespace app
