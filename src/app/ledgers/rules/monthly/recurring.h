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

// Replaces the file, if the entries are valid and their accounts are ones that they may post to.
Outcome WriteRecurringFile(Books& books, const RecurringEntries& entries);

// Posts the stored entries that are due and marks them as posted. The journals are posted all together or not at all;
// a bank entry that cannot be posted holds up no other. Gives what the user must be warned of, each thing once, with
// the entries that it concerns and why in its detail.
[[nodiscard]] std::vector<Outcome> PostDueRecurringEntries(Books& books, records::DateNumber today);

}  // namespace app
