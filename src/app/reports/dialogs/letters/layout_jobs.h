// Starting the merge of a layout, and sending it where the company's choice of output says.
#pragma once

#include <string_view>

#include "app/shell/dialogs/application.h"

namespace app::letters {

// These two are for the accounts chosen in the ledger's window, or for every account when that is not open.
void PrintLedgerLayout(Form dialog, std::string_view layout, bool asLabels);
void PrintStatements(Form dialog, std::string_view layout);

// For the payment in the dialog that opened this one.
void PrintRemittance(Form dialog, std::string_view layout);

}  // namespace app::letters
