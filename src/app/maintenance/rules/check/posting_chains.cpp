#include "app/maintenance/rules/check/posting_chains.h"

#include "app/shell/rules/posting_value.h"
#include "kit/records/effects.h"

using namespace records;

namespace app::medic {
namespace {

using enum Flag;
using utils::isNegative;
using utils::isPositive;

Subject transaction(Check& check, RecordNo number) {
    return {check, DataFile::Postings, "Transaction " + std::to_string(number)};
}

void checkAmounts(const Subject& about, const PostingRecord& posting) {
    about.CheckDouble(posting.net, "net");
    about.CheckDouble(posting.tax, "tax");
    about.CheckDouble(posting.amountPaid, "amount paid");
    about.CheckDouble(posting.paidAtLastClear, "amount paid at reconfiguration");

    const double outstanding = utils::ROUND(posting.net - posting.amountPaid + posting.tax);
    if (isNegative(outstanding)) about.warning(None, "amount paid is greater than amount due");
    if (isNegative(utils::ROUND(posting.amountPaid - posting.paidAtLastClear)))
        about.warning(None, "amount paid at reconfiguration is greater than amount paid now");

    const TransactionEffect& effect = effectOf(posting.type);
    if (effect.settlement == Settlement::Payment || effect.settlement == Settlement::Immediate) {
        if (isPositive(outstanding)) about.warning(None, "should not have amount outstanding");
        if (!posting.paid) about.warning(None, "paid flag should be set");
    }
    if (posting.paid && isPositive(outstanding))
        about.warning(None, "marked as paid with %.2f still outstanding", outstanding);
    if (!posting.paid && !isPositive(outstanding))
        about.warning(None, "marked as outstanding with nothing still outstanding");

    if (isJournal(posting.type) && isPositive(posting.tax)) about.warning(None, "tax value on journal");
}

}  // namespace

ChainChecker::ChainChecker(Check& check, ComputedBalances& balances) : check_(check), balances_(balances) {
    const RecordNo onFile = RECCOUNT(check.books[DataFile::Postings]);
    reached_.resize(static_cast<std::size_t>(std::clamp<RecordNo>(check.books.control.lastPosting, 0, onFile)) + 1);
}

ChainTotals ChainChecker::CheckPostingChain(const Subject& account, const Chain& chain,
                                            const std::function<bool()>& keepGoing) {
    const auto link = chain.side ? &PostingRecord::nextOfAccount : &PostingRecord::nextOfNominal;
    ChainTotals totals;
    RecordNo latest = 0;
    RecordNo next = chain.first;
    const auto beyondTheLast = [&] { return next != 0 && next > check_.books.control.lastPosting; };

    const auto visit = [&](RecordNo number, PostingRecord& posting) {
        if (number >= std::ssize(reached_)) return false;  // posted by another program since the check began
        checkPosting(account, chain, number, posting, totals);
        latest = number;
        next = posting.*link;
        return !beyondTheLast() && keepGoing();
    };
    const auto end = beyondTheLast()  ? recfile::WalkEnd::Stopped
                     : chain.together ? chain.together->walk(chain.turn, chain.first, visit)
                                      : walkChain(check_.books[DataFile::Postings], chain.first, link, visit);

    if (beyondTheLast())
        account.error(PostingLinksDamaged, "transaction %d greater than the maximum", next);
    else if (end == recfile::WalkEnd::Unreadable)
        account.error(PostingLinksDamaged, "has a bad transaction pointer");
    else if (end == recfile::WalkEnd::Looped)
        account.on(DataFile::Postings).error(PostingLinksDamaged, "transaction %d is self referencing", latest);
    else if (end == recfile::WalkEnd::Complete && latest != 0 && latest != chain.last)
        account.error(PostingLinksDamaged, "has last transaction mismatch");
    return totals;
}

void ChainChecker::checkPosting(const Subject& account, const Chain& chain, RecordNo number, PostingRecord& posting,
                                ChainTotals& totals) {
    const bool firstVisit = reached_[static_cast<std::size_t>(number)] == ByNone;
    Subject about = transaction(check_, number);
    if (firstVisit) checkFields(about, posting);

    if (!isTransactionType(posting.type)) {
        if (firstVisit) about.error(DataCorrupt, "has an invalid transaction type");
    } else if (chain.side && chain.side != effectOf(posting.type).side) {
        about.on(recfile::GETDATAFILENUMBER(traitsOf(*chain.side).ledger))
            .error(PostingLinksDamaged, "linked to wrong ledger");
    } else {
        if (firstVisit) checkAmounts(about, posting);
        const bool bankExists =
            chain.side ? balances_.addOnAccountChain(posting, totals) : balances_.addOnNominalChain(posting, totals);
        if (firstVisit && !bankExists)
            about.error(None, "%s", quoted("has invalid bank account", *bankCodeOf(posting)).c_str());
    }

    mark(chain, number, posting);
    if ((chain.side ? posting.account : posting.nominal) != chain.code)
        account.error(PostingLinksDamaged, "has a transaction mismatch at %d", number);
}

void ChainChecker::checkFields(Subject& about, PostingRecord& posting) const {
    if (!about.CheckDate(posting.date, Subject::Required::Yes)) about.pastDate(posting.datePaid, "payment");
    visitFields(about, posting);

    const TaxCodeEntry taxCode = check_.books.control.taxCode(posting.taxCode);
    if (isTaxCode(posting.taxCode) && !taxCode.inUse && !taxCode.european)
        about.comment("uses tax code T%d which is currently marked as not in use", int{posting.taxCode});
}

// The customers' and suppliers' chains are walked first.
void ChainChecker::mark(const Chain& chain, RecordNo number, const PostingRecord& posting) {
    const TransactionEffect& effect = effectOf(posting.type);
    const bool known = isTransactionType(posting.type);
    Reached& reached = reached_[static_cast<std::size_t>(number)];
    if (chain.side)
        reached = (known && !effect.joinsNominalChain()) || posting.nominal == kFoldedNominal ? ByAll : ByAccount;
    else
        reached = (known && !effect.joinsAccountChain()) || reached >= ByAccount ? ByAll : ByNominal;
}

void ChainChecker::reportUnreached() {
    constexpr const char* kMissing[] = {"account references", "Customer/Supplier reference", "Nominal reference"};

    const Subject about(check_, DataFile::Postings);
    for (std::size_t number = 1; number < reached_.size(); ++number)
        if (reached_[number] != ByAll)
            about.error(PostingLinksDamaged, "No %s to transaction %zu", kMissing[reached_[number]], number);

    // Nothing can be posted like this. A control record that is damaged has been reported already.
    const RecordNo last = check_.books.control.lastPosting;
    const auto onFile = countRecords(check_.books[DataFile::Postings]);
    if (onFile && (last < 0 || last > *onFile) && !check_.findings.flags[ControlFileDamaged])
        about.error(PostingLinksDamaged, "Last transaction number is %d, but the file holds %d", last, *onFile);
}

}  // namespace app::medic
