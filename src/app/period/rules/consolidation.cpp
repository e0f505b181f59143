/*
 * Rebuilds the open company as a group parent out of the nominal ledgers in the given folders.
 * Accounts are merged by code into a Group in memory, so a company that cannot be read ends the
 * run before the parent is written to. Then, in one whole-or-nothing run, the parent's ledgers are
 * emptied, the merged accounts saved in Group order, and an opening journal posted for each
 * balance. That order is binding: control slots and journals refer to accounts by the record
 * numbers it gives.
 */
#include "app/period/rules/consolidation.h"

#include <map>

#include "app/period/rules/adjustments.h"
#include "kit/records/document.h"
#include "kit/utils/periods.h"
#include "platform/base/text.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

// The group's nominal ledger. Account n will be the parent's record n + 1.
struct Group {
    // Kept in the order in which codes are first met. Numbers already given out depend on it, so
    // nothing may be sorted or removed.
    std::vector<NominalRecord> accounts;
    // Maps a code to its index in `accounts`, which is one less than its record number.
    std::map<std::string, std::size_t> byCode;
    std::array<Link, kControlSlotCount> slots;
};

// A file that opens but cannot be read as the books need is damaged, and saying only that it would not open sends
// the user looking for a file that is there.
Outcome unreadable(recfile::FileControlBlock& file, std::string_view folder) {
    // Trying the file again tells the two cases apart: one that cannot be opened, and one that
    // opens but did not read properly.
    if (!recfile::holdForReading(file)) return failed(msg::UnableToOpenFile, platform::textFromPath(file.path));
    return failed(msg::MemberBooksDamaged, platform::textFromPath(file.path) + "\n" + msg::MemberCanBeChecked.text +
                                               platform::textFromPath(folder));
}

template <std::size_t Count>
void addEach(std::array<Double, Count>& totals, const std::array<Double, Count>& figures) {
    for (std::size_t i = 0; i < Count; ++i) accumulate(totals[i], figures[i]);
}

// Gives the account's record number in the parent.
RecordNo addToGroup(Group& group, NominalRecord account) {
    // A known code keeps its old index. A new one gets the index that push_back is about to fill:
    // with 3 accounts held, it is index 3 and so record 4.
    const auto [known, isNew] = group.byCode.emplace(account.code.str(), group.accounts.size());
    if (isNew) {
        // These numbers point into the member's own postings, which are not brought over.
        account.firstPosting = account.lastPosting = 0;
        group.accounts.push_back(account);
    } else {
        // Only figures are added; the name and the other fields stay those of the first company
        // that had the code.
        NominalRecord& total = group.accounts[known->second];
        accumulate(total.balance, account.balance);
        addEach(total.periods, account.periods);
        addEach(total.lastYear, account.lastYear);
        addEach(total.budgets, account.budgets);
    }
    return static_cast<RecordNo>(known->second + 1);
}

// Goes by the index and not by the file's order, so an account that no live key points to is left
// out of the group. The control record is needed from the first company alone.
Outcome MergeCompanyNominal(Group& group, const std::string& folder, bool first, const ConsolidationStatus& status) {
    Books member;
    member.setFolder(folder);
    const auto keys = readLiveKeys(member[DataFile::NominalIndex]);
    const auto accounts = recfile::readAll<NominalRecord>(member[DataFile::Nominal]);
    const auto damaged = [&](DataFile file) { return unreadable(member[file], folder); };
    if (!keys) return damaged(DataFile::NominalIndex);
    if (first && !member.loadControl()) return damaged(DataFile::Control);
    if (!accounts) return damaged(DataFile::Nominal);
    // A slot whose account the first company's index does not hold keeps its value, rather than becoming 0 and
    // leaving the group without that control account.
    if (first) group.slots = member.control.slots;

    for (const recfile::IndexEntry& key : *keys) {
        // Records count from 1 and the vector from 0, so a key outside 1 to the size would read
        // past the accounts.
        if (key.record < 1 || key.record > std::ssize(*accounts)) return damaged(DataFile::NominalIndex);
        status(msg::BuildingTemporaryData, key.key);
        const RecordNo inParent = addToGroup(group, (*accounts)[key.record - 1]);
        // The test uses the member's own slots, because those of the group are being renumbered
        // and a new number could match a later key. There is no break, as one account may fill
        // several slots.
        for (int slot = 0; first && slot < kControlSlotCount; ++slot)
            if (member.control.slots[slot] == key.record) group.slots[slot] = inParent;
    }
    return done();
}

