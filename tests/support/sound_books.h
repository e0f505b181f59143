// The one invariant of everything that writes to the books.
#pragma once

#include <gtest/gtest.h>

#include "app/shell/rules/books.h"

namespace support {

// A user may journal straight to a control account, and a consolidated company has no ledgers.
enum class ControlAccounts { MatchLedgers, Ignored };

// Debits equal credits, each control account equals its ledger, and every chain is whole.
testing::AssertionResult booksAreSound(app::Books& books, ControlAccounts controls = ControlAccounts::MatchLedgers);

long long pence(double amount);

}  // namespace support
