// A batch of invoices, credit notes, bank or cash items or journals: one heading, and a posting for each line.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app {

struct BatchLine {
    std::string nominal;
    std::string details;
    double net = 0;
    double tax = 0;
    std::optional<int> taxCode;
    bool credit = false;  // in a journal
};

struct Batch {
    records::TransactionType type = records::TransactionType::None;  // JD for a journal
    std::string account;  // the customer, supplier or bank, where the type has one
    records::DateNumber date = 0;
    std::string reference;
    std::string chequeNumber;  // of a bank payment, which takes its reference from it
    int department = 0;
    std::vector<BatchLine> lines;
};

struct BatchOutcome {
    Outcome outcome;
    int linesDone = 0;  // after a failure, how many lines from the top are in the books and must not be posted again
};

// The last six characters.
[[nodiscard]] std::string referenceFromCheque(std::string_view chequeNumber);

// The company's defaults for the side that a bank or cash batch is nearest to: receipts are sales.
[[nodiscard]] const records::AccountDefaults& defaultsFor(const records::CompanyRecord& company,
                                                          records::TransactionType type);

// Refuses no date, and a date beyond the financial year.
Outcome checkPostingDate(const Books& books, records::DateNumber date);

// Refuses an account that is missing; and, except to a journal, the bank accounts and the main control accounts.
Outcome checkLineAccount(Books& books, records::TransactionType type, std::string_view nominal);

// Everything that can be known to stop the batch before any of it is posted.
Outcome checkBatch(Books& books, const Batch& batch);

// What to warn of when these invoices would leave the account over its credit limit.
[[nodiscard]] std::optional<Msg> creditLimitWarning(Books& books, const Batch& batch);

// Checks the batch and posts its lines in order, leaving out those of no value, until one fails. A journal, which must
// balance, is posted whole or not at all.
[[nodiscard]] BatchOutcome postBatch(Books& books, const Batch& batch, Progress& progress);

}  // namespace app
