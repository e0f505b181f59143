// Rebuilds a data file and its key file from each other, or the one that is missing from the one that is there.
#pragma once

#include "app/maintenance/rules/repair/repair.h"
#include "app/res/texts/medic.h"

namespace app::medic {

// False when a file could not be read or written. Use it inside an action.
[[nodiscard]] bool rebuildLedger(Repair& repair, records::LedgerType ledger);

// Records that stand in for lost ones.
records::CustomerSupplierRecord missingAccount(records::LedgerType ledger, std::string_view reference);
records::NominalRecord missingNominal(std::string_view code, records::NominalRecord::Kind kind,
                                      std::string_view name = msg::MissingNominalAccount.text);
records::BankRecord missingBank(std::string_view code);

}  // namespace app::medic
