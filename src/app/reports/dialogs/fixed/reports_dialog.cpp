// The dialogs that list reports and run them: the reports window, and one for each ledger.
#include "app/reports/dialogs/fixed/report_table.h"
#include "app/reports/dialogs/run_report.h"
#include "app/res/ids/ledgers.h"
#include "app/res/ids/reports.h"
#include "app/res/texts/reports.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/handlers.h"
#include "dentry/list/list_view.h"
#include "platform/base/text.h"
#include "platform/controls/list_box.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListItem;
using dentry::ListOperation;
using dentry::ListView;
using dentry::RowKind;

// In the reports window, this stands between a row's title and the name of its file.
constexpr std::string_view kBeforeName = "\t - ";

// The same handlers serve the reports window and the ledger dialogs, and this test decides
// wherever the two differ: in the row texts, the range checks and the first contents of the
// fields.
bool isReportsWindow(Form dialog) {
    return dialog.dialogNumber() == dlg::Reports;
}

// The fixed reports come first, and then the user's own, whose texts are in the hidden list box.
class ReportRows {
public:
    // Rows are numbered from 0 over both parts. The own reports are read from the hidden list box,
    // so fillFileList must have filled it before the rows mean anything.
    explicit ReportRows(Form dialog)
        : dialog_(dialog), fixed_(FixedReportTable(ledgerOfReports(dialog))), own_{dialog.control(id::List)} {}

    // With 3 fixed reports and 2 of the user's own, the count is 5, and row 3 is the first own
    // one.
    int count() const { return std::ssize(fixed_) + own_.count(); }
    std::optional<int> current() const { return ListView(dialog_, id::ReportList).current(); }

    // Null means that the row is one of the user's own, and callers use it as that test. Only the
    // upper bound is checked, so the row must not be negative.
    const FixedReport* fixed(int row) const { return row < std::ssize(fixed_) ? &fixed_[row] : nullptr; }

    std::string text(int row) const {
        if (!fixed(row)) {
            // A report without a title still shows something in its first cell.
            const std::string own = ownText(row);
            return own.starts_with('\t') ? ' ' + own : own;
        }
        const std::string title(fixed(row)->title);
        // A fixed report has no file, so the reports window shows "Fixed" where an own report has
        // its file name.
        return isReportsWindow(dialog_) ? title + std::string(kBeforeName) + "Fixed" : title;
    }

    // Of the file of one of the user's own.
    std::string name(int row) const {
        // The search runs from the end, so a title that itself holds the separator does not cut
        // the name short: "Sales\t - Q1" gives "Q1". In a ledger's dialog the whole text is the
        // name.
        const std::string all = ownText(row);
        return isReportsWindow(dialog_) ? all.substr(all.rfind(kBeforeName) + kBeforeName.size()) : all;
    }

    std::string path(int row) const { return GetFileKindInfo(dialog_).value().pathOf(pathFromText(name(row))); }

private:
    // The list box counts from 0 after the fixed reports: with 3 of them, row 4 is its item 1.
    std::string ownText(int row) const { return own_.text(row - std::ssize(fixed_)); }

    Form dialog_;
    const std::vector<FixedReport>& fixed_;
    ListBox own_;
};

// The list view asks for its rows here one at a time. Its items count from 1, so item 1 is row 0,
// and an item outside the list yields no row.
RowKind GETREPORTITEM(HWND dialog, ListItem item, std::string& text, ListOperation operation, int /*row*/) {
    if (operation != ListOperation::Fetch) return RowKind::Cells;
    const ReportRows rows(dialog);
    if (item < 1 || item > static_cast<ListItem>(rows.count())) return RowKind::None;
    text = rows.text(item - 1);
    return RowKind::Cells;
}

// Selects the report that id::FileName names, or else the first.
void REPORTLIST(Form dialog) {
    // The hidden list comes first, because the number of rows and the names compared below are
    // read from it.
    fillFileList(dialog, id::List);
    const ReportRows rows(dialog);
    std::vector<ListItem> items;
    int named = 0;
    for (int row = 0; row < rows.count(); ++row) {
        items.push_back(row + 1);
        // Fixed rows are passed over, as name() holds only for own reports. If several names
        // match, the last one wins; if none does, row 0 stays chosen.
        if (!rows.fixed(row) && equalIgnoringCase(rows.name(row), dialog.text(id::FileName))) named = row;
    }
    const ListView list(dialog, id::ReportList);
    list.fill(items);
    list.setCurrent(named);
}

// Stops at the first bad range, warns, and puts the focus in the field to correct. With 500 as the
// last posting, 20 to 10 is refused at the second field and 0 to 10 at the first. When the last
// posting is 0, no range passes.
bool hasRanges(Form dialog) {
    const auto refuse = [&](Msg why, int field) {
        WarningBox(dialog, why);
        dialog.focus(field);
        return false;
    };
    const int first = dialog.number(id::FirstPosting);
    const int last = dialog.number(id::LastPosting);
    if (first < 1 || first > books().control.lastPosting) return refuse(msg::NoRecordsInRange, id::FirstPosting);
    if (last < first || last > books().control.lastPosting) return refuse(msg::NoRecordsInRange, id::LastPosting);
    if (!hasDateRange(dialog)) return false;
    // The upper end of each range has the id that follows its lower end, so these ids must stay in
    // pairs. Equal ends are accepted.
    for (const int from : {id::CustomerRange, id::SupplierRange, id::NominalRange})
        if (lstrcmp(dialog.padded(from), dialog.padded(from + 1)) > 0) return refuse(msg::InvalidRange, from);
    return true;
}

