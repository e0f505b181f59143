// Follows the accounts' chains of postings, checks each posting once, and knows which postings no chain has reached.
#pragma once

#include "app/maintenance/rules/check/balances.h"
#include "app/maintenance/rules/check/check.h"

namespace app::medic {

class ChainChecker {
public:
    struct Chain {
        std::optional<LedgerSide> side;  // none for a nominal account
        std::string_view code;
        RecordNo first;
        RecordNo last;
    };

    ChainChecker(Check& check, ComputedBalances& balances);

    // `keepGoing` is asked at every posting, since one chain can hold most of the audit trail.
    ChainTotals CheckPostingChain(const Subject& account, const Chain& chain, const std::function<bool()>& keepGoing);

    void reportUnreached();

private:
    enum Reached : Byte { ByNone, ByNominal, ByAccount, ByAll };

    void checkPosting(const Subject& account, const Chain& chain, RecordNo number, PostingRecord& posting,
                      ChainTotals& totals);
    void checkFields(Subject& about, PostingRecord& posting) const;
    void mark(const Chain& chain, RecordNo number, const PostingRecord& posting);

    Check& check_;
    ComputedBalances& balances_;
    std::vector<Reached> reached_;  // by posting number
};

}  // namespace app::medic
