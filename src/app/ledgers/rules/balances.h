// The totals of a set of accounts, which are given by their numbers in the data file.
// Each function gives nothing when an account cannot be read, since a total without it would be wrong.
#pragma once

#include <span>

#include "app/shell/rules/posting_value.h"

namespace app {

struct AccountTotals {
    double turnover = 0;  // this year's
    double creditLimit = 0;
    double balance = 0;
};

[[nodiscard]] std::optional<AccountTotals> accountTotals(Books& books, records::LedgerSide side,
                                                         std::span<const records::RecordNo> records);
[[nodiscard]] std::optional<DebitsAndCredits> nominalTotals(Books& books, std::span<const records::RecordNo> records);

// Whether a nominal account is one with a balance, which is what earns it a line of the trial balance, in the window
// and in the report alike.
[[nodiscard]] bool hasBalance(const records::NominalRecord& account);

// The nominal accounts of a trial balance, in the order of their codes.
[[nodiscard]] std::optional<std::vector<records::RecordNo>> accountsWithBalances(Books& books);

// Stops with false at a record that cannot be read.
template <records::StoredRecord Record, class Visitor>
[[nodiscard]] bool forEachRecord(recfile::FileControlBlock& file, std::span<const records::RecordNo> records,
                                 Visitor&& visit) {
    const recfile::FileHandle open = holdForReading(file);
    Record record;
    for (const records::RecordNo number : records) {
        if (!READREC(file, number, record)) return false;
        visit(record);
    }
    return true;
}

}  // namespace app
