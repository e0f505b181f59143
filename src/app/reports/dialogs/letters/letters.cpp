// The dialogs that print letters and labels for customers or suppliers.
#include "app/res/texts/letters.h"
#include "app/reports/dialogs/letters/layout_choice.h"
#include "app/reports/dialogs/letters/layout_jobs.h"
#include "app/shell/dialogs/handlers.h"

using namespace platform;
using namespace records;

namespace app::letters {
namespace {

int LETTERS_INIT(const Event& event) {
    showLayoutChoice(event.dialog);
    return 1;
}

int LETTERS_COMMAND(const Event& event) {
    // Everything except Ok goes to the handling shared with the document dialogs.
    if (event.id() != id::Ok) return layoutCommand(event, msg::LettersCaption);
    // Without a usable layout nothing is stored or printed. Otherwise the choice is stored first,
    // and printing uses the output that this returns.
    if (const std::optional<std::string> layout = chosenLayout(event.dialog)) {
        const int number = event.dialog.dialogNumber();
        const OutputDefaults output = rememberLayoutChoice(event.dialog, *layout);
        // Labels and letters share this handler, and only the dialog's number tells them apart.
        const bool labels = number == dlg::CustomerLabels || number == dlg::SupplierLabels;
        PrintLedgerLayout(event.dialog, *layout, output, labels);
    }
    return 1;
}

const Handlers kHandlers{{Fn::LETTERS_INIT, LETTERS_INIT}, {Fn::LETTERS_COMMAND, LETTERS_COMMAND}};

}  // namespace
}  // namespace app::letters
