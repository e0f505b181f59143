/*
 * Audits books as they stand on disk. The nominal accounts are walked first, then the customers
 * and suppliers, and each walk notes the postings it meets in a set. The scan of the audit trail
 * looks for postings missing from those sets, so it has to come last. Faults gather in one string
 * instead of ending the audit, and the result succeeds if that string is still empty.
 */
#include "support/sound_books.h"

#include <cmath>

#include "kit/post/chains.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"

using namespace records;

namespace support {
namespace {

using namespace app;

class Audit {
public:
    explicit Audit(Books& books) : books_(books) {}

    std::string faults;

    void require(bool holds, const std::string& fault) {
        if (!holds) faults += "\n  " + fault;
    }

    // Reads the record behind each live key. A key file that cannot be read is noted as a fault
    // and gives an empty list, so the rest of the audit still runs.
    template <class Record>
    std::vector<Record> liveRecords(LedgerType ledger) {
        std::vector<Record> all;
        const auto keys = readLiveKeys(books_[recfile::GETINDEXFILENUMBER(ledger)]);
        require(keys.has_value(), "a key file cannot be read");
        for (const recfile::IndexEntry& entry : keys.value_or(std::vector<recfile::IndexEntry>())) {
            const bool found = bool(FINDACCOUNT(books_.files, ledger, entry.key, all.emplace_back()));
            // A record begins with its own key, so comparing the first bytes shows whether the
            // index entry leads to the right record.
            require(found && records::bytesOf(all.back()).starts_with(entry.key), "key " + entry.key + " is astray");
        }
        return all;
    }

    // Gives the sum of the ledger's balances. What was paid before a clear of the audit trail went with it.
    long long checkLedger(LedgerSide side) {
        // Sums are kept in whole pence, so they can be compared exactly.
        long long total = 0;
        for (const auto& account : liveRecords<CustomerSupplierRecord>(traitsOf(side).ledger)) {
            long long balance = 0;
            // The callback does two jobs on the one walk: it adds the posting to the balance and
            // answers whether the posting belongs to this account.
            checkChain(account, account.reference, onAccountChains_, [&](const PostingRecord& posting) {
                // With a gross of 120.00 of which 50.00 was paid at the last clear, 7000 pence are
                // multiplied by the balance factor of the type.
                balance += effectOf(posting.type).balance * pence(utils::grossOf(posting) - posting.paidAtLastClear);
                return effectOf(posting.type).side == side && posting.account == account.reference;
            });
            require(balance == pence(account.balance), account.reference.str() + " does not equal its postings");
            total += pence(account.balance);
        }
        return total;
    }

    // Adds up the stored balances, debits positive and credits negative, so sound books come to
    // nought. The walk checks the chains but does not compare a balance with its postings.
    void checkNominalLedger() {
        long long total = 0;
        for (const auto& account : liveRecords<NominalRecord>(LedgerType::Nominal)) {
            checkChain(account, account.code, onNominalChains_,
                       [&](const PostingRecord& posting) { return posting.nominal == account.code; });
            total += pence(account.balance);
        }
        require(total == 0, "debits exceed credits by " + std::to_string(total) + " pence");
    }

    // An item that outlives a clear of the audit trail stays with its account but leaves its nominal chain, and
    // the settled items of a deleted account stay in the audit trail.
    void checkEveryPostingIsChained(RecordNo last) {
        // A posting off the chains is excused if its type belongs on none, or if its account is no
        // longer there.
        const auto check = [&](RecordNo number, const PostingRecord& posting) {
            const TransactionEffect& effect = effectOf(posting.type);
            const bool onAccount = onAccountChains_.contains(number);
            const bool onNominal = onNominalChains_.contains(number);
            require(onAccount || !effect.side || !books_.account(*effect.side, posting.account),
                    "posting " + std::to_string(number) + " is on no account's chain");
            require(onNominal || !effect.joinsNominalChain() || !books_.nominal(posting.nominal),
                    "posting " + std::to_string(number) + " is on no nominal chain");
        };
        require(!isBroken(recfile::scanRecords<PostingRecord>(books_[DataFile::Postings], 1, last, check)),
                "the audit trail is shorter than the last posting number");
        // The sets are ordered, so the last element is the highest number. An empty set has no
        // last element and is let through first.
        for (const auto* chained : {&onAccountChains_, &onNominalChains_})
            require(chained->empty() || *chained->rbegin() <= last, "a chain leads beyond the last posting");
    }

private:
    // Inserting a number that is already in `chained` fails, so a posting met twice, on one chain
    // or on two, does not count as belonging. The order of the test matters: a posting of another
    // account is not inserted.
    void checkChain(const auto& account, const Code& code, std::set<RecordNo>& chained, auto belongs) {
        RecordNo last = 0;
        const auto end = post::walkPostings(books_.files, account, [&](RecordNo number, const PostingRecord& posting) {
            last = number;
            return belongs(posting) && chained.insert(number).second;
        });
        // The walk must finish on the very posting the account names as its last. For an account
        // without postings `last` stays 0, and so must `lastPosting`.
        require(end == recfile::WalkEnd::Complete && last == account.lastPosting,
                "the chain of " + code.str() + " breaks at " + std::to_string(last));
    }

    Books& books_;
    // Kept apart because one posting may be on an account's chain and on a nominal chain as well.
    std::set<RecordNo> onAccountChains_;
    std::set<RecordNo> onNominalChains_;
};

}  // namespace

testing::AssertionResult booksAreSound(Books& open, ControlAccounts controls) {
    Books books;  // read afresh, so that only what is on disk counts
    if (!books.open(open.folder())) return testing::AssertionFailure() << "the books cannot be opened";

    Audit audit(books);
    audit.checkNominalLedger();
    for (const LedgerSide side : {LedgerSide::Customer, LedgerSide::Supplier}) {
        // The factor gives the ledger total the sign its control account carries: with -1, a
        // ledger of 12000 pence calls for a control balance of -12000.
        const long long ledger = audit.checkLedger(side) * effectOf(traitsOf(side).invoice).control;
        const auto control = books.controlAccount(traitsOf(side).controlAccount);
        // Ignoring the control accounts skips this comparison alone; the ledger's chains and
        // balances have been checked by then. Otherwise a control account that does not exist is a
        // fault too.
        audit.require(controls == ControlAccounts::Ignored || (control && pence(control->balance) == ledger),
                      "a control account differs from its ledger's " + std::to_string(ledger) + " pence");
    }
    audit.checkEveryPostingIsChained(books.control.lastPosting);
    return audit.faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << audit.faults;
}

// Rounds to the nearest penny, because 19.99 * 100 falls just short of 1999 in binary and cutting
// it off would lose a penny.
long long pence(double amount) {
    return std::llround(amount * 100);
}

}  // namespace support
