// The dialogs that print statements, remittance advices, invoices and orders. They share PRINTCHECK_INIT and
// PRINTCHECK_COMMAND with some report dialogs, and those two hand them over to the functions here.
#pragma once

#include "app/shell/dialogs/application.h"

namespace app::letters {

bool isDocumentDialog(int number);

void initDocumentDialog(Form dialog);
int documentCommand(const Event& event);

}  // namespace app::letters
