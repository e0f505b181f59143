// Rebuilds the chains of postings from the codes in the postings, or empties them all.

#include <unordered_map>

#include "app/maintenance/rules/repair/repair.h"
#include "app/res/texts/medic.h"
#include "kit/recfile/walks.h"
#include "kit/records/effects.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using recfile::scanRecords;
using recfile::WalkEnd;

// The next posting on one kind of chain, by posting number.
using NextLinks = std::vector<RecordNo>;
// Differs from 0, which ends a chain. A posting that still has this value after the scan keeps the
// link it has on file.
constexpr RecordNo kOnNoChain = -1;

// Stores the two ends of a chain in its account.
template <StoredRecord Account>
bool setEnds(Repair& repair, DataFile file, RecordNo number, Account& account, RecordNo first, RecordNo last) {
    // An account whose ends are right already is not written.
    if (account.firstPosting == first && account.lastPosting == last) return true;
    account.firstPosting = first;
    account.lastPosting = last;
    return WRITEREC(repair.books[file], number, account);
}

// The chains of one ledger's accounts, growing as the postings go by.
template <StoredRecord Account>
class LedgerChains {
public:
    LedgerChains(Repair& repair, LedgerType ledger, const char* word) : repair_(repair), ledger_(ledger), word_(word) {}

    // Must run before the first append, which passes over codes that are not listed here. Keys
    // lose their trailing blanks so that they match the codes in the postings.
    bool start() {
        return repair_.forEach<Account>(ledger_, [&](const recfile::IndexEntry&, const Account& account) {
            ends_.try_emplace(std::string(platform::trimmedRight(keyOf(account))));
        });
    }

    // Adds the posting to the end of its account's chain, so a chain has the order in which
    // postings are passed in. For an unknown account the posting's entry in next is left
    // untouched.
    void append(const Code& code, RecordNo posting, NextLinks& next) {
        const auto found = ends_.find(code.str());
        if (found == ends_.end()) return;
        auto& [first, last] = found->second;
        (first == 0 ? first : next[last]) = posting;
        last = posting;
        next[posting] = 0;
    }

    bool store() {
        // The visitor returns nothing and so cannot stop the walk. After a failed write this flag
        // holds back the remaining writes and makes the result false.
        bool written = true;
        const auto visit = [&](const recfile::IndexEntry& entry, Account& account) {
            repair_.ShowCheckStatus("Linking %-16s : %-6s", word_, entry.key.c_str());
            // An account that no posting names still has 0 and 0 here, which clears any old ends
            // it had.
            const auto [first, last] = ends_[std::string(platform::trimmedRight(keyOf(account)))];
            written =
                written && setEnds(repair_, recfile::GETDATAFILENUMBER(ledger_), entry.record, account, first, last);
        };
        return repair_.forEach<Account>(ledger_, visit) && written;
    }

private:
    struct Ends {
        RecordNo first = 0;
        RecordNo last = 0;
    };

    Repair& repair_;
    LedgerType ledger_;
    const char* word_;
    std::unordered_map<std::string, Ends> ends_;
};

// Needs the control record to be loaded, because the whole record is written back and not just
// this number.
bool setLastPosting(Books& books, RecordNo last) {
    if (books.control.lastPosting == last) return true;
    books.control.lastPosting = last;
    return WRITEREC(books[DataFile::Control], 1, books.control);
}

// Only the postings whose links were wrong are written.
bool storeLinks(Repair& repair, const NextLinks& ofAccount, const NextLinks& ofNominal) {
    recfile::FileControlBlock& postings = repair.books[DataFile::Postings];
    const auto visit = [&](RecordNo number, const PostingRecord& posting) {
        PostingRecord linked = posting;
        if (ofAccount[number] != kOnNoChain) linked.nextOfAccount = ofAccount[number];
        if (ofNominal[number] != kOnNoChain) linked.nextOfNominal = ofNominal[number];
        // Comparing all the bytes covers both links at once.
        if (bytesOf(linked) == bytesOf(posting)) return true;
        repair.ShowCheckStatus("Linking transaction %d", number);
        return WRITEREC(postings, number, linked);
    };
    // The lists have an unused element 0 so that a posting number can be the index, which makes
    // the last posting their size less 1.
    return scanRecords<PostingRecord>(postings, 1, static_cast<RecordNo>(ofAccount.size() - 1), visit) ==
           WalkEnd::Complete;
}

