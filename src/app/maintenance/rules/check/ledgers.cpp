// The checks of the bank accounts, customers, suppliers and nominal accounts, and of the balances between them.

#include <algorithm>
#include <utility>

#include "app/ledgers/rules/master_records.h"
#include "app/maintenance/rules/check/posting_chains.h"
#include "app/res/texts/medic.h"
#include "app/shell/rules/labels.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::medic {
namespace {

using enum Flag;
using recfile::GETDATAFILENUMBER;
using recfile::GETINDEXFILENUMBER;
using recfile::IndexEntry;

// Warns of a stored balance that is not the one worked out.
void compareBalance(const Subject& about, double stored, double computed) {
    // The message gives only the size of the gap, never which side is larger: 100.00 stored
    // against 97.50 worked out reads "balance out by 2.50".
    if (differs(stored, computed, utils::kTolerance))
        about.warning(BalancesWrong, "balance out by %.2f", std::fabs(stored - computed));
}

// Checks the four ledgers in one pass each and carries sums from one to the next. The order in
// run() matters: the nominal checks ask which codes are banks, and the control accounts are
// compared with the customers' and suppliers' sums, so those ledgers have to come first. The sums
// are never reset, so an object serves for a single run.
class LedgerChecker {
public:
    explicit LedgerChecker(Check& check)
        : check_(check), books_(check.books), balances_(books_.control), chains_(check, balances_) {}

    // False means that the user stopped the check. Missing or damaged files are reported through
    // check_ and do not change the result.
    bool run() {
        check_.exists(DataFile::Postings, PostingFileMissing);
        checkLedger<BankRecord>(LedgerType::Bank, "Checking Bank Accounts");
        checkLedger<CustomerSupplierRecord>(LedgerType::Customers, "Checking Sales Accounts");
        checkLedger<CustomerSupplierRecord>(LedgerType::Suppliers, "Checking Purchase Accounts");
        checkLedger<NominalRecord>(LedgerType::Nominal, "Checking Nominal Accounts");
        // After a cancelled run many postings would still be unmarked, and each would be reported
        // as missing from its chains though nobody had looked.
        if (!cancelled_) chains_.reportUnreached();
        return !cancelled_;
    }

private:
    // Once cancelled_ is set the progress is not stepped again, so one refusal lasts through the
    // remaining entries and ledgers.
    bool keepGoing() {
        cancelled_ = cancelled_ || !check_.progress.step(position_, entryCount_);
        return !cancelled_;
    }

    // Takes one ledger through its steps: both files present, posting chains passed over, entries
    // checked in key order, then the references between index and records. The chains go first
    // because checkEntries collects their findings and totals account by account.
    template <class Record>
    void checkLedger(LedgerType ledger, std::string_view title) {
        if (cancelled_) return;
        check_.progress.stage(title);
        const DataFile keys = GETINDEXFILENUMBER(ledger);
        // Kept in a variable, not tested at once, so that the data file is asked about even when
        // the index is missing.
        const bool hasKeys = check_.exists(keys, LedgerFilesMissing);
        if (!check_.exists(GETDATAFILENUMBER(ledger), LedgerFilesMissing) || !hasKeys) return;

        const std::vector<IndexEntry> entries = check_.entriesOf(keys);
        const std::string free = freeKey(books_[keys]);
        // Bank accounts have no chain of their own to follow here. Their balances are worked out
        // in balances_ as the other ledgers' chains are passed over.
        if constexpr (!std::is_same_v<Record, BankRecord>)
            if (!chains_.checkChains(chainsOf<Record>(ledger, entries, free), [&](std::int64_t done, std::int64_t of) {
                    // The pass over the postings borrows the two progress fields. A stop during it
                    // sets cancelled_ through keepGoing(), which makes the ledgers that follow
                    // return at once.
                    position_ = done;
                    entryCount_ = of;
                    return keepGoing();
                }))
                return;
        checkEntries<Record>(ledger, entries, free);
        if (cancelled_) return;
        // The trial balance and the banks' totals are complete only after the last nominal entry,
        // so this cannot move ahead of checkEntries.
        if (ledger == LedgerType::Nominal) CheckControlAccounts();
        checkReferences(GETDATAFILENUMBER(ledger), entries);
        check_.compareSizes(ledger, LedgerFilesDamaged, "Index & record cFile size mismatch");
    }

