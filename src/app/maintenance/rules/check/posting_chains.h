// Follows the accounts' chains of postings, checks each posting once, and knows which postings no chain has reached.
#pragma once

#include "app/maintenance/rules/check/balances.h"
#include "app/maintenance/rules/check/check.h"
#include "kit/post/chains.h"

namespace app::medic {

class ChainChecker {
public:
    struct Chain {
        std::optional<records::LedgerSide> side;  // none for a nominal account
        std::string_view code;
        records::RecordNo first;
        records::RecordNo last;
        post::AccountChains* together = nullptr;  // when the ledger's chains are walked in turn, for this one's
        std::size_t turn = 0;
    };

    ChainChecker(Check& check, ComputedBalances& balances);

    // `keepGoing` is asked at every posting, since one chain can hold most of the audit trail.
    ChainTotals CheckPostingChain(const Subject& account, const Chain& chain, const std::function<bool()>& keepGoing);

    void reportUnreached();

private:
    enum Reached : records::Byte { ByNone, ByNominal, ByAccount, ByAll };

    void checkPosting(const Subject& account, const Chain& chain, records::RecordNo number,
                      records::PostingRecord& posting, ChainTotals& totals);
    void checkFields(Subject& about, records::PostingRecord& posting) const;
    void mark(const Chain& chain, records::RecordNo number, const records::PostingRecord& posting);

    Check& check_;
    ComputedBalances& balances_;
    std::vector<Reached> reached_;  // by posting number
};

}  // namespace app::medic
