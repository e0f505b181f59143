// The sixteen nominal accounts that play a fixed role: recognising them, and choosing them.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

[[nodiscard]] bool IsBankNominal(const records::NominalRecord& account);

// The first slot that holds this record of the nominal file.
[[nodiscard]] std::optional<records::ControlSlot> FindControlAccount(const records::ControlRecord& control,
                                                                     records::RecordNo number);

enum class BankCounts { No, Yes };

// Whether the account is in any slot; or in one of the first six, which ordinary transactions may not name.
[[nodiscard]] bool IsControlAccount(const records::ControlRecord& control, records::RecordNo number,
                                    const records::NominalRecord& account, BankCounts bank);
[[nodiscard]] bool IsMainControlAccount(const records::ControlRecord& control, records::RecordNo number,
                                        const records::NominalRecord& account, BankCounts bank);

// Whether any posting has moved the account. Postings that cannot be read count as having done so.
[[nodiscard]] bool NominalHasActivity(Books& books, const records::NominalRecord& account);

// Whether the account in this slot has been posted to in a way that would not follow it to another account.
[[nodiscard]] bool isSlotFixed(Books& books, records::ControlSlot slot);

using ControlCodes = std::array<std::string, records::kControlSlotCount>;

// Empty for a slot without an account.
[[nodiscard]] ControlCodes controlCodes(Books& books);

// Whether the account that `codes` gives for a slot may fill it.
Outcome checkControlAccount(Books& books, const ControlCodes& codes, records::ControlSlot slot);

// Stores every changed slot and the kinds of the accounts concerned, or nothing.
Outcome assignControlAccounts(Books& books, const ControlCodes& codes);

}  // namespace app
