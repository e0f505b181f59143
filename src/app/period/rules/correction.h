// Correcting a posting: its words in place, its figures by a reversal and a new posting.
#pragma once

#include "app/shell/rules/books.h"

namespace app::period {

[[nodiscard]] std::string correctionRow(RecordNo number, const PostingRecord& posting);

// The date is fixed once something has been allocated to the posting, or it has been folded or cancelled.
[[nodiscard]] bool canChangeDate(const PostingRecord& posting);

// Account, nominal code, amounts and month: only where, besides, the type has an opposite to reverse it with.
[[nodiscard]] bool canChangeFigures(const PostingRecord& posting);

// The posting with everything that the user may edit taken from `edited`.
[[nodiscard]] PostingRecord withEdits(PostingRecord posting, const PostingRecord& edited);

// What can be told without reading the books.
Outcome checkCorrection(const PostingRecord& edited);

Outcome PostCorrection(Books& books, RecordNo number, const PostingRecord& edited, DateNumber today);

}  // namespace app::period
