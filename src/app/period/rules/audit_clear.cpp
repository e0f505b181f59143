/*
 * Shortens the audit trail by folding settled postings before a date into one opening balance per
 * nominal account. Clearing loads the three ledgers, decides what becomes of each old posting, and
 * then walks the survivors twice: first to build the chains in memory, then to write the new file
 * with those links. Both walks must give the same numbers, since the links are looked up by them.
 * The new file is committed before the ledgers are stored, because their chains refer to the new
 * numbers.
 */
#include "app/period/rules/audit_clear.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "app/period/rules/adjustments.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/vat_mark.h"
#include "kit/recfile/replacement.h"
#include "kit/records/effects.h"
#include "platform/base/text.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

// A ledger in memory, with its chains built afresh.
template <class Account>
class Relinked {
public:
    Relinked(Books& books, LedgerType ledger) : books_(books), ledger_(ledger) {}

    [[nodiscard]] bool load() {
        auto keys = readLiveKeys(books_[recfile::GETINDEXFILENUMBER(ledger_)]);
        auto all = recfile::readAll<Account>(file());
        if (!keys || !all) return false;

        accounts_ = std::move(*all);
        // Old links hold numbers from the trail being replaced, so they are cleared on every
        // record, including those without a live key.
        for (Account& account : accounts_) account.firstPosting = account.lastPosting = 0;
        for (const recfile::IndexEntry& key : *keys) {
            // A key pointing outside the file is left out here, which lets at and append index the
            // accounts without a check of their own.
            if (key.record < 1 || key.record > std::ssize(accounts_)) continue;
            inKeyOrder_.push_back(key.record);
            byCode_[Code(key.key).str()] = key.record;
        }
        return true;
    }

    [[nodiscard]] bool store() {
        return writeRecords(file(), 1, static_cast<RecordNo>(accounts_.size()), accounts_.data());
    }

    const std::vector<RecordNo>& inKeyOrder() const { return inKeyOrder_; }
    // Record numbers start at 1, so the 0 that find returns for an unknown code must not be passed
    // in.
    const Account& at(RecordNo record) const { return accounts_[record - 1]; }

    RecordNo find(const Code& code) const {
        const auto found = byCode_.find(code.str());
        return found == byCode_.end() ? 0 : found->second;
    }

    // Puts a posting at the end of an account's chain; `next` is that chain's link for every posting by number.
    [[nodiscard]] bool append(const Code& code, RecordNo posting, std::vector<RecordNo>& next) {
        const RecordNo record = find(code);
        if (record == 0) return false;
        Account& account = accounts_[record - 1];
        if (account.firstPosting == 0) account.firstPosting = posting;
        // For an empty chain lastPosting is 0, so this writes to slot 0, which belongs to no
        // posting. Appending 3 and then 7 sets first to 3, next[3] to 7 and last to 7; next[7]
        // stays 0 and ends the chain.
        next[account.lastPosting] = posting;
        account.lastPosting = posting;
        return true;
    }

private:
    recfile::FileControlBlock& file() { return books_[recfile::GETDATAFILENUMBER(ledger_)]; }

    Books& books_;
    LedgerType ledger_;
    std::vector<Account> accounts_;
    std::vector<RecordNo> inKeyOrder_;
    std::unordered_map<std::string, RecordNo> byCode_;
};

// The old file is only read. Each posting's fate and new links are worked out first, so that the new file can be
// written beside it in one go.
class Clearing {
public:
    Clearing(Books& books, DateNumber date, Progress& progress, Remarks& remarks)
        : books_(books), date_(date), progress_(progress), remarks_(remarks) {}

    Outcome run() {
        recfile::FileControlBlock& postings = books_[DataFile::Postings];
        // The order matters: fates need the banks found while loading, and linking needs both the
        // fates and the balances brought forward.
        if (!loadLedgers() || !decideFates() || !link()) return failed(msg::ErrorReadingFile);

        recfile::Replacement shorter(postings);
        if (!shorter) return failed(msg::CannotCreateTemporaryFile, platform::textFromPath(postings.path));
        // A posting's link names a later posting, so it is known only after link has walked the
        // whole trail. This second walk can then write each record once, complete.
        const bool read = forEachSurvivor(msg::AddingUnreconfigured, [&](RecordNo number, PostingRecord posting) {
            posting.nextOfAccount = nextOfAccount_[number];
            posting.nextOfNominal = nextOfNominal_[number];
            shorter.append(posting);
        });
        if (!read) return fileFailure(postings);

        // Opening balances can make the new file the longer one. Were the last number ever short of the file in place,
        // a crash at that moment would lose the postings beyond it.
        if (!storeLastPosting(std::max<RecordNo>(books_.control.lastPosting, survivors_)) || !shorter.commit())
            return fileFailure(postings);
        // The exact count is safe to store now that the new file is in place. With 100 old
        // postings and 40 survivors, the control record says 100 through the commit and 40 from
        // here on.
        if (!customers_.store() || !suppliers_.store() || !nominal_.store() || !storeLastPosting(survivors_))
            return failed(msg::UnableToWriteFile);
        books_.noteChange({LedgerType::Control, ChangeAction::PostingsMade});
        return done();
    }

private:
    enum class Fate : Byte { Dropped, LedgerItem, KeptWhole };

