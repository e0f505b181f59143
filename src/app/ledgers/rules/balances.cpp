/*
 * Adds up balances over chosen accounts and finds the nominal accounts that have one. The totals
 * take record numbers, such as accountsWithBalances returns for the nominal ledger. A read that
 * fails yields nothing at all, so a caller never gets a partial sum or list.
 */
#include "app/ledgers/rules/balances.h"

using namespace records;

namespace app {

using namespace utils;

std::optional<AccountTotals> accountTotals(Books& books, LedgerSide side, std::span<const RecordNo> records) {
    AccountTotals totals;
    const auto add = [&](const CustomerSupplierRecord& account) {
        accumulate(totals.turnover, account.turnoverYear);
        accumulate(totals.creditLimit, account.creditLimit);
        accumulate(totals.balance, account.balance);
    };
    recfile::FileControlBlock& accounts = books[recfile::GETDATAFILENUMBER(traitsOf(side).ledger)];
    if (!forEachRecord<CustomerSupplierRecord>(accounts, records, add)) return std::nullopt;
    return totals;
}

std::optional<DebitsAndCredits> nominalTotals(Books& books, std::span<const RecordNo> records) {
    DebitsAndCredits totals;
    // Balances go in one at a time, so that debits and credits are gathered separately instead of
    // cancelling out.
    const auto add = [&](const NominalRecord& account) { totals.add(account.balance); };
    if (!forEachRecord<NominalRecord>(books[DataFile::Nominal], records, add)) return std::nullopt;
    return totals;
}

bool hasBalance(const NominalRecord& account) {
    return !isZero(account.balance);
}

std::optional<std::vector<RecordNo>> accountsWithBalances(Books& books) {
    // Keeps the nominal file open through the reads below, until the function returns.
    const recfile::FileHandle open = holdForReading(books[DataFile::Nominal]);
    const auto keys = readLiveKeys(books[DataFile::NominalIndex]);
    if (!keys) return std::nullopt;

    std::vector<RecordNo> records;
    NominalRecord account;
    // The numbers come out in the order of the index, not in that of the data file.
    for (const recfile::IndexEntry& entry : *keys) {
        if (!READREC(books[DataFile::Nominal], entry.record, account)) return std::nullopt;
        if (hasBalance(account)) records.push_back(entry.record);
    }
    return records;
}

}  // namespace app
