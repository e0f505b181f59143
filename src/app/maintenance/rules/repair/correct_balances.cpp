// Stores in every account the balance that its postings give. The values of the periods and the turnovers are left
// alone, but for what a posting that a crash cut short has put into them.

#include <numeric>

#include "app/maintenance/rules/check/balances.h"
#include "app/maintenance/rules/repair/repair.h"
#include "app/res/texts/medic.h"
#include "app/shell/rules/labels.h"
#include "kit/post/chains.h"
#include "kit/records/effects.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"

using namespace records;

namespace app::medic {
namespace {

using recfile::IndexEntry;

class BalanceCorrection {
public:
    explicit BalanceCorrection(Repair& repair) : repair_(repair), books_(repair.books), balances_(books_.control) {}

    int corrected() const { return corrected_; }

    // One chain that cannot be followed would make every control account wrong, so it fails the whole.
    bool run() {
        const auto banks = books_.loadControl() ? readLiveKeys(books_[DataFile::BankIndex]) : std::nullopt;
        if (!banks) return false;
        cutShort_ = books_.posting(std::min<RecordNo>(books_.control.lastPosting, kMostPostings) + 1);
        for (const IndexEntry& bank : *banks) balances_.addBank(bank.key, bank.record);

        if (!correctLedger(LedgerSide::Customer) || !correctLedger(LedgerSide::Supplier) || !correctNominalLedger())
            return false;
        for (auto& [record, account] : waiting_)
            store(DataFile::Nominal, record, account, balances_.balanceOf(record),
                  titleOf(record, account) + " balance");
        return sound_;
    }

private:
    bool correctLedger(LedgerSide side) {
        const DataFile file = recfile::GETDATAFILENUMBER(traitsOf(side).ledger);
        const auto visit = [&](const IndexEntry& entry, CustomerSupplierRecord& account) {
            ChainTotals totals;
            follow(file, entry, account, [&](const PostingRecord& posting) {
                return effectOf(posting.type).side != side || balances_.addOnAccountChain(posting, totals);
            });
            store(file, entry.record, account, totals.balance);
        };
        return repair_.forEach<CustomerSupplierRecord>(traitsOf(side).ledger, visit);
    }

    bool correctNominalLedger() {
        return repair_.forEach<NominalRecord>(
            LedgerType::Nominal, [&](const IndexEntry& entry, NominalRecord& account) {
                ChainTotals totals;
                follow(DataFile::Nominal, entry, account,
                       [&](const PostingRecord& posting) { return balances_.addOnNominalChain(posting, totals); });
                if (balances_.endNominalChain(entry.record, account.code, totals))
                    store(DataFile::Nominal, entry.record, account, totals.balance);
                else
                    waiting_.emplace(entry.record, account);
            });
    }

    void follow(DataFile file, const IndexEntry& entry, const auto& account, const auto& add) {
        // Saying it again now and then lets the window paint during a very long chain.
        constexpr int kPostingsToAStatus = 4096;
        const auto showStatus = [&] {
            repair_.ShowCheckStatus("Checking %-13s : %s", repair_.path(file).c_str(), entry.key.c_str());
        };
        showStatus();
        int passed = 0;
        const auto visit = [&](RecordNo, const PostingRecord& posting) {
            if (++passed % kPostingsToAStatus == 0) showStatus();
            if (!add(posting)) repair_.complain(msg::UnknownBank, DataFile::Postings);
        };
        sound_ = sound_ && post::walkPostings(books_.files, account, visit) == recfile::WalkEnd::Complete;
    }

    void store(DataFile file, RecordNo number, auto& account, double balance, const std::string& what = "Balance") {
        sound_ = sound_ && std::isfinite(balance);
        if (!sound_ || !differs(account.balance, balance, kSlack)) return;
        if (cutShort_) takeBack(*cutShort_, account, account.balance - balance);
        account.balance = utils::ROUND(balance);
        sound_ = WRITEREC(books_[file], number, account);
        repair_.ShowCheckStatus("%s corrected", what.c_str());
        ++corrected_;
    }

    // Periods that add up to the wrong balance were moved along with it.
    void takeBack(const PostingRecord& posting, NominalRecord& account, double excess) const {
        const PeriodBucket bucket = utils::GETBUCKETNUMBER(books_.company, posting.date);
        const double periods = std::accumulate(account.periods.begin(), account.periods.end(), 0.0);
        if (bucket >= utils::kBeforeTheYear && bucket <= utils::kLastPeriod &&
            !differs(periods, account.balance, kSlack))
            utils::accumulate(account.periods[bucket], -excess);
    }

    static void takeBack(const PostingRecord& posting, CustomerSupplierRecord& account, double excess) {
        const TransactionEffect& effect = effectOf(posting.type);
        if (posting.account != account.reference || differs(excess, effect.balance * utils::grossOf(posting), kSlack))
            return;
        utils::accumulate(account.turnoverYear, -effect.turnover * posting.net);
        utils::accumulate(account.turnoverMonth, -effect.turnover * posting.net);
    }

    std::string titleOf(RecordNo record, const NominalRecord& account) const {
        for (const ControlSlot slot : kPostedSlots)
            if (books_.control.slot(slot) == record) return std::string(kControlSlotNames[static_cast<int>(slot)]);
        return account.name.str();
    }

    Repair& repair_;
    Books& books_;
    ComputedBalances balances_;
    std::map<RecordNo, NominalRecord> waiting_;  // the bank and control accounts
    std::optional<PostingRecord> cutShort_;      // it lies just beyond the last posting number
    int corrected_ = 0;
    bool sound_ = true;
};

}  // namespace

void CorrectBalances(Repair& repair) {
    BalanceCorrection correction(repair);
    // Every correction stands or none does: the control and bank accounts are sums over all the ledgers, so balances
    // corrected from part of the books would disagree with each other, and the next check would find them wrong.
    if (repair.wholeOrNothing([&] { return correction.run(); }))
        repair.conclude("%s corrected", counted(correction.corrected(), "account balance").c_str());
}

}  // namespace app::medic