// The ranges are checked only for a fixed report in the reports window; the user's own reports and
// the ledger dialogs go straight to runReport.
void run(Form dialog, const ReportRows& rows, int row) {
    const FixedReport* fixed = rows.fixed(row);
    if (fixed && isReportsWindow(dialog) && !hasRanges(dialog)) return;
    // The lambda borrows the dialog, the rows and the row by reference, so it must not be kept
    // beyond this call.
    runReport(dialog, [&](const ReportJob& job) {
        return fixed ? fixed->write(job, dialog) : writeOwnReport(job, dialog, rows.name(row));
    });
}

// For the report that id::FileName names, or for a new one when it is empty.
void openEditor(Form dialog) {
    // Only the report designer has separate dialogs for the two cases. ReportDesignerLines is the
    // one that opens the named definition when it starts.
    const bool isNew = dialog.text(id::FileName).empty();
    switch (ledgerOfReports(dialog)) {
        case LedgerType::Customers: openDialog(Module::Sal, dlg::CustomerReportCreation, dialog); break;
        case LedgerType::Suppliers: openDialog(Module::Pur, dlg::SupplierReportCreation, dialog); break;
        case LedgerType::Nominal: openDialog(Module::Nom, dlg::NominalReportCreation, dialog); break;
        case LedgerType::Reports:
            openDialog(Module::Rep, isNew ? dlg::ReportDesigner : dlg::ReportDesignerLines, dialog);
            break;
        default: break;
    }
    // The list is filled again however the editor ended, and the report that id::FileName then
    // names becomes the current one.
    REPORTLIST(dialog);
}

void newReport(Form dialog) {
    // The bytes belong to the ledger and not to the dialog, so the ticks of an earlier selection
    // would otherwise show up in the new one.
    std::ranges::fill(selectionBytes(ledgerOfReports(dialog)), 0);
    // This has to come before openEditor, which takes an empty name to mean a new report.
    dialog.store(id::FileName, "");
    openEditor(dialog);
}

void editReport(Form dialog, const ReportRows& rows, int row) {
    if (rows.fixed(row)) return WarningBox(dialog, msg::CannotEditFixedReport);
    const std::span<char> selection = selectionBytes(ledgerOfReports(dialog));
    // A saved selection is read into the ledger's bytes before its editor opens, and a failed read
    // stops here. Where there are no such bytes, nothing is read, and the designer loads the
    // definition itself.
    if (!selection.empty() && !showOutcome(dialog, readInto(selection, rows.path(row)))) return;
    dialog.store(id::FileName, rows.name(row));
    openEditor(dialog);
}

void deleteReport(Form dialog, const ReportRows& rows, int row) {
    if (rows.fixed(row)) return WarningBox(dialog, msg::CannotDeleteFixedReport);
    const std::string question = std::string(msg::ConfirmDeleteFile.text) + "\n'" + rows.name(row) + "'";
    // No is the default button, so pressing Enter by habit deletes nothing.
    if (showBox(dialog, question, msg::ReportsCaption, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES) return;
    if (!showOutcome(dialog, deleteChosenFile(rows.path(row)))) return;
    // With the name emptied, the refilled list falls back to its first row. A failed deletion
    // returns before this and leaves the list alone.
    dialog.store(id::FileName, "");
    REPORTLIST(dialog);
}

int REPORT_INIT(const Event& event) {
    const Form dialog = event.dialog;
    HEADER_INIT(event);
    REPORTLIST(dialog);
    if (isReportsWindow(dialog)) {
        (void)books().loadControl();  // the copy in memory will do if it cannot be read
        dialog.set(id::FirstPosting, 1);
        // Taken after loadControl, so that the range reaches the latest posting that could be
        // read.
        dialog.set(id::LastPosting, books().control.lastPosting.get());
        offerAllDates(dialog);
        // Only the upper ends are set here, in the fields that follow the lower ones, as hasRanges
        // expects.
        dialog.set(id::CustomerRange + 1, "ZZZZZZ");
        dialog.set(id::SupplierRange + 1, "ZZZZZZ");
        dialog.set(id::NominalRange + 1, "XXXXXX");
    }
    SetOutputButtons(dialog);
    dialog.focus(id::ReportList);
    return 1;
}

int REPORT_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    // The rows are made anew for each command, and with no current row the action is not called at
    // all.
    const auto withCurrent = [&](auto action) {
        const ReportRows rows(dialog);
        if (const auto row = rows.current()) action(dialog, rows, *row);
    };
    // A double click on a report runs it, just as the Ok button does.
    switch (isDoubleClick(event, id::ReportList) ? id::Ok : event.id()) {
        case id::Ok: withCurrent(run); break;
        case id::New: newReport(dialog); break;
        case id::Edit: withCurrent(editReport); break;
        case id::Delete: withCurrent(deleteReport); break;
        case id::Refill: REPORTLIST(dialog); break;
        case id::Cancel:
        case id::CloseAll: dialog.cancel(); break;
    }
    return 1;
}

const Handlers kHandlers{
    {Fn::REPORT_INIT, REPORT_INIT}, {Fn::REPORT_COMMAND, REPORT_COMMAND}, {Fn::GETREPORTITEM, GETREPORTITEM}};

}  // namespace
}  // namespace app
