// The pair of handlers that the dialogs which print documents and the financial reports have in common.
#include "app/reports/dialogs/letters/print_documents.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"

namespace app {
namespace {

int PRINTCHECK_INIT(const Event& event) {
    HEADER_INIT(event);
    if (letters::isDocumentDialog(event.dialog.dialogNumber())) letters::initDocumentDialog(event.dialog);
    return 1;
}

int PRINTCHECK_COMMAND(const Event& event) {
    return letters::isDocumentDialog(event.dialog.dialogNumber()) ? letters::documentCommand(event) : 0;
}

const Handlers kHandlers{{Fn::PRINTCHECK_INIT, PRINTCHECK_INIT}, {Fn::PRINTCHECK_COMMAND, PRINTCHECK_COMMAND}};

}  // namespace
}  // namespace app
