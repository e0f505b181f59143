// Starting the merge of a layout, and sending it where the dialog's choice of output says.
#pragma once

#include <string_view>

#include "app/shell/dialogs/application.h"

namespace app::letters {

// These two are for the accounts chosen in the ledger's window, or for every account when that is not open.
void PrintLedgerLayout(Form dialog, std::string_view layout, const records::OutputDefaults& output, bool asLabels);
void PrintStatements(Form dialog, std::string_view layout, const records::OutputDefaults& output);

// For the payment in the dialog that opened this one.
void PrintRemittance(Form dialog, std::string_view layout, const records::OutputDefaults& output);

}  // namespace app::letters
