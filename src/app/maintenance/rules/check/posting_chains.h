// Follows the accounts' chains of postings, checks each posting once, and knows which postings no chain has reached.
#pragma once

#include <span>

#include "app/maintenance/rules/check/balances.h"
#include "app/maintenance/rules/check/check.h"
#include "kit/recfile/walks.h"

namespace app::medic {

// A ledger's chains are checked from one pass over the posting file in the file's order, since each account's
// postings lie all over it among everyone else's and walking them one account at a time would read the file over and
// over. What the pass finds of a chain is kept, and told when that account's turn comes, in the order of its walk: as
// if each chain had been walked in turn.
class ChainChecker {
public:
    struct Chain {
        Subject account;
        std::optional<records::LedgerSide> side;  // none for a nominal account
        records::Code code;
        records::RecordNo first;
        records::RecordNo last;
    };

    ChainChecker(Check& check, ComputedBalances& balances);

    // Told how far the pass has come through the postings; false to stop.
    using KeepGoing = std::function<bool(std::int64_t done, std::int64_t total)>;

    // The chains of one ledger, by the accounts' turns; none for a turn whose account has none to check. False when
    // `keepGoing` said to stop.
    bool checkChains(std::vector<std::optional<Chain>> chains, const KeepGoing& keepGoing);

    // Tells what the chain of the account whose turn it is was found to hold, and what it comes to.
    ChainTotals CheckPostingChain(std::size_t turn);

    void reportUnreached();

private:
    enum Reached : records::Byte { ByNone, ByNominal, ByAccount, ByAll };

    // Where a walk of the chains comes to a posting: whose turn, and how many postings on.
    struct Visit {
        std::uint32_t turn;
        std::uint32_t position;

        auto operator<=>(const Visit&) const = default;
    };
    static constexpr std::uint32_t kNoTurn = UINT32_MAX;
    static constexpr std::uint32_t kAllRead = UINT32_MAX;  // of a walk whose every posting the pass could read

    // How far a chain's walk gets, worked out from the links alone.
    struct Walk {
        ChainTotals totals;
        recfile::WalkEnd end = recfile::WalkEnd::Complete;
        records::RecordNo latest = 0;         // the last posting it reaches
        records::RecordNo beyondLast = 0;     // a link to a posting later than the last one posted
        std::uint32_t unreadFrom = kAllRead;  // the first position whose posting could not be read in the pass
    };
    struct Told {
        Visit visit;
        Problem problem;
    };

    void readLinks();
    void planWalk(std::size_t turn, const Chain& chain);
    bool passOverPostings(std::vector<Problem>& found, const KeepGoing& keepGoing);
    void visit(Visit at, records::RecordNo number, records::PostingRecord& posting, std::vector<Problem>& found);

    void checkPosting(const Chain& chain, records::RecordNo number, records::PostingRecord& posting,
                      ChainTotals& totals);
    void checkFields(Subject& about, records::PostingRecord& posting) const;
    void mark(const Chain& chain, records::RecordNo number, const records::PostingRecord& posting);

    Check& check_;
    ComputedBalances& balances_;
    std::vector<Reached> reached_;  // by posting number
    records::RecordNo lastPosted_;  // when the check began

    // The links of every posting that could be read, by its number: to the account's next and the nominal's next.
    std::vector<std::pair<records::RecordNo, records::RecordNo>> links_;
    bool linksRead_ = false;

    // Of the ledger being checked.
    std::vector<std::optional<Chain>> chains_;
    std::vector<Walk> walks_;
    std::vector<Visit> firstVisits_;                                // by posting number
    std::vector<std::pair<records::RecordNo, Visit>> laterVisits_;  // where damaged chains meet
    std::vector<Told> told_;                                        // until each account's turn
    std::size_t nextTold_ = 0;
};

}  // namespace app::medic
