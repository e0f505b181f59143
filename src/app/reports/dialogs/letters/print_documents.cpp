/*
 * Sets up the document dialogs and carries out their Ok, leaving the other buttons to
 * layoutCommand. Statements and remittance advices are printed from here, while for the rest Ok
 * stores the output and accepts the dialog.
 */
#include "app/reports/dialogs/letters/print_documents.h"

#include "app/reports/dialogs/letters/layout_choice.h"
#include "app/reports/dialogs/letters/layout_jobs.h"
#include "app/reports/rules/letters/layout_names.h"
#include "app/res/ids/letters.h"
#include "app/res/texts/common.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/report_output.h"
#include "kit/utils/dates.h"

using namespace platform;
using namespace records;

namespace app::letters {
namespace {

void offerThisMonth(Form dialog) {
    const DateNumber today = utils::GETSYSTEMDATE();
    // Without a system date the two fields are left as they are.
    if (today == 0) return;
    const auto [day, month, year] = utils::DATENUMBERTOCOMPONENTS(today);
    // On 17 March, today - 17 + 1 is the 1st and today - 17 + 31 the 31st. The end is held to the
    // last date that can be stored.
    setDate(dialog, id::StatementFrom, today - day + 1);
    setDate(dialog, id::StatementTo, std::min(today - day + utils::GETLASTDATE(year, month), utils::kLastDate));
}

// Invoices and orders are printed by their own modules: here only the choice of output is kept.
void run(Form dialog) {
    const int number = dialog.dialogNumber();
    const bool prints = number == dlg::CustomerStatement || number == dlg::Remittance;
    // The empty name is a value, unlike the nothing that stops the run. It lets the output be
    // stored without touching the layout.
    const std::optional<std::string> layout = prints ? chosenLayout(dialog) : "";
    if (!layout) return;
    const OutputDefaults output = rememberLayoutChoice(dialog, *layout);
    if (number == dlg::CustomerStatement) PrintStatements(dialog, *layout, output);
    if (number == dlg::Remittance) PrintRemittance(dialog, *layout, output);
    if (prints)
        closeBehindReport(dialog);
    else
        dialog.accept();
}

}  // namespace

bool isDocumentDialog(int number) {
    // Having a standard layout is what makes a dialog one of these.
    return !standardLayoutOf(number).empty();
}

void initDocumentDialog(Form dialog) {
    showLayoutChoice(dialog);
    if (dialog.dialogNumber() == dlg::CustomerStatement) offerThisMonth(dialog);
}

int documentCommand(const Event& event) {
    if (event.id() != id::Ok) return layoutCommand(event, msg::ApplicationTitle);
    run(event.dialog);
    return 1;
}

}  // namespace app::letters
