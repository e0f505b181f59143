/*
 * Sorts what an account owes into periods of age by walking its postings, and does the same for a
 * run of accounts to make an analysis with totals. ageAccounts calls AgeAccountItems for an
 * account, which feeds its postings to AgedBalance::add; the result becomes a line and is added to
 * the totals. Read failures do not stop the figures from being returned, but clear `complete`.
 */
#include "app/ledgers/rules/ageing.h"

#include "app/ledgers/rules/balances.h"
#include "kit/post/chains.h"
#include "kit/utils/dates.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {

using namespace utils;

// Each sum runs from its own period to the oldest: periods of 10, 20, 0, 5 and 0 give 35, 25, 5, 5
// and 0.
std::array<double, kAgedPeriods> AgedBalance::cumulative() const {
    std::array<double, kAgedPeriods> sums{};
    for (int from = 0; from < kAgedPeriods; ++from)
        for (int period = from; period < kAgedPeriods; ++period) accumulate(sums[from], periods[period]);
    return sums;
}

void AgedBalance::add(const PostingRecord& posting, LedgerSide side, DateNumber asAt) {
    const SideTraits types = traitsOf(side);
    const int age = asAt - posting.date;
    if (age < 0 || (posting.type != types.invoice && posting.type != types.credit && posting.type != types.onAccount))
        return;

    // outstandingOf has no sign, so credits and payments on account are made negative here to
    // reduce the balance.
    const double amount = posting.type == types.invoice ? outstandingOf(posting) : -outstandingOf(posting);
    // An age of 29 days falls in period 0 and 45 days in period 1; 400 days would give 13 and is
    // held to the last, 4.
    accumulate(periods[std::min(age / kDaysInAgedPeriod, kAgedPeriods - 1)], amount);
    accumulate(total, amount);
}

void AgedBalance::add(const AgedBalance& other) {
    accumulate(total, other.total);
    for (int period = 0; period < kAgedPeriods; ++period) accumulate(periods[period], other.periods[period]);
    // One incomplete part makes the sum incomplete for good.
    complete = complete && other.complete;
}

double outstandingOf(const PostingRecord& posting) {
    return ROUND(posting.net - posting.amountPaid + posting.tax);
}

bool isOverCreditLimit(const CustomerSupplierRecord& account) {
    // A balance equal to the limit is not over it.
    return isPositive(account.creditLimit) && isPositive(account.balance - account.creditLimit);
}

AgedBalance AgeAccountItems(Books& books, LedgerSide side, const CustomerSupplierRecord& account, DateNumber asAt) {
    if (asAt == 0) asAt = GETSYSTEMDATE();
    AgedBalance aged;
    const auto age = [&](RecordNo, const PostingRecord& posting) { aged.add(posting, side, asAt); };
    aged.complete = !isBroken(post::walkPostings(books.files, account, age));
    return aged;
}

AgedAnalysis ageAccounts(Books& books, LedgerSide side, std::span<const RecordNo> records, Progress& progress) {
    // Holds the postings file open over the whole run, as the walk of every account reads from it.
    const recfile::FileHandle open = holdForReading(books[DataFile::Postings]);
    recfile::FileControlBlock& accounts = books[recfile::GETDATAFILENUMBER(traitsOf(side).ledger)];
    const DateNumber today = GETSYSTEMDATE();
    AgedAnalysis analysis;
    const auto age = [&](const CustomerSupplierRecord& account) {
        const AgedBalance aged = AgeAccountItems(books, side, account, today);
        AgedRecord line{account.reference, Text<4>(isOverCreditLimit(account) ? " * " : ""), aged.total};
        std::ranges::copy(aged.periods, line.periods.begin());
        analysis.lines.push_back(line);
        // Lines have no mark for an incomplete account; only the totals carry it.
        analysis.totals.add(aged);
        progress.step(std::ssize(analysis.lines), std::ssize(records));
    };
    if (!forEachRecord<CustomerSupplierRecord>(accounts, records, age)) analysis.totals.complete = false;
    return analysis;
}

}  // namespace app
