// Whether a posting belongs on a bank statement, and whether it has been found on one.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

constexpr char kBankReconciled = 'R';
constexpr char kBankUnreconciled = 'N';
constexpr char kNotABankItem = '-';

// For a journal it looks the nominal account up, so hold that ledger's files open around a long run of calls.
[[nodiscard]] char BankReconcileMark(Books& books, const records::PostingRecord& posting);

}  // namespace app
