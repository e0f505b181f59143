/*
 * Holds the rules for amounts spread over several months, and saves the edited list through
 * replaceKeepingWhatWasPosted().
 */
#include "app/ledgers/rules/monthly/prepayments.h"

#include <algorithm>
#include <tuple>

#include "app/res/texts/money.h"
#include "app/shell/rules/control_accounts.h"
#include "app/shell/rules/month_end_lists.h"
#include "kit/utils/money.h"

using namespace records;

namespace app {

bool isSpreadLength(int months) {
    return months >= 2 && months <= kMonthsInYear;
}

// 100 over 3 months gives 33.333..., so a caller that needs whole pence must round it.
double monthlyPart(const PrepayAccrualRecord& entry) {
    return entry.months == 0 ? 0 : entry.value / entry.months;
}

// With 12 months, a count of 3 is partly posted; 0 and 12 are not.
bool isPartlyPosted(const PrepayAccrualRecord& entry) {
    return entry.monthsPosted != 0 && entry.monthsPosted != entry.months;
}

Outcome checkChargeAccount(Books& books, std::string_view nominal) {
    NominalRecord account;
    const recfile::Found found = FINDACCOUNT(books.files, LedgerType::Nominal, nominal, account);
    if (!found) return refused(msg::NominalNotFound);
    // BankCounts::Yes makes the test refuse bank accounts along with control accounts.
    if (IsControlAccount(books.control, found.record, account, BankCounts::Yes))
        return refused(msg::ControlAccountNotPermitted);
    return done();
}

Outcome savePrepayments(Books& books, DataFile file, const std::vector<PrepayAccrualRecord>& opened,
                        std::vector<PrepayAccrualRecord> entries) {
    // Tests only that an account is given, not that it may be charged; checkChargeAccount()
    // answers that.
    const auto isComplete = [](const PrepayAccrualRecord& entry) {
        return !entry.nominal.blank() && utils::isPositive(entry.value) && isSpreadLength(entry.months);
    };
    if (!std::ranges::all_of(entries, isComplete)) return refused(msg::IncompleteLine);
    // The terms are what the user edits; the months posted are kept apart, so that a new count
    // alone is no conflict.
    const MonthEndFields fields{.terms =
                                    [](const PrepayAccrualRecord& entry) {
                                        return std::tie(entry.details, entry.nominal, entry.value, entry.months);
                                    },
                                .posted = [](auto& entry) { return std::tie(entry.monthsPosted); }};
    return replaceKeepingWhatWasPosted(books, file, opened, std::move(entries), fields);
}

}  // namespace app
