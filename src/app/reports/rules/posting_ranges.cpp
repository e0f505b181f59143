/*
 * Decides whether a posting falls within the dates and codes chosen for a report.
 */
#include "app/reports/rules/posting_ranges.h"

#include "app/reports/rules/report_job.h"
#include "kit/records/effects.h"
#include "platform/base/text.h"

using namespace records;

namespace app {

bool CodeRange::holds(std::string_view code) const {
    // Put into the same form as the two ends before comparing.
    const Code padded(code);
    return platform::lstrcmp(padded, from) >= 0 && platform::lstrcmp(padded, to) <= 0;
}

bool PostingRanges::selects(const PostingRecord& posting) const {
    const DateNumber date = reportedDate(posting);
    if (date < fromDate || date > toDate || !nominal.holds(posting.nominal)) return false;

    const TransactionEffect& effect = effectOf(posting.type);
    // Without a ledger side, the account is tested only when it holds a bank's nominal code.
    if (effect.side) return (effect.side == LedgerSide::Customer ? customers : suppliers).holds(posting.account);
    return effect.bankIn != BankIn::AccountField || nominal.holds(posting.account);
}

}  // namespace app
