/*
 * Turns what is chosen or typed in the windows into a job of records, and has the print library
 * merge it with a layout. The public functions differ in the job they build, and run does the
 * rest: it checks the job, makes the request, prints and shows the outcome. During the merge the
 * library calls back for values, and finds the job through a pointer in the request. The job must
 * therefore stay in place until printing returns.
 */
#include "app/reports/dialogs/letters/layout_jobs.h"

#include "app/reports/rules/letters/sources.h"
#include "app/res/ids/batches.h"
#include "app/res/ids/letters.h"
#include "app/res/texts/letters.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/selection.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/posting_value.h"
#include "app/shell/rules/statement_texts.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "kit/utils/dates.h"
#include "platform/window/window.h"
#include "print/layout/print_layouts.h"

using namespace platform;
using namespace records;

namespace app::letters {
namespace {

using print::OutputMode;

layout::Result LAYOUTCALLBACKPROC(const layout::Request& request, std::string& value) {
    // Records count from 0 and the user's from 1, so record 0 is shown as 1. The request is still
    // passed on afterwards, as the status line is only an extra.
    if (request.operation == layout::Operation::BeginRecord)
        SetWindowText(request.statusLine, formatted(msg::MergingRecord, request.record + 1));
    return answerRequest(request, value);
}

OutputMode outputOf(Form dialog, const OutputDefaults& output) {
    // A dialog without output buttons saves to a file. Otherwise Printer goes before Preview, and
    // with neither chosen the result is a file too.
    if (!dialog.has(id::ToPreview)) return OutputMode::SaveToFile;
    if (output.printer) return OutputMode::Printer;
    return output.preview ? OutputMode::Preview : OutputMode::SaveToFile;
}

// The job is taken by value, which keeps it alive here for as long as the request points to it. An
// empty one ends the run without a message.
void run(Form dialog, std::optional<LayoutJobBlock> job, std::string_view layout, const OutputDefaults& output,
         bool asLabels = false) {
    if (!job) return;
    // Checked before anything is printed, so that a run that is too large is refused whole instead
    // of stopping midway.
    if (job->recordCount() > layout::kMaxSpoolCount) return WarningBox(dialog, msg::TooManyAccountsToPrint);
    const print::LayoutRequest request{
        .owner = dialog,
        .callback = LAYOUTCALLBACKPROC,
        .layoutPath = CompanyFolderPath(books(), platform::pathFromText(layout), FolderKind::Letter),
        .recordCount = job->recordCount(),
        .callerData = platform::toParam(&*job),
        .output = outputOf(dialog, output),
        .application = kSettingsSection};
    if (asLabels)
        PRINTLABEL(request, layout);
    else
        PRINTLAYOUT(request);
    // Looked at after the merge, because an error may also arise while the records are being
    // answered for.
    if (!job->outcome) showOutcome(dialog, job->outcome);
}

std::vector<RecordNo> accountsToPrint(Form dialog, LedgerSide side) {
    const int window = side == LedgerSide::Customer ? dlg::Customers : dlg::Suppliers;
    if (findDialog(window)) return chosenRecords(window);
    const std::optional<std::vector<RecordNo>> all = everyAccount(books(), side);
    // One unreadable account makes the whole list empty, after a warning, so no incomplete ledger
    // is printed as if it were everything.
    if (!all) WarningBox(dialog, msg::AccountUnreadableForLayout);
    return all.value_or(std::vector<RecordNo>{});
}

GroupDetails groupDetails() {
    return {kInvoiceText.read(kSettingsSection), kCreditText.read(kSettingsSection),
            kPaymentText.read(kSettingsSection), kDiscountText.read(kSettingsSection)};
}

RemittanceAdvice adviceFor(Form payment) {
    // A supplier code that is not found gives a blank supplier, and the advice is still made with
    // the payment's own details.
    RemittanceAdvice advice{
        .supplier =
            books().account(LedgerSide::Supplier, payment.text(id::SupplierCode)).value_or(CustomerSupplierRecord{}),
        .chequeNumber = payment.text(id::ChequeNumber),
        .date = dateIn(payment, id::Date),
        .amount = payment.amount(id::Amount),
        .allocated = payment.amount(id::LinesTotal)};
    // The lines are read from the grid as it stands, so they include what has been typed but not
    // yet saved. Columns are addressed by ids, and some of these, such as Date and Amount, also
    // name a field of the payment outside the grid.
    const HWND grid = payment.control(id::Grid);
    for (int line = 0; line < dentry::FEFGETLINECOUNT(grid); ++line) {
        const auto text = [&](int column) { return dentry::gridCellText(grid, line, column); };
        const auto amount = [&](int column) { return platform::leadingNumber(text(column)); };
        advice.items.push_back({TransactionTypeFromCode(text(id::TransactionCode)),
                                utils::DATESTRINGTONUMBER(text(id::Date)), text(id::Reference), text(id::Details),
                                amount(id::Amount), amount(id::PaidNow), amount(id::DiscountNow)});
    }
    return advice;
}

}  // namespace

void PrintLedgerLayout(Form dialog, std::string_view layout, const OutputDefaults& output, bool asLabels) {
    const auto ledger = static_cast<LedgerType>(dialog.type());
    // The dialog's type says whose ledger it is. A dialog of another type prints nothing.
    if (ledger != LedgerType::Customers && ledger != LedgerType::Suppliers) return dentry::JUX();
    const LedgerSide side = ledger == LedgerType::Customers ? LedgerSide::Customer : LedgerSide::Supplier;
    run(dialog, ledgerJob(books(), side, accountsToPrint(dialog, side)), layout, output, asLabels);
}

void PrintStatements(Form dialog, std::string_view layout, const OutputDefaults& output) {
    // The accounts come from the customer ledger alone, and the two dates and the group texts are
    // read at the moment of printing.
    run(dialog,
        statementJob(books(), accountsToPrint(dialog, LedgerSide::Customer), dateIn(dialog, id::StatementFrom),
                     dateIn(dialog, id::StatementTo), groupDetails()),
        layout, output);
}

void PrintRemittance(Form dialog, std::string_view layout, const OutputDefaults& output) {
    run(dialog, remittanceJob(books(), adviceFor(dialog.owner())), layout, output);
}

}  // namespace app::letters