bool ClearParentCompany(Books& books, const Group& group) {
    using enum recfile::DataFileNumber;
    // The control file is not in this list; its record is rewritten at the end.
    for (const DataFile file :
         {Stock,          StockIndex,         StockMovements, Postings,     Sales,       SalesIndex,
          Purchase,       PurchaseIndex,      Bank,           BankIndex,    Assets,      Prepayments,
          Accruals,       Recurring,          Invoices,       InvoiceIndex, SalesOrders, SalesOrderIndex,
          PurchaseOrders, PurchaseOrderIndex, Nominal,        NominalIndex})
        if (!FILETRUNCATE(books[file])) return false;

    // The first record of an item file is the head of its free list.
    for (const DataFile file : {InvoiceItems, SalesOrderItems, PurchaseOrderItems})
        if (!FILETRUNCATE(books[file]) || !WRITEREC(books[file], 1, DocumentItemRecord{})) return false;

    // These numbers run ahead of the file: the accounts that they name are saved only after this
    // function returns.
    books.control.slots = group.slots;
    books.control.lastPosting = 0;
    books.control.counters = {};
    return WRITEREC(books[Control], 1, books.control);
}

// A bank account needs a record in the bank ledger too, under the same code, since that ledger was
// emptied with the rest.
bool addAccount(Books& books, NominalRecord account) {
    if (!SAVERECORD(books.files, LedgerType::Nominal, account.code, account)) return false;
    if (!account.isBank()) return true;

    BankRecord bank{.code = account.code, .name = account.name, .accountName = Name("")};
    bank.address.fill(Name(""));
    bank.accountNumber = bank.sortCode = bank.nextCheque = "";
    bank.nextDeposit = bank.nextWithdrawal = "";
    return bool(SAVERECORD(books.files, LedgerType::Bank, bank.code, bank));
}

// Each account already holds its summed figures: of its journal it keeps only the place in the chain.
Outcome PostConsolidationJournals(Books& books, Group& group, DateNumber today, const ConsolidationStatus& status) {
    const PostingRecord words = narrative(today, "CONSLD", kOpeningBalanceDetails);
    RecordNo record = 0;
    for (NominalRecord& account : group.accounts) {
        // Counted before the zero test, so that accounts without a journal still use up their
        // number.
        ++record;
        status(msg::BuildingAuditTrail, account.code);
        if (isZero(ROUND(account.balance))) continue;
        account.firstPosting = account.lastPosting =
            books.PostInYear(journal(words, account.code, account.balance)).number;
        if (account.firstPosting == 0) return books.postingFailure();
        // Written after the posting, so the record ends with the summed figures whatever the
        // posting did to it.
        if (!WRITEREC(books[DataFile::Nominal], record, account)) return fileFailure(books[DataFile::Nominal]);
    }
    return done();
}

}  // namespace

Outcome consolidate(Books& parent, const std::vector<std::string>& folders, DateNumber today,
                    const ConsolidationStatus& status) {
    if (folders.empty()) return cancelled();
    if (ISDATEBEYONDFYEAR(parent.company, today)) return refused(msg::DateOutsideYear);

    Group group;
    for (const std::string& folder : folders)
        if (Outcome read = MergeCompanyNominal(group, folder, &folder == &folders.front(), status); !read) return read;

    return wholeOrNothingAlone(parent, msg::ConsolidatingAlone, [&] {
        if (!ClearParentCompany(parent, group)) return failed(msg::UnableToWriteFile);
        // Saving in Group order into the emptied file is what makes account n record n + 1.
        for (const NominalRecord& account : group.accounts) {
            status(msg::ConsolidatingNominalData, account.code);
            if (!addAccount(parent, account)) return failed(msg::UnableToWriteFile);
        }
        parent.noteChange({LedgerType::Control, ChangeAction::PostingsMade});
        return PostConsolidationJournals(parent, group, today, status);
    });
}

}  // namespace app::period
