#include "app/ledgers/rules/monthly/prepayments.h"

#include <algorithm>

#include "app/res/texts/money.h"
#include "app/shell/rules/control_accounts.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {

bool isSpreadLength(int months) {
    return months >= 2 && months <= kMonthsInYear;
}

double monthlyPart(const PrepayAccrualRecord& entry) {
    return entry.months == 0 ? 0 : entry.value / entry.months;
}

bool isPartlyPosted(const PrepayAccrualRecord& entry) {
    return entry.monthsPosted != 0 && entry.monthsPosted != entry.months;
}

Outcome checkChargeAccount(Books& books, std::string_view nominal) {
    NominalRecord account;
    const recfile::Found found = FINDACCOUNT(books.files, LedgerType::Nominal, nominal, account);
    if (!found) return refused(msg::NominalNotFound);
    if (IsControlAccount(books.control, found.record, account, BankCounts::Yes))
        return refused(msg::ControlAccountNotPermitted);
    return done();
}

namespace {

bool sameTerms(const PrepayAccrualRecord& one, const PrepayAccrualRecord& other) {
    return one.details == other.details && one.nominal == other.nominal && one.value.get() == other.value.get() &&
           one.months == other.months;
}

bool sameEntry(const PrepayAccrualRecord& one, const PrepayAccrualRecord& other) {
    return sameTerms(one, other) && one.monthsPosted == other.monthsPosted;
}

// Gives each entry that stands as it was opened the months posted that the file holds now. False when the file was
// changed meanwhile other than in its months posted.
bool takeMonthsPosted(const std::vector<PrepayAccrualRecord>& opened, const std::vector<PrepayAccrualRecord>& now,
                      std::vector<PrepayAccrualRecord>& entries) {
    if (now.size() != opened.size()) return false;
    for (std::size_t at = 0; at < now.size(); ++at)
        if (!sameTerms(now[at], opened[at])) return false;
    std::vector<bool> taken(opened.size(), false);
    for (PrepayAccrualRecord& entry : entries) {
        for (std::size_t at = 0; at < opened.size(); ++at) {
            if (taken[at] || !sameEntry(entry, opened[at])) continue;
            taken[at] = true;
            entry.monthsPosted = now[at].monthsPosted;
            break;
        }
    }
    return true;
}

}  // namespace

Outcome savePrepayments(Books& books, DataFile file, const std::vector<PrepayAccrualRecord>& opened,
                        std::vector<PrepayAccrualRecord> entries) {
    const auto isComplete = [](const PrepayAccrualRecord& entry) {
        return !entry.nominal.blank() && utils::isPositive(entry.value) && isSpreadLength(entry.months);
    };
    if (!std::ranges::all_of(entries, isComplete)) return refused(msg::IncompleteLine);
    return asOneAction(books, [&] {
        const auto now = recfile::readAll<PrepayAccrualRecord>(books[file]);
        if (!now) return readFailure(books, file);
        if (!takeMonthsPosted(opened, *now, entries)) return refused(msg::ListChangedElsewhere);
        return replaceAll(books[file], entries) ? done() : writeFailure(books, file);
    });
}

}  // namespace app
