/*
 * Checks the postings on the accounts' chains while reading the posting file in its own order. For
 * each ledger, checkChains plans every walk from links held in memory, then reads the postings
 * those walks meet and keeps what it finds in told_. CheckPostingChain later gives out each
 * account's findings and totals, so it must follow checkChains for the same ledger. The marks in
 * reached_ last across ledgers, and reportUnreached reads them once all chains are done.
 */
#include "app/maintenance/rules/check/posting_chains.h"

#include <ranges>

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

    // Net 100.00 and tax 20.00 with 50.00 paid leaves 70.00. Rounding comes before the sign tests
    // so that a stray binary fraction does not pass for money owed or overpaid.
    const double outstanding = utils::ROUND(posting.net - posting.amountPaid + posting.tax);
    if (isNegative(outstanding)) about.warning(None, "amount paid is greater than amount due");
    if (isNegative(utils::ROUND(posting.amountPaid - posting.paidAtLastClear)))
        about.warning(None, "amount paid at reconfiguration is greater than amount paid now");

    const TransactionEffect& effect = effectOf(posting.type);
    // These types settle themselves or something else, so nothing may be left to pay on them.
    if (effect.settlement == Settlement::Payment || effect.settlement == Settlement::Immediate) {
        if (isPositive(outstanding)) about.warning(None, "should not have amount outstanding");
        if (!posting.paid) about.warning(None, "paid flag should be set");
    }
    // The flag and the amount must agree in both directions: paid with money owing is wrong, and
    // so is unpaid with nothing owing.
    if (posting.paid && isPositive(outstanding))
        about.warning(None, "marked as paid with %.2f still outstanding", outstanding);
    if (!posting.paid && !isPositive(outstanding))
        about.warning(None, "marked as outstanding with nothing still outstanding");

    if (isJournal(posting.type) && isPositive(posting.tax)) about.warning(None, "tax value on journal");
}

}  // namespace

ChainChecker::ChainChecker(Check& check, ComputedBalances& balances)
    : check_(check), balances_(balances), lastPosted_(check.books.control.lastPosting) {
    const RecordNo onFile = RECCOUNT(check.books[DataFile::Postings]);
    // The last number comes from the control record and may be damaged, so it is held between zero
    // and the records on file. With 100 on file, 120 gives 101 places and -5 gives one; place 0
    // stands for no posting.
    reached_.resize(static_cast<std::size_t>(std::clamp<RecordNo>(lastPosted_, 0, onFile)) + 1);
}

bool ChainChecker::checkChains(std::vector<std::optional<Chain>> chains, const KeepGoing& keepGoing) {
    if (!std::exchange(linksRead_, true)) readLinks();
    chains_ = std::move(chains);
    walks_.assign(chains_.size(), {});
    // Sized like reached_, so that a posting number allowed by planWalk indexes both.
    firstVisits_.assign(reached_.size(), {kNoTurn, 0});
    laterVisits_.clear();
    told_.clear();
    nextTold_ = 0;
    for (std::size_t turn = 0; turn < chains_.size(); ++turn)
        if (chains_[turn]) planWalk(turn, *chains_[turn]);

    // Puts the visits in order of posting number, which lets passOverPostings go through them with
    // one iterator that only moves forward.
    std::ranges::sort(laterVisits_);
    std::vector<Problem> found;
    // From here problems are collected in `found` instead of being logged, so that each can be
    // tied to its visit. The diversion must end before CheckPostingChain logs them for good.
    check_.keepProblems(&found);
    const bool finished = passOverPostings(found, keepGoing);
    check_.keepProblems(nullptr);
    // The pass finds problems in file order; sorting by turn and position restores the order of
    // the walks. A stable sort keeps several problems of one visit in the order they were found.
    std::ranges::stable_sort(told_, {}, &Told::visit);
    return finished;
}

// Every ledger's chains follow the same links, read once.
void ChainChecker::readLinks() {
    // The dummy at place 0 makes a posting's number its index.
    links_.assign(1, {0, 0});
    recfile::FileControlBlock& postings = check_.books[DataFile::Postings];
    // A failed read leaves the postings after it out, and a link to one of those ends a walk as unreadable.
    (void)recfile::scanRecords<PostingRecord>(postings, 1, RECCOUNT(postings),
                                              [&](RecordNo, const PostingRecord& posting) {
                                                  links_.emplace_back(posting.nextOfAccount, posting.nextOfNominal);
                                              });
}