// The last posting number, moved up to the last posting on file that makes sense: a number that is too low would
// leave the postings above it out of every chain, and the next posting would overwrite them.
std::optional<RecordNo> lastPostingKept(Books& books) {
    const auto stored = lastPostingOnFile(books);
    const auto onFile = countRecords(books[DataFile::Postings]);
    if (!stored || !onFile) return std::nullopt;

    RecordNo last = *stored;
    const auto visit = [&](RecordNo number, const PostingRecord& posting) {
        if (makesSense(posting)) last = number;
    };
    // Looks only above the stored number. With 40 stored, 45 on file and only 41 and 43 making
    // sense, the result is 43, and 42 then lies within the range that is linked.
    if (scanRecords<PostingRecord>(books[DataFile::Postings], *stored + 1, *onFile, visit) != WalkEnd::Complete)
        return std::nullopt;
    return last;
}

// Works out all links in memory first and writes only after the whole scan has succeeded. The
// control record must be loaded before the last posting is looked for, and the accounts listed
// before the scan.
bool relink(Repair& repair) {
    Books& books = repair.books;
    LedgerChains<CustomerSupplierRecord> customers(repair, LedgerType::Customers, "Customer Account");
    LedgerChains<CustomerSupplierRecord> suppliers(repair, LedgerType::Suppliers, "Supplier Account");
    LedgerChains<NominalRecord> nominals(repair, LedgerType::Nominal, "Nominal Account");
    const auto last = books.loadControl() ? lastPostingKept(books) : std::nullopt;
    if (!last || !customers.start() || !suppliers.start() || !nominals.start()) return false;

    NextLinks ofAccount(static_cast<std::size_t>(*last) + 1, kOnNoChain);
    // Two lists are needed because one posting can be on an account's chain and on a nominal chain
    // at the same time.
    NextLinks ofNominal = ofAccount;
    const auto visit = [&](RecordNo number, const PostingRecord& posting) {
        const TransactionEffect& effect = effectOf(posting.type);
        if (effect.side)
            (effect.side == LedgerSide::Customer ? customers : suppliers).append(posting.account, number, ofAccount);
        // A posting whose type is not a known one is still chained to the nominal account that it
        // names, if there is one.
        if (effect.joinsNominalChain() || !isTransactionType(posting.type))
            nominals.append(posting.nominal, number, ofNominal);
    };
    return scanRecords<PostingRecord>(books[DataFile::Postings], 1, *last, visit) == WalkEnd::Complete &&
           storeLinks(repair, ofAccount, ofNominal) && customers.store() && suppliers.store() && nominals.store() &&
           setLastPosting(books, *last);
}

// Goes by record number and not by key, so it also clears records that no key leads to.
template <StoredRecord Account>
bool emptyChains(Repair& repair, DataFile file) {
    repair.ShowCheckStatus("Resetting %s", repair.path(file).c_str());
    const auto count = countRecords(repair.books[file]);
    const auto visit = [&](RecordNo number, Account& account) { return setEnds(repair, file, number, account, 0, 0); };
    return count && scanRecords<Account>(repair.books[file], 1, *count, visit) == WalkEnd::Complete;
}

// The last posting number goes to 0 only after every account has let go of its chain, so no
// account still points at a posting by then.
bool startAfresh(Repair& repair) {
    Books& books = repair.books;
    return (repair.exists(DataFile::Postings) || FILETRUNCATE(books[DataFile::Postings])) &&
           emptyChains<NominalRecord>(repair, DataFile::Nominal) &&
           emptyChains<CustomerSupplierRecord>(repair, DataFile::Sales) &&
           emptyChains<CustomerSupplierRecord>(repair, DataFile::Purchase) && books.loadControl() &&
           setLastPosting(books, 0);
}

}  // namespace

void RebuildPostingLinks(Repair& repair) {
    repair.ShowCheckStatus("*** Rebuild audit trail and ledger file links ***");
    // Read before the relink, which loads the control record again and may raise the number in it.
    const RecordNo stored = repair.books.control.lastPosting;
    if (!repair.wholeOrNothing([&] { return relink(repair); })) return;
    repair.conclude("Transaction record relink complete");
    // The user is told only when postings above the stored number were taken in.
    if (const RecordNo last = repair.books.control.lastPosting; last > stored)
        repair.user.tell(platform::format(msg::LastPostingMovedUp.text, stored, last, last));
}

// A count that fails is not equal to 0 either, so a file that cannot be counted goes to the relink
// and is not treated as empty.
void ResetPostingLinks(Repair& repair) {
    // The file may have been put back since the check, and its postings are then worth more than a fresh start.
    if (repair.exists(DataFile::Postings) && countRecords(repair.books[DataFile::Postings]) != 0)
        return RebuildPostingLinks(repair);

    repair.ShowCheckStatus("*** Create %s file and reset ledger pointers ***", repair.path(DataFile::Postings).c_str());
    if (repair.wholeOrNothing([&] { return startAfresh(repair); })) repair.conclude("Reset Complete");
}

}  // namespace app::medic