    bool storeLastPosting(RecordNo last) {
        books_.control.lastPosting = last;
        return WRITEREC(books_[DataFile::Control], 1, books_.control);
    }

    bool loadLedgers() {
        const auto load = [&](auto& ledger, Msg title) {
            progress_.stage(title.text);
            return ledger.load();
        };
        const auto banks = readLiveKeys(books_[DataFile::BankIndex]);
        if (!banks || !load(customers_, msg::ResettingSalesBalances) ||
            !load(suppliers_, msg::ResettingPurchaseBalances) || !load(nominal_, msg::ResettingNominalBalances))
            return false;

        // The views are built from nominal records, so the nominal ledger must be loaded by now. A
        // bank key without a nominal account is passed over.
        for (const recfile::IndexEntry& bank : *banks)
            if (const RecordNo record = nominal_.find(Code(bank.key)))
                banks_.push_back(viewOf(books_.control, nominal_.at(record), record));
        return true;
    }

    bool scan(Msg title, auto&& visit) {
        progress_.stage(title.text);
        // The range comes from the control record, which is why run leaves lastPosting alone until
        // its last scan is over.
        const RecordNo last = books_.control.lastPosting;
        return !isBroken(recfile::scanRecords<PostingRecord>(books_[DataFile::Postings], 1, last,
                                                             [&](RecordNo number, PostingRecord& posting) {
                                                                 progress_.step(number, last);
                                                                 visit(number, posting);
                                                             }));
    }

    bool decideFates() {
        return scan(msg::ReconfiguringTransactions, [&](RecordNo, const PostingRecord& posting) {
            fates_.push_back(fateOf(posting));
            // A posting on the folded nominal had its amounts brought forward by an earlier clear.
            // Folding it again would count them twice.
            if (fates_.back() != Fate::KeptWhole && posting.nominal != kFoldedNominal) fold(posting);
        });
    }

    Fate fateOf(const PostingRecord& posting) const {
        // Postings dated on or after the clearing date stay whole, as do older ones still waiting
        // for the bank or for VAT. A posting folded earlier skips these tests and stays only while
        // something is outstanding on it.
        if (posting.nominal != kFoldedNominal &&
            (posting.date >= date_ || awaitsBank(posting) || !VatItemSettled(books_, posting)))
            return Fate::KeptWhole;
        const bool open =
            effectOf(posting.type).settlement == Settlement::Outstanding && !isZero(outstandingOf(posting));
        return open ? Fate::LedgerItem : Fate::Dropped;
    }

    bool awaitsBank(const PostingRecord& posting) const {
        const auto moved = [&](const AccountView& bank) { return !isZero(PostingValue(bank, posting)); };
        // Only a posting that moves the balance of some bank account can wait for reconciliation.
        // Opening balances are exempt by their details, whatever their reconciled mark says.
        return !posting.bankReconciled && posting.details != kOpeningBalanceDetails &&
               std::ranges::any_of(banks_, moved);
    }

    // Repeats the posting's whole effect on the nominal ledger: net to its own account, tax to the
    // tax account, and gross to the bank and to the customer or supplier control account. Leaving
    // out one leg would put the opening balances out of balance with each other.
    void fold(const PostingRecord& posting) {
        const auto carry = [&](RecordNo account, double amount) { accumulate(broughtForward_[account], amount); };
        const TransactionEffect& effect = effectOf(posting.type);
        const ControlRecord& control = books_.control;
        const Code* bank = bankCodeOf(posting);
        const double gross = grossOf(posting);

        carry(nominal_.find(posting.nominal), effect.nominal * posting.net);
        carry(control.slot(effect.taxAccount), effect.tax * posting.tax);
        // A posting without a bank code uses the petty cash account from the control record.
        carry(bank ? nominal_.find(*bank) : control.slot(ControlSlot::PettyCash), effect.bank * gross);
        if (effect.side) carry(control.slot(traitsOf(*effect.side).controlAccount), effect.control * gross);
    }

