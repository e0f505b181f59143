// Recurring entries: bank payments, bank receipts and journals that are posted once in every month.
#pragma once

#include "app/shell/rules/books.h"
#include "kit/records/periodic.h"

namespace app {

using RecurringEntries = std::vector<records::RecurringEntryRecord>;

[[nodiscard]] bool canRecur(records::TransactionType type);

// A journal may name any account.
Outcome checkRecurringAccount(Books& books, records::TransactionType type, std::string_view nominal);

Outcome ValidateRecurringLines(const RecurringEntries& entries);

// Replaces the file, if the entries are valid and their accounts are ones that they may post to. `opened` is the file
// as the list was read when it was opened. Whether an entry is posted and its next date belong to the posting run and
// the month end: where one ran since, an entry as it was opened keeps what the file now holds. Refused when the file
// was changed in any other way meanwhile.
Outcome WriteRecurringFile(Books& books, const RecurringEntries& opened, RecurringEntries entries);

// Posts the stored entries that are due and marks them as posted. The journals are posted all together or not at all;
// a bank entry that cannot be posted holds up no other. Gives what the user must be warned of, each thing once, with
// the entries that it concerns and why in its detail.
[[nodiscard]] std::vector<Outcome> PostDueRecurringEntries(Books& books, records::DateNumber today);

}  // namespace app
