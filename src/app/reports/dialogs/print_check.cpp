// The small dialogs that run one report or print one kind of document, and then close.
#include "app/reports/dialogs/letters/print_documents.h"
#include "app/reports/dialogs/run_report.h"
#include "app/reports/rules/fixed/account_lists.h"
#include "app/reports/rules/fixed/bank_statement.h"
#include "app/reports/rules/fixed/financial_statements.h"
#include "app/res/texts/ledgers.h"
#include "app/res/texts/medic.h"
#include "app/res/texts/reports.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/report_output.h"
#include "app/shell/dialogs/selection.h"
#include "app/shell/rules/folders.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

bool runStatement(Form dialog, FinancialStatement statement) {
    // The month list counts from 0 and periods from 1, so the first entry gives period 1. A dialog
    // without the list also uses period 1.
    const int period = dialog.has(id::Month) ? dialog.number(id::Month) + 1 : 1;
    return runReport(dialog, [&](const ReportJob& job) { return WriteFinancialStatement(job, statement, period); });
}

bool runTrialBalance(Form dialog) {
    return runReport(dialog, [&](const ReportJob& job) {
        // Filled in while the report is written, so the totals can be compared only afterwards,
        // and only if the writing succeeded. An imbalance brings a warning but does not make the
        // report fail.
        DebitsAndCredits totals;
        const Outcome written = WriteTrialBalanceReport(job, totals);
        if (written && !utils::isZero(totals.debits - totals.credits)) WarningBox({}, msg::TrialBalanceUnbalanced);
        return written;
    });
}

// With no bank chosen in the bank window there is nothing to state: the dialog ends, after a word to say why no
// report follows.
bool runBankStatement(Form dialog) {
    const std::vector<RecordNo> banks = chosenRecords(dlg::Bank);
    if (banks.empty()) {
        WarningBox(dialog, msg::NoInformation);
        dialog.cancel();
        // The dialog has been cancelled already, and false keeps PRINTCHECK_COMMAND from closing
        // it a second time.
        return false;
    }
    return runReport(dialog, [&](const ReportJob& job) { return WriteBankStatementReport(job, banks); });
}

bool runCashStatement(Form dialog) {
    // The dates are checked first, and without a proper range no report is started and the dialog
    // stays open.
    return hasDateRange(dialog) && runReport(dialog, [&](const ReportJob& job) {
               return writeCashStatement(job, dateIn(dialog, id::FromDate), dateIn(dialog, id::ToDate));
           });
}

// The file is printed as it lies in the reports folder, with no report job to write it. The result
// is true whatever comes of the printing, so the dialog closes.
bool showCheckReport(Form dialog, Msg fileName) {
    printReportFile(dialog, CompanyFolderPath(books(), fileName.text, FolderKind::Reports));
    return true;
}

// True tells PRINTCHECK_COMMAND to close the dialog behind its report. False leaves it as it is,
// which is also the answer for a number that is not listed, so a new dialog needs a case here.
bool run(Form dialog) {
    switch (dialog.dialogNumber()) {
        case dlg::ProfitAndLoss: return runStatement(dialog, FinancialStatement::ProfitAndLoss);
        case dlg::BalanceSheet: return runStatement(dialog, FinancialStatement::BalanceSheet);
        case dlg::BudgetReport: return runStatement(dialog, FinancialStatement::Budget);
        case dlg::PriorYearReport: return runStatement(dialog, FinancialStatement::PriorYear);
        case dlg::ChartFormats: return runStatement(dialog, FinancialStatement::Test);
        case dlg::TrialBalancePrint: return runTrialBalance(dialog);
        case dlg::ChartListing: return runReport(dialog, WriteChartListing);
        case dlg::BankStatement: return runBankStatement(dialog);
        case dlg::CashStatement: return runCashStatement(dialog);
        case dlg::MedicErrors: return showCheckReport(dialog, msg::ErrorsFile);
        case dlg::MedicWarnings: return showCheckReport(dialog, msg::WarningsFile);
        case dlg::MedicComments: return showCheckReport(dialog, msg::CommentsFile);
        default: return false;
    }
}

int PRINTCHECK_INIT(const Event& event) {
    const Form dialog = event.dialog;
    HEADER_INIT(event);
    // A document dialog sets its own output buttons along with its layout, so only the others get
    // them here.
    if (letters::isDocumentDialog(dialog.dialogNumber())) {
        letters::initDocumentDialog(dialog);
    } else {
        SetOutputButtons(dialog);
    }
    if (dialog.dialogNumber() == dlg::CashStatement) offerAllDates(dialog);
    return 1;
}

int PRINTCHECK_COMMAND(const Event& event) {
    // Document dialogs hand over every command, closing included. The return matters, since the
    // lines below would otherwise act on the same command again.
    if (letters::isDocumentDialog(event.dialog.dialogNumber())) return letters::documentCommand(event);
    if (isCancel(event.id())) event.dialog.cancel();
    // The dialog is closed only after run has read its fields, and only when that reports success.
    if (event.id() == id::Ok && run(event.dialog)) closeBehindReport(event.dialog);
    return 1;
}

// The bank statement has no Display button, so Preview stands in for it.
int BANKSTAT_INIT(const Event& event) {
    // The shared start comes first, because it sets the output buttons that the next line may
    // override.
    PRINTCHECK_INIT(event);
    if (books().company.output.display) event.dialog.choose(id::ToPreview, {id::ToPreview, id::ToPrinter, id::ToFile});
    return 1;
}

// The bank statement has its own start but the common command handler, where run recognises it by
// the dialog's number.
const Handlers kHandlers{{Fn::PRINTCHECK_INIT, PRINTCHECK_INIT},
                         {Fn::PRINTCHECK_COMMAND, PRINTCHECK_COMMAND},
                         {Fn::BANKSTAT_INIT, BANKSTAT_INIT},
                         {Fn::BANKSTAT_COMMAND, PRINTCHECK_COMMAND}};

}  // namespace
}  // namespace app
