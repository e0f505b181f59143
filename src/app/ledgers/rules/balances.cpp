#include "app/ledgers/rules/balances.h"

namespace app {

using namespace utils;

AccountTotals accountTotals(Books& books, LedgerSide side, std::span<const RecordNo> records) {
    AccountTotals totals;
    recfile::FileControlBlock& accounts = books[recfile::GETDATAFILENUMBER(traitsOf(side).ledger)];
    forEachRecord<CustomerSupplierRecord>(accounts, records, [&](const CustomerSupplierRecord& account) {
        accumulate(totals.turnover, account.turnoverYear);
        accumulate(totals.creditLimit, account.creditLimit);
        accumulate(totals.balance, account.balance);
    });
    return totals;
}

DebitsAndCredits nominalTotals(Books& books, std::span<const RecordNo> records) {
    DebitsAndCredits totals;
    forEachRecord<NominalRecord>(books[DataFile::Nominal], records,
                                 [&](const NominalRecord& account) { totals.add(account.balance); });
    return totals;
}

std::vector<RecordNo> accountsWithBalances(Books& books) {
    const recfile::FileHandle open = holdForReading(books[DataFile::Nominal]);
    std::vector<RecordNo> records;
    NominalRecord account;
    if (const auto keys = readLiveKeys(books[DataFile::NominalIndex]))
        for (const recfile::IndexEntry& entry : *keys)
            if (READREC(books[DataFile::Nominal], entry.record, account) && !isZero(account.balance))
                records.push_back(entry.record);
    return records;
}

}  // namespace app
