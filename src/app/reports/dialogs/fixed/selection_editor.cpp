// The dialogs in which the fields of a ledger report are ticked, and saved as a selection.
#include "app/reports/dialogs/fixed/report_table.h"
#include "app/reports/rules/fixed/selection_report.h"
#include "app/res/ids/reports.h"
#include "app/res/report_choices.h"
#include "app/res/texts/reports.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/handlers.h"
#include "dentry/fields.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The width is worked out from the ledger's selection bytes, so call this after they have changed.
void showWidth(Form dialog) {
    const LedgerType ledger = ledgerOfReports(dialog);
    dialog.set(id::SelectionWidth, selectionWidth(books().company, ledger, selectionBytes(ledger)));
}

// The labels go to consecutive options: from choice 4, three labels name options 4, 5 and 6. A
// blank label leaves its option's caption alone but still uses up its place.
void nameChoices(Form dialog, int choice, std::span<const Label> labels) {
    for (const Label& label : labels) {
        if (!label.blank()) dialog.setCaption(id::FirstOption + choice, asCaption(label.str()));
        ++choice;
    }
}

// The bytes are zeroed before the width is counted, as showWidth reads them.
void clearChoices(Form dialog) {
    if (!AskYesNoById(dialog, msg::ConfirmClearChoices, msg::ReportsCaption)) return;
    std::ranges::fill(selectionBytes(ledgerOfReports(dialog)), 0);
    dentry::SHOWDIALOG(dialog);
    showWidth(dialog);
}

int REPCHECK_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const CompanyRecord& company = books().company;
    if (const LedgerType ledger = ledgerOfReports(dialog); ledger == LedgerType::Nominal) {
        SetPeriodLabels(dialog);
    } else {
        // Any ledger other than customers or nominal takes its analysis labels from the supplier
        // defaults.
        const auto& defaults = ledger == LedgerType::Customers ? company.customerDefaults : company.supplierDefaults;
        nameChoices(dialog, account_choice::AddressLine, company.addressLabels);
        nameChoices(dialog, account_choice::Analysis, defaults.analysisLabels);
    }
    showWidth(dialog);
    return 1;
}

int REPCHECK_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    // An option's id, less FirstOption, is also its index in the selection bytes. Ids outside that
    // span belong to other controls and leave the width as it is.
    const int choice = event.id() - id::FirstOption;
    if (choice >= 0 && choice < std::ssize(selectionBytes(ledgerOfReports(dialog)))) showWidth(dialog);
    if (event.id() == id::ClearChoices) clearChoices(dialog);
    // The dialog is accepted only once the selection is saved; otherwise it stays open with its
    // ticks.
    if (event.id() == id::Ok && SaveReportFileAs(dialog)) dialog.accept();
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    return 1;
}

const Handlers kHandlers{{Fn::REPCHECK_INIT, REPCHECK_INIT}, {Fn::REPCHECK_COMMAND, REPCHECK_COMMAND}};

}  // namespace
}  // namespace app