    template <class Record>
    void checkEntries(LedgerType ledger, const std::vector<IndexEntry>& entries, const std::string& free) {
        // The first key has no predecessor, so it is compared with a code of blanks.
        std::string previous(Code::kWidth, ' ');
        entryCount_ = std::ssize(entries);
        // turn_ is a field because the account checks pass it to CheckPostingChain. It must index
        // the same entries, in the same order, as the vector built by chainsOf.
        for (turn_ = 0; turn_ < entries.size(); ++turn_) {
            const IndexEntry& entry = entries[turn_];
            position_ = entry.position;
            if (!keepGoing()) return;
            // With the keys A, free, B, the entry B is given a null predecessor, which checkEntry
            // reports as out of order.
            if (entry.key != free) checkEntry<Record>(ledger, entry, previous == free ? nullptr : &previous);
            previous = entry.key;
        }
    }

    // The chains of the accounts' postings, by the turns of their keys.
    template <class Record>
    std::vector<std::optional<ChainChecker::Chain>> chainsOf(LedgerType ledger, const std::vector<IndexEntry>& entries,
                                                             const std::string& free) {
        const DataFile data = GETDATAFILENUMBER(ledger);
        // One place for each entry, free ones included, so that a place in this vector is the
        // entry's turn. Free entries and accounts that cannot be read stay empty; a bad pointer is
        // not reported here but by checkEntry, which reads the record again.
        std::vector<std::optional<ChainChecker::Chain>> chains(entries.size());
        for (std::size_t turn = 0; turn < entries.size(); ++turn) {
            const IndexEntry& entry = entries[turn];
            Record account;
            if (entry.key == free || !READREC(books_[data], entry.record, account)) continue;
            const Subject about(check_, data, quoted("Account", entry.key));
            // A nominal chain has no side, and that absence is what makes ChainChecker follow the
            // nominal links instead of the account links.
            if constexpr (std::is_same_v<Record, NominalRecord>)
                chains[turn].emplace(about, std::nullopt, account.code, account.firstPosting, account.lastPosting);
            else
                chains[turn].emplace(about, sideOf(ledger), account.reference, account.firstPosting,
                                     account.lastPosting);
        }
        return chains;
    }

    // `previous` is null after a free entry, which only other free entries may follow.
    template <class Record>
    void checkEntry(LedgerType ledger, const IndexEntry& entry, const std::string* previous) {
        check_.progress.showAccount(ledger, entry.key);
        const Subject key(check_, GETINDEXFILENUMBER(ledger), quoted("Account", entry.key));
        key.CheckString(entry.key, Code::kWidth, "code");
        // Registered before the record is read, so a bank whose record pointer is bad is still
        // known by its code when the nominal accounts are checked.
        if (ledger == LedgerType::Bank) balances_.addBank(entry.key, entry.record);

        // A missing predecessor counts as -1, the same as a key that sorts below the one before
        // it. ALFA after BETA gives a negative result and is out of order; BETA after BETA gives
        // zero and is a duplicate.
        const int order = previous ? platform::lstrcmp(entry.key, *previous) : -1;
        if (order == 0) key.error(LedgerFilesDamaged, "is duplicated");
        if (order < 0) key.error(LedgerFilesDamaged, "is out of alphabetic order");

        const DataFile data = GETDATAFILENUMBER(ledger);
        Record record;
        // Without a record there are no fields or balance to check, so the entry's other checks
        // are left out.
        if (!READREC(books_[data], entry.record, record)) return key.error(LedgerFilesDamaged, "has a bad pointer");
        // A mismatch is reported against the data file, and the checks go on with the record that
        // was read, whatever its code.
        if (const std::string code = keyOf(record); code != entry.key)
            Subject(check_, data, quoted("Index", entry.key))
                .error(LedgerFilesDamaged, "is mismatched to account %s", code.c_str());
        // The branch is chosen at compile time, since each helper accepts only its own record
        // type.
        if constexpr (std::is_same_v<Record, BankRecord>)
            CheckBankFields(entry, record);
        else if constexpr (std::is_same_v<Record, NominalRecord>)
            checkNominalAccount(key.on(data), entry, record);
        else
            checkTradingAccount(key.on(data), ledger, record);
    }