    PostingRecord openingBalance(RecordNo account) {
        const PostingRecord words = narrative(date_, "O/BAL ", kOpeningBalanceDetails);
        // The sign of the balance picks the side: 120 brought forward becomes a debit of 120, and
        // -120 a credit of 120.
        PostingRecord posting = journal(words, nominal_.at(account).code, broughtForward_[account]);
        posting.paymentReference = posting.reference;
        posting.bankReconciled = true;
        // This comes after journal because the amount paid is worked out from the net set there.
        markPaid(posting, date_);
        return posting;
    }

    // Visits the postings of the new audit trail in order, with their new numbers.
    bool forEachSurvivor(Msg title, auto&& visit) {
        survivors_ = 0;
        const auto survives = [&](PostingRecord posting) {
            posting.paidAtLastClear = posting.amountPaid;
            visit(++survivors_, posting);
        };
        const auto thoseThatAre = [&](Fate fate) {
            return scan(title, [&](RecordNo number, PostingRecord& posting) {
                // Posting numbers start at 1 and fates_ at 0. The match depends on decideFates
                // having added one fate per posting, in file order.
                if (fates_[number - 1] != fate) return;
                // The nominal side now lives in an opening balance. This mark keeps the item out
                // of the nominal chains and out of the sums of a later clear.
                if (fate == Fate::LedgerItem) posting.nominal = kFoldedNominal;
                survives(posting);
            });
        };

        if (!thoseThatAre(Fate::LedgerItem)) return false;
        for (const RecordNo account : nominal_.inKeyOrder())
            if (!isZero(broughtForward_[account])) survives(openingBalance(account));
        return thoseThatAre(Fate::KeptWhole);
    }

    bool link() {
        // Room for the largest possible trail: every old posting, one opening balance per nominal
        // key, and the unused slot 0.
        nextOfAccount_.resize(fates_.size() + nominal_.inKeyOrder().size() + 1);
        nextOfNominal_.resize(nextOfAccount_.size());
        return forEachSurvivor(msg::ReconfiguringTrialBalance, [&](RecordNo number, const PostingRecord& posting) {
            const TransactionEffect& effect = effectOf(posting.type);
            auto& ledger = effect.side == LedgerSide::Customer ? customers_ : suppliers_;
            if (!isTransactionType(posting.type)) remark(msg::InvalidTransactionType, "writetran()");
            // append does its linking inside the condition. When the account is missing, the
            // posting still goes into the new file but joins no chain there, and the clear carries
            // on with a remark.
            if (effect.joinsAccountChain() && !ledger.append(posting.account, number, nextOfAccount_))
                remark(msg::CantFindAccount, "Sales/Purchase A/C\nwritetran()");
            if (effect.joinsNominalChain() && posting.nominal != kFoldedNominal &&
                !nominal_.append(posting.nominal, number, nextOfNominal_))
                remark(msg::CantFindAccount, "General A/C\nwritetran()");
        });
    }

    // Once for each kind of fault, however many postings have it.
    void remark(Msg message, std::string_view detail) {
        // Kinds are told apart by the detail text, not by the message, so two faults that share a
        // detail give one remark.
        if (std::ranges::count(remarks_, detail, &Outcome::detail) == 0) remarks_.push_back(refused(message, detail));
    }

    Books& books_;
    const DateNumber date_;
    Progress& progress_;
    Remarks& remarks_;

    // The ledgers are initialised from books_, so they must stay declared after it.
    Relinked<CustomerSupplierRecord> customers_{books_, LedgerType::Customers};
    Relinked<CustomerSupplierRecord> suppliers_{books_, LedgerType::Suppliers};
    Relinked<NominalRecord> nominal_{books_, LedgerType::Nominal};
    std::vector<AccountView> banks_;

    std::vector<Fate> fates_;                    // in the old order
    std::map<RecordNo, double> broughtForward_;  // by nominal record
    std::vector<RecordNo> nextOfAccount_;        // by new number
    std::vector<RecordNo> nextOfNominal_;
    RecordNo survivors_ = 0;
};

}  // namespace

Outcome ClearAuditTrail(Books& books, DateNumber date, Progress& progress, Remarks& remarks) {
    // Clearing is created inside the callback, so no ledger is read until wholeOrNothingAlone lets
    // the work begin.
    return wholeOrNothingAlone(books, msg::ClearingAlone,
                               [&] { return Clearing(books, date, progress, remarks).run(); });
}

}  // namespace app::period
