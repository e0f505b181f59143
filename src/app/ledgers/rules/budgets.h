// The figures of a nominal account's year, as its record window adds them up.
#pragma once

#include <algorithm>
#include <span>

#include "kit/records/accounts.h"
#include "kit/utils/money.h"

namespace app {

[[nodiscard]] inline double sumOf(std::span<const records::Double> amounts) {
    double sum = 0;
    for (const double amount : amounts) utils::accumulate(sum, amount);
    return sum;
}

// Whether any month has an actual figure, a budget or a figure from last year.
[[nodiscard]] inline bool hasFiguresToGraph(const records::NominalRecord& account) {
    const auto any = [](std::span<const records::Double> months) {
        return !std::ranges::all_of(months, utils::isZero);
    };
    return any(std::span(account.periods).subspan(1)) || any(account.budgets) || any(account.lastYear);
}

// Gives every month the same rounded share, so the twelve need not add up to the year.
inline void spreadBudget(records::NominalRecord& account, double yearly) {
    account.budgets.fill(utils::ROUND(utils::ROUND(yearly * (1.0 / records::kMonthsInYear))));
}

}  // namespace app
