// The balances that accounts already have when a company starts its books. Suspense takes the other side of each.
#pragma once

#include <span>

#include "app/ledgers/rules/batch.h"

namespace app {

constexpr std::string_view kOpeningBalanceReference = "O/BAL";

struct OpeningAmount {
    std::string reference;
    records::DateNumber date = 0;
    double amount = 0;  // positive for an invoice or a debit, negative for a credit
};

// Posts a customer's or supplier's outstanding items, in order, until one fails. Every date is checked first.
[[nodiscard]] BatchOutcome postOpeningItems(Books& books, records::LedgerSide side, std::string_view account,
                                            std::span<const OpeningAmount> items, Progress& progress);

// Posts the balance of a nominal or bank account as a pair of journals: both, or neither.
Outcome postOpeningBalance(Books& books, std::string_view nominal, const OpeningAmount& balance);

}  // namespace app
