// How old the amounts are that a customer or supplier has outstanding.
#pragma once

#include <span>

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app {

constexpr int kAgedPeriods = 5;
constexpr int kDaysInAgedPeriod = 30;  // the last period also takes everything older

struct AgedBalance {
    double total = 0;
    std::array<double, kAgedPeriods> periods{};
    bool complete = true;  // false when the account's postings could not all be read

    // For each period, what is at least that old.
    [[nodiscard]] std::array<double, kAgedPeriods> cumulative() const;

    // Takes one posting of the account into account, if it is an item that can be outstanding and is not dated later.
    void add(const records::PostingRecord& posting, records::LedgerSide side, records::DateNumber asAt);
    void add(const AgedBalance& other);
};

// What remains to be paid or allocated, without a sign.
[[nodiscard]] double outstandingOf(const records::PostingRecord& posting);

// A limit of zero is no limit.
[[nodiscard]] bool isOverCreditLimit(const records::CustomerSupplierRecord& account);

// As at today unless given a date.
[[nodiscard]] AgedBalance AgeAccountItems(Books& books, records::LedgerSide side,
                                          const records::CustomerSupplierRecord& account, records::DateNumber asAt = 0);

// One line of the work file from which the aged analysis window draws its rows.
struct AgedRecord {
    records::Code reference;
    records::Text<4> marker;  // a star when over the credit limit
    records::Double total;
    std::array<records::Double, kAgedPeriods> periods;
};
static_assert(sizeof(AgedRecord) == 59);

struct AgedAnalysis {
    std::vector<AgedRecord> lines;
    AgedBalance totals;
};

// As at today, for accounts given by their numbers in the data file.
[[nodiscard]] AgedAnalysis ageAccounts(Books& books, records::LedgerSide side,
                                       std::span<const records::RecordNo> records, Progress& progress);

}  // namespace app
