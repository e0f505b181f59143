/*
 * Keeps one company's setup and control records in memory beside its table of data files, looks up
 * accounts by key or record number, and posts. open() has to succeed first: it names the files,
 * claims the books, plays back an interrupted action and only then loads the two records. While a
 * rule runs, moved balances gather in sets, so that each is held once however often it moves.
 * takeChanges() then turns them into a list of changes and leaves the sets empty for the next
 * rule.
 */
#include "app/shell/rules/books.h"

#include <utility>

#include "app/res/texts/posting.h"
#include "kit/post/post.h"
#include "kit/recfile/rollback.h"
#include "kit/records/effects.h"
#include "kit/utils/periods.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

template <class Record>
std::optional<Record> findByKey(recfile::FileTable& files, LedgerType ledger, std::string_view key) {
    Record record;
    if (!FINDACCOUNT(files, ledger, key, record)) return std::nullopt;
    return record;
}

template <class Record>
std::optional<Record> readByNumber(recfile::FileControlBlock& file, RecordNo number) {
    Record record;
    if (!READREC(file, number, record)) return std::nullopt;
    return record;
}

}  // namespace

Books::Books() {
    // Without this, the copy in memory would keep values that the disk no longer has, and the next
    // save would write them back. The callbacks hold `this`, so a Books must stay at one address,
    // which its deleted copy constructor ensures.
    files[DataFile::Setup].onRestored = [this] { (void)loadCompany(); };
    files[DataFile::Control].onRestored = [this] { (void)loadControl(); };
}

void Books::setFolder(std::string_view folder) {
    // The claim belongs to the old folder and has to go before the name changes. Setting the same
    // folder again keeps it.
    if (folder != folder_) letGo();
    folder_ = folder;
    INITKESTFILENAMES(files, dataFolder());
}

std::string Books::dataFolder() const {
    return platform::joinPath(folder_, kDataFolder);
}

bool Books::open(std::string_view folder) {
    setFolder(folder);
    heldElsewhere_ = false;
    if (firstMissingFile(files)) return false;
    if (!inUse_) {
        inUse_ = std::make_unique<recfile::BooksInUse>(dataFolder());
        heldElsewhere_ = !*inUse_;
        if (heldElsewhere_) {
            // A failed claim must not stay in inUse_, or the next open() would take it for a good
            // one and skip the test.
            inUse_.reset();
            return false;
        }
    }
    // The play-back may rewrite the files, so loading before it could leave outdated records in
    // memory.
    return recfile::recoverBooks(dataFolder()) != recfile::PlayBack::Damaged && loadCompany() && loadControl();
}

void Books::letGo() {
    inUse_.reset();
}

bool Books::loadCompany() {
    return READREC(files[DataFile::Setup], 1, company);
}

bool Books::loadControl() {
    return READREC(files[DataFile::Control], 1, control);
}

bool Books::saveCompany() {
    return WRITEREC(files[DataFile::Setup], 1, company);
}

bool Books::saveControl() {
    // Held from the read to the write, so that the number cannot move in between. With 120 in
    // memory and 125 on disk, 125 is written, and memory has it too.
    const recfile::FileHandle open = holdForWriting(files[DataFile::Control]);
    const auto onDisk = readByNumber<ControlRecord>(files[DataFile::Control], 1);
    if (!open || !onDisk) return false;
    control.lastPosting = onDisk->lastPosting;
    return WRITEREC(files[DataFile::Control], 1, control);
}

recfile::HeldFiles Books::holdLedgers() {
    using enum recfile::DataFileNumber;
    return {files,
            {Control, Postings, NominalIndex, Nominal, BankIndex, Bank, SalesIndex, Sales, PurchaseIndex, Purchase},
            recfile::OpenMode::ReadWrite};
}

std::optional<CustomerSupplierRecord> Books::account(LedgerSide side, std::string_view reference) {
    return findByKey<CustomerSupplierRecord>(files, traitsOf(side).ledger, reference);
}

std::optional<NominalRecord> Books::nominal(std::string_view code) {
    return findByKey<NominalRecord>(files, LedgerType::Nominal, code);
}

std::optional<BankRecord> Books::bank(std::string_view code) {
    return findByKey<BankRecord>(files, LedgerType::Bank, code);
}

// A slot holds a record number, not a code, so this reads the nominal file directly without its
// index. It relies on `control` being loaded.
std::optional<NominalRecord> Books::controlAccount(ControlSlot slot) {
    return readByNumber<NominalRecord>(files[DataFile::Nominal], control.slot(slot));
}

std::optional<PostingRecord> Books::posting(RecordNo number) {
    return readByNumber<PostingRecord>(files[DataFile::Postings], number);
}

RecordNo Books::PostInYear(PostingRecord posting) {
    posted_ = true;
    const RecordNo number = post::TRANSACTIONPOST(files, company, control, posting);
    if (number != 0) noteBalancesOf(posting);
    return number;
}

// PostInYear gives only 0 for a failure, so the reason is worked out afterwards from the date.
Outcome Books::postingFailure(DateNumber date) const {
    return utils::ISDATEBEYONDFYEAR(company, date) ? refused(msg::DateOutsideYear) : failed(msg::PostingFailed);
}

void Books::noteChange(Change change) {
    changes_.push_back(std::move(change));
}

void Books::noteBalance(LedgerType ledger, std::string_view key) {
    // Trimmed, so that "1200" and "1200  " count as one balance.
    movedBalances_.emplace(ledger, platform::trimmedRight(key));
}

void Books::noteBalancesOf(const PostingRecord& posting) {
    const TransactionEffect& effect = effectOf(posting.type);
    if (effect.side) {
        noteBalance(traitsOf(*effect.side).ledger, posting.account);
        // Control accounts are noted by slot, which costs no read here; takeChanges() finds their
        // codes. Ten invoices to one customer leave one entry for the customer and one for the
        // control account.
        movedControlAccounts_.insert(traitsOf(*effect.side).controlAccount);
    }
    if (effect.joinsNominalChain()) noteBalance(LedgerType::Nominal, posting.nominal);
    // A bank's balance is noted under the nominal ledger, by the bank's code.
    if (const Code* bank = bankCodeOf(posting)) noteBalance(LedgerType::Nominal, *bank);
    if (effect.bankIn == BankIn::PettyCash) movedControlAccounts_.insert(ControlSlot::PettyCash);
    if (effect.tax != 0 && posting.tax != 0) movedControlAccounts_.insert(effect.taxAccount);
}

std::vector<Change> Books::takeChanges() {
    // This comes first because it adds to movedBalances_, which is emptied below. A slot whose
    // account cannot be read is passed over.
    for (const ControlSlot slot : std::exchange(movedControlAccounts_, {}))
        if (const auto account = controlAccount(slot)) noteBalance(LedgerType::Nominal, account->code);

    if (std::exchange(posted_, false)) noteChange({LedgerType::Control, ChangeAction::PostingsMade});
    // Positions are looked up only now, after whatever the rule added or deleted. A key that is no
    // longer found gives no change.
    for (const auto& [ledger, key] : std::exchange(movedBalances_, {}))
        if (const recfile::Found found = FINDACCOUNT(files, ledger, key))
            noteChange({ledger, ChangeAction::BalanceChanged, found.key, found.position});
    return std::exchange(changes_, {});
}

}  // namespace app
