// Correcting a posting: its words in place, its figures by a reversal and a new posting.
#pragma once

#include "app/shell/rules/books.h"

namespace app::period {

[[nodiscard]] std::string correctionRow(records::RecordNo number, const records::PostingRecord& posting);

// The date is fixed once something has been allocated to the posting, or it has been folded or cancelled.
[[nodiscard]] bool canChangeDate(const records::PostingRecord& posting);

// Account, nominal code, amounts and month: only where, besides, the type has an opposite to reverse it with.
[[nodiscard]] bool canChangeFigures(const records::PostingRecord& posting);

// The posting with everything that the user may edit taken from `edited`.
[[nodiscard]] records::PostingRecord withEdits(records::PostingRecord posting, const records::PostingRecord& edited);

// What can be told without reading the books.
Outcome checkCorrection(const records::PostingRecord& edited);

Outcome PostCorrection(Books& books, records::RecordNo number, const records::PostingRecord& edited,
                       records::DateNumber today);

}  // namespace app::period