// Where a walk of the chain would go, and how it would end, as the links lead.
void ChainChecker::planWalk(std::size_t turn, const Chain& chain) {
    Walk& walk = walks_[turn];
    // Records a link past the last posting and stops the walk there. Zero is the normal end of a
    // chain and is let through.
    const auto beyondTheLast = [&](RecordNo next) {
        if (next == 0 || next <= lastPosted_) return false;
        walk.beyondLast = next;
        walk.end = recfile::WalkEnd::Stopped;
        return true;
    };
    if (beyondTheLast(chain.first)) return;

    recfile::PassedRecords passed;
    std::uint32_t position = 0;
    for (RecordNo number = chain.first; number != 0;) {
        // A number met before on this walk closes a loop. The chain 3, 7, 3 ends as Looped with 7
        // as the latest posting, the one whose link leads back.
        if (!passed.pass(number)) {
            walk.end = recfile::WalkEnd::Looped;
            return;
        }
        if (number < 1 || number >= std::ssize(links_)) {
            walk.end = recfile::WalkEnd::Unreadable;
            return;
        }
        if (number >= std::ssize(reached_)) {  // posted by another program since the check began
            walk.end = recfile::WalkEnd::Stopped;
            return;
        }
        const Visit at{static_cast<std::uint32_t>(turn), position++};
        // Sound chains of one ledger share no postings, so one place per posting is enough.
        // Further chains that run into the same posting go to laterVisits_.
        Visit& first = firstVisits_[static_cast<std::size_t>(number)];
        if (first.turn == kNoTurn)
            first = at;
        else
            laterVisits_.emplace_back(number, at);
        walk.latest = number;
        const auto& [nextOfAccount, nextOfNominal] = links_[static_cast<std::size_t>(number)];
        number = chain.side ? nextOfAccount : nextOfNominal;
        if (beyondTheLast(number)) return;
    }
}

// Reads the postings that the walks come to in the file's order, a stretch at a time, skipping stretches they miss.
bool ChainChecker::passOverPostings(std::vector<Problem>& found, const KeepGoing& keepGoing) {
    constexpr RecordNo kAtOnce = recfile::kRecordsAtOnce<PostingRecord>;
    recfile::FileControlBlock& file = check_.books[DataFile::Postings];
    const auto visited = [&](RecordNo number) {
        return firstVisits_[static_cast<std::size_t>(number)].turn != kNoTurn;
    };
    const RecordNo last = std::ssize(firstVisits_) - 1;
    auto later = laterVisits_.begin();
    std::vector<PostingRecord> stretch;
    for (RecordNo from = 1; from <= last; from += kAtOnce) {
        if (!keepGoing(from - 1, last)) return false;
        // The last stretch may be shorter: if 100 were read at once, 250 postings would leave 50
        // for the third.
        const RecordNo count = std::min(kAtOnce, last - from + 1);
        const auto numbers = std::views::iota(from, from + count);
        // A later visit implies a first one, so skipping a stretch cannot leave `later` behind.
        if (std::ranges::none_of(numbers, visited)) continue;

        stretch.resize(static_cast<std::size_t>(count));
        const bool read = recfile::readRecords(file, from, count, stretch.data());
        for (const RecordNo number : numbers) {
            if (!visited(number)) continue;
            PostingRecord& posting = stretch[static_cast<std::size_t>(number - from)];
            const auto visitAt = [&](Visit at) {
                if (read) return visit(at, number, posting, found);
                Walk& walk = walks_[at.turn];
                // The file's order is not the walk's order, so a failed stretch may meet position
                // 5 before position 2. The lowest is kept, because a real walk would have stopped
                // there.
                walk.unreadFrom = std::min(walk.unreadFrom, at.position);
            };
            visitAt(firstVisits_[static_cast<std::size_t>(number)]);
            for (; later != laterVisits_.end() && later->first == number; ++later) visitAt(later->second);
        }
    }
    return true;
}

void ChainChecker::visit(Visit at, RecordNo number, PostingRecord& posting, std::vector<Problem>& found) {
    Walk& walk = walks_[at.turn];
    if (at.position >= walk.unreadFrom) return;
    checkPosting(*chains_[at.turn], number, posting, walk.totals);
    // Emptied after each visit, so that no problem is tied to the wrong account.
    for (Problem& problem : found) told_.push_back({at, std::move(problem)});
    found.clear();
}

