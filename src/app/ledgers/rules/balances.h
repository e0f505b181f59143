// The totals of a set of accounts, which are given by their numbers in the data file.
#pragma once

#include <span>

#include "app/shell/rules/posting_value.h"

namespace app {

struct AccountTotals {
    double turnover = 0;  // this year's
    double creditLimit = 0;
    double balance = 0;
};

[[nodiscard]] AccountTotals accountTotals(Books& books, LedgerSide side, std::span<const RecordNo> records);
[[nodiscard]] DebitsAndCredits nominalTotals(Books& books, std::span<const RecordNo> records);

// The nominal accounts of a trial balance, in the order of their codes.
[[nodiscard]] std::vector<RecordNo> accountsWithBalances(Books& books);

// Visits those of the records that can be read.
template <StoredRecord Record, class Visitor>
void forEachRecord(recfile::FileControlBlock& file, std::span<const RecordNo> records, Visitor&& visit) {
    const recfile::FileHandle open = holdForReading(file);
    Record record;
    for (const RecordNo number : records)
        if (READREC(file, number, record)) visit(record);
}

}  // namespace app
