/*
 * Finds the bank records that bear the company's old name in one full scan, and only then saves
 * each under the new name and notes the change. Nothing is written while the scan still runs over
 * the same file.
 */
#include "app/shell/rules/company_name.h"

#include <vector>

#include "app/res/texts/common.h"
#include "kit/recfile/ledger.h"
#include "kit/recfile/walks.h"
#include "platform/base/text.h"

using namespace records;

namespace app {

Outcome carryCompanyName(Books& books, std::string_view before, std::string_view after) {
    before = platform::trimmed(before);
    // Outer spaces do not count: going from "Acme" to "Acme " succeeds without touching a bank.
    if (before == platform::trimmed(after)) return done();

    recfile::FileControlBlock& banks = books[DataFile::Bank];
    std::vector<BankRecord> named;
    const auto gather = [&](RecordNo number, const BankRecord& bank) {
        // A deleted record is no longer the one that its code finds.
        if (platform::trimmed(bank.accountName.view()) != before) return;
        if (FINDACCOUNT(books.files, LedgerType::Bank, bank.code.view()).record == number) named.push_back(bank);
    };
    if (recfile::isBroken(recfile::scanRecords<BankRecord>(banks, 1, recfile::RECCOUNT(banks), gather)))
        return failed(msg::ErrorReadingFile, recfile::dataFileName(DataFile::Bank));

    // A failed save returns at once with the earlier banks already written, since nothing is
    // undone here.
    for (BankRecord& bank : named) {
        bank.accountName = Name(after);
        const recfile::Found saved = SAVERECORD(books.files, LedgerType::Bank, bank.code.view(), bank);
        if (!saved) return failed(msg::UnableToWriteFile, recfile::dataFileName(DataFile::Bank));
        books.noteChange({LedgerType::Bank, ChangeAction::Changed, saved.key, saved.position});
    }
    return done();
}

}  // namespace app