ChainTotals ChainChecker::CheckPostingChain(std::size_t turn) {
    if (turn >= chains_.size() || !chains_[turn]) return {};  // its account could not be read when the pass began
    const Chain& chain = *chains_[turn];
    const Walk& walk = walks_[turn];
    // nextTold_ only moves forward, so turns must be asked for in rising order. Findings of a turn
    // that was never asked for are passed over without being logged.
    for (; nextTold_ < told_.size() && told_[nextTold_].visit.turn <= turn; ++nextTold_) {
        const Told& told = told_[nextTold_];
        if (told.visit.turn == turn && told.visit.position < walk.unreadFrom) check_.LogProblem(told.problem);
    }

    const Subject& account = chain.account;
    // At most one fault is told for how the chain ended, an unreadable posting before all else.
    // The account's own last posting is compared only after a complete walk that reached
    // something, so an empty chain is not a mismatch.
    if (walk.unreadFrom != kAllRead || walk.end == recfile::WalkEnd::Unreadable)
        account.error(PostingLinksDamaged, "has a bad transaction pointer");
    else if (walk.beyondLast != 0)
        account.error(PostingLinksDamaged, "transaction %d greater than the maximum", walk.beyondLast);
    else if (walk.end == recfile::WalkEnd::Looped)
        account.on(DataFile::Postings).error(PostingLinksDamaged, "transaction %d is self referencing", walk.latest);
    else if (walk.end == recfile::WalkEnd::Complete && walk.latest != 0 && walk.latest != chain.last)
        account.error(PostingLinksDamaged, "has last transaction mismatch");
    return walk.totals;
}

void ChainChecker::checkPosting(const Chain& chain, RecordNo number, PostingRecord& posting, ChainTotals& totals) {
    // A posting can lie on an account's chain and a nominal one. The marks outlast each ledger, so
    // its own fields are checked only the first time; mark() must therefore come after these
    // checks.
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
        // Added on every visit, not just the first, since each chain needs its own totals. Only
        // the message about the bank is limited to the first visit.
        const bool bankExists =
            chain.side ? balances_.addOnAccountChain(posting, totals) : balances_.addOnNominalChain(posting, totals);
        if (firstVisit && !bankExists)
            about.error(None, "%s", quoted("has invalid bank account", *bankCodeOf(posting)).c_str());
    }

    mark(chain, number, posting);
    if ((chain.side ? posting.account : posting.nominal) != chain.code)
        chain.account.error(PostingLinksDamaged, "has a transaction mismatch at %d", number);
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
    // The effect is consulted only for a known type. An unknown one is taken to need both chains.
    const bool known = isTransactionType(posting.type);
    Reached& reached = reached_[static_cast<std::size_t>(number)];
    if (chain.side)
        reached = (known && !effect.joinsNominalChain()) || posting.nominal == kFoldedNominal ? ByAll : ByAccount;
    else
        reached = (known && !effect.joinsAccountChain()) || reached >= ByAccount ? ByAll : ByNominal;
}

void ChainChecker::reportUnreached() {
    // Indexed by Reached, so the texts must keep its order. ByAll needs none, as those postings
    // are skipped.
    constexpr const char* kMissing[] = {"account references", "Customer/Supplier reference", "Nominal reference"};

    const Subject about(check_, DataFile::Postings);
    for (std::size_t number = 1; number < reached_.size(); ++number)
        if (reached_[number] != ByAll)
            about.error(PostingLinksDamaged, "No %s to transaction %zu", kMissing[reached_[number]], number);

    // Nothing can be posted like this. A control record that is damaged has been reported already.
    const RecordNo last = lastPosted_;
    // Counted anew, while lastPosted_ dates from the start of the check, so postings added
    // meanwhile do not raise a false alarm.
    const auto onFile = countRecords(check_.books[DataFile::Postings]);
    if (onFile && (last < 0 || last > *onFile) && !check_.findings.flags[ControlFileDamaged])
        about.error(PostingLinksDamaged, "Last transaction number is %d, but the file holds %d", last, *onFile);
}

}  // namespace app::medic