    void CheckBankFields(const IndexEntry& entry, BankRecord& bank) {
        Subject about(check_, DataFile::Bank, quoted("Bank", entry.key));
        visitFields(about, bank);
    }

    // The analysis fields go by the names that the company has given them.
    void CheckCustomerSupplierFields(Subject& about, LedgerSide side, CustomerSupplierRecord& account) const {
        visitFields(about, account, defaultsOf(books_.company, side).analysisLabels);
    }

    void checkTradingAccount(Subject about, LedgerType ledger, CustomerSupplierRecord& account) {
        const bool isCustomer = ledger == LedgerType::Customers;
        CheckCustomerSupplierFields(about, sideOf(ledger), account);
        // Suppliers' balances are turned round to match the nominal ledger's signs: a supplier
        // balance of 250.00 adds -250.00 to creditors_, to be compared later with the creditors
        // control account.
        utils::accumulate(isCustomer ? debtors_ : creditors_, isCustomer ? +account.balance : -account.balance);

        const ChainTotals totals = chains_.CheckPostingChain(turn_);
        // Two totals come from the same chain. A difference since the last clearing is only a
        // comment, while a difference in the whole balance is a warning.
        if (differs(totals.sinceClear, account.balance, utils::kTolerance))
            about.comment("DR and CR since reconfiguring disagree with bal. by %.2f",
                          std::fabs(totals.sinceClear - account.balance));
        compareBalance(about, account.balance, totals.balance);
    }

    void checkNominalAccount(Subject about, const IndexEntry& entry, NominalRecord& account) {
        visitFields(about, account);
        utils::accumulate(trialBalance_, account.balance);
        const ChainTotals totals = chains_.CheckPostingChain(turn_);

        // Relies on the bank ledger having been gone through already, since that is what fills the
        // list of banks in balances_.
        if (balances_.isBank(account.code)) {
            if (balances_.isControl(entry.record))
                about.error(None, "should not be a Bank Account as well as another type of control account");
            if (account.kind & NominalRecord::Ordinary) about.error(None, "should be a Bank Account");
        } else if (account.isBank()) {
            about.on(DataFile::BankIndex).error(None, "not present in Bank Account cFiles");
        }
        // The chain's totals are handed over here for every readable account, but compared at once
        // only if endNominalChain says so. checkSlot and checkBankBalance make their own
        // comparisons later, from balances_.
        if (balances_.endNominalChain(entry.record, account.code, totals))
            compareBalance(about, account.balance, totals.balance);
    }

    // Free entries count too: each keeps the number of a record.
    void checkReferences(DataFile data, const std::vector<IndexEntry>& entries) {
        // Record numbers start at 1, so place 0 is unused. Three entries pointing at records 1, 1
        // and 3 leave record 2 unattached and record 1 referenced twice.
        std::vector<int> references(entries.size() + 1);
        // Numbers outside 1 to the count of entries are passed over, as they would index beyond
        // the vector.
        for (const IndexEntry& entry : entries)
            if (entry.record > 0 && entry.record <= std::ssize(entries)) ++references[entry.record];

        const Subject about(check_, data, "Record");
        for (std::size_t record = 1; record < references.size(); ++record) {
            if (references[record] == 0)
                about.error(LedgerFilesDamaged, "%zu is not attatched to any index record.", record);
            if (references[record] > 1)
                about.error(LedgerFilesDamaged, "%zu is referenced %d times in the index.", record, references[record]);
        }
    }

    void CheckControlAccounts() {
        // Debits are positive and credits negative, so sound books add up to zero: 500.00, -300.00
        // and -200.00.
        if (differs(trialBalance_, 0, utils::kTolerance))
            Subject(check_, DataFile::Nominal).error(TrialBalanceWrong, "Trial balance out by %.2f", trialBalance_);
        for (int slot = 0; slot < kControlSlotCount; ++slot) checkSlot(static_cast<ControlSlot>(slot));
        for (const auto& [code, bank] : balances_.banks()) checkBankBalance(code, bank);
    }

    void checkSlot(ControlSlot slot) {
        const std::string name = nameOf(slot);
        const RecordNo record = books_.control.slot(slot);
        const auto account = books_.controlAccount(slot);
        // Zero means that the slot was never filled; another number that leads to no account is a
        // bad pointer. Either way the slot's remaining checks need the account and are skipped.
        if (!account)
            return Subject(check_, DataFile::Control)
                .error(None, record == 0 ? "Null pointer for %s Account" : "Bad pointer for %s Account", name.c_str());
        // Runs only for a slot whose account was found, so two empty slots are not reported as
        // sharing one.
        checkSharing(slot);

        const Subject about(check_, DataFile::Nominal, name);
        // For later slots this picks creditors_ too, but the value goes unused. The test below
        // relies on no slots except the two control accounts coming as early as CreditorsControl
        // in the enum.
        const double ledger = slot == ControlSlot::DebtorsControl ? debtors_ : creditors_;
        if (slot <= ControlSlot::CreditorsControl && differs(ledger, account->balance, utils::kTolerance))
            about.warning(None, "balance disagrees by %.2f", std::fabs(ledger - account->balance));
        if (std::ranges::count(kPostedSlots, slot) > 0)
            compareBalance(about, account->balance, balances_.balanceOf(record));
        if (slot == ControlSlot::DefaultBank && (account->kind & NominalRecord::Ordinary))
            about.error(None, "Account is not a Bank Account");
    }

    // Only the first six slots need accounts of their own, and even so one account may serve for both taxes.
    void checkSharing(ControlSlot slot) {
        // Looking only at earlier slots reports each pair once: three slots on one account give
        // three messages, not six.
        for (int index = 0; index < static_cast<int>(slot); ++index) {
            const auto earlier = static_cast<ControlSlot>(index);
            if (books_.control.slot(earlier) != books_.control.slot(slot)) continue;

            const bool bothTaxes = earlier == ControlSlot::SalesTax && slot == ControlSlot::PurchaseTax;
            const bool harmless = earlier > ControlSlot::PurchaseTax || bothTaxes;
            check_.LogProblem(DataFile::Control, harmless ? Severity::Comment : Severity::Error, None,
                              nameOf(earlier) + " and " + nameOf(slot) + " Accounts are the same");
        }
    }

    void checkBankBalance(const std::string& code, const ComputedBalances::Bank& bank) {
        // Zero means that no nominal account was matched to this bank.
        if (bank.nominalRecord == 0)
            return Subject(check_, DataFile::Nominal, quoted("Bank Account", Code(code)))
                .error(None, "missing from Nominal Ledger file");

        // Read only to make sure that the bank's record can be reached; the balance compared is
        // the nominal account's.
        BankRecord details;
        NominalRecord account;
        if (READREC(books_[DataFile::Bank], bank.bankRecord, details) &&
            READREC(books_[DataFile::Nominal], bank.nominalRecord, account))
            compareBalance({check_, DataFile::Nominal, account.name.str()}, account.balance,
                           balances_.balanceOf(bank.nominalRecord));
        else if (!std::exchange(bankTableAlerted_, true))
            check_.progress.alert(msg::BankTableError);
    }

    // Every ledger but Customers comes out as Supplier, so only the two trading ledgers may be
    // passed in.
    static LedgerSide sideOf(LedgerType ledger) {
        return ledger == LedgerType::Customers ? LedgerSide::Customer : LedgerSide::Supplier;
    }

    static std::string nameOf(ControlSlot slot) { return std::string(kControlSlotNames[static_cast<int>(slot)]); }

    Check& check_;
    Books& books_;
    // Must stay declared before chains_, which is constructed with a reference to it.
    ComputedBalances balances_;
    ChainChecker chains_;

    // The sums of the stored balances, debits positive.
    double debtors_ = 0;
    double creditors_ = 0;
    double trialBalance_ = 0;

    // Progress within the current stage, first in postings and then in index entries.
    std::int64_t position_ = 0;
    std::int64_t entryCount_ = 0;
    std::size_t turn_ = 0;  // of the entry being checked, among its ledger's
    bool cancelled_ = false;
    // Keeps the alert to one for the whole run, however many banks cannot be read.
    bool bankTableAlerted_ = false;
};

}  // namespace

// A new checker for each call starts the sums at zero. The result tells only whether the check ran
// to its end, not whether it found problems.
bool CheckLedgerAccounts(Check& check) {
    return LedgerChecker(check).run();
}

}  // namespace app::medic
