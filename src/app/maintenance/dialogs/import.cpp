// The import dialog, and the small window that shows how far the import has come.

#include "app/maintenance/rules/import/import.h"

#include "app/maintenance/dialogs/working_dialog.h"
#include "app/res/ids/ledgers.h"
#include "app/res/ids/maintenance.h"
#include "app/res/texts/import.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/report_output.h"
#include "dentry/fields.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/window/input.h"
#include "print/print.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using namespace importing;

// Kept by the import dialog.
struct ImportJob {
    ImportKind kind = ImportKind::Customers;
    std::string path;
    ImportResult result;
};

// The radio buttons are in the order of ImportKind.
ImportKind chosenKind(Form dialog) {
    // Customers is missing from the loop because it is the fallback, which also covers the case of
    // no button being checked.
    for (const ImportKind kind : {ImportKind::Suppliers, ImportKind::Nominal, ImportKind::Transactions})
        if (dialog.checked(id::FirstOption + static_cast<int>(kind))) return kind;
    return ImportKind::Customers;
}

void refillLists() {
    // A list that is not open is passed over.
    for (const int list : {dlg::Customers, dlg::Suppliers, dlg::Nominal, dlg::Bank})
        if (const Form window = findDialog(list)) window.command(id::Refill);
}

void runImport(Form dialog) {
    OPENFILENAME request{.owner = dialog,
                         .title = msg::ImportReportTitle.text,
                         .filter = msg::ImportFilter.text,
                         .initialFolder = books().folder()};
    if (!GetOpenFileName(request)) return;
    dialog.set(id::FileName, textFromPath(request.file));
    // Must follow the line that fills in the file name, or Cancel could take that for a change
    // made by the user.
    dentry::RESETMODIFYFLAGS(dialog);

    // The result starts as cancelled, so a status dialog that closes without importing does not
    // pass for success. The reference is to the dialog's own state, where IMPORTSTATUS_COMMAND
    // puts the real result before openDialog returns.
    ImportJob& job = dialog.state<ImportJob>() = {chosenKind(dialog), request.file, {cancelled()}};
    openDialog(Module::Main, dlg::ImportStatus, dialog);
    refillLists();

    // What stopped the import, such as a full disk, may have stopped its report too: the complaint then says it all.
    const Outcome& report = job.result.report;
    const bool told = !job.result.complaint.empty();
    // With a complaint, showOutcome is given a success so that the user is not told twice, but the
    // report's own outcome still decides about printing. A complaint with a failed report gives
    // one box and no print; with a good report, the box and then the print.
    const bool hasReport = showOutcome(dialog, told ? done() : report) && report;
    if (told) showBox(dialog, job.result.complaint, msg::ImportTitle, MB_ICONSTOP);
    if (!hasReport) return;
    printReportFile(dialog, importReportPath(books()));
    if (const HWND view = print::LASTPRINTWINDOW()) BringWindowToTop(view);
}

int IMPORT_INIT(const Event& event) {
    event.dialog.set(id::FirstOption, 1);
    SetOutputButtons(event.dialog);
    dentry::RESETMODIFYFLAGS(event.dialog);
    return 1;
}

int IMPORT_COMMAND(const Event& event) {
    switch (event.id()) {
        case id::Ok: runImport(event.dialog); break;
        // Cancel stays in the dialog if the check for changes says so, whereas CloseAll leaves
        // without asking.
        case id::Cancel:
            if (!dentry::HASTHEREBEENAMODIFY(event.dialog, true)) ENDENTRY(event);
            break;
        case id::CloseAll: ENDENTRY(event); break;
        default: return 0;
    }
    return 1;
}

int IMPORTSTATUS_INIT(const Event& event) {
    return announceWork(event.dialog, id::BeginImport);
}

int IMPORTSTATUS_COMMAND(const Event& event) {
    return doWork(event, id::BeginImport, [&] {
        const WaitCursor wait;
        // Outlives the single calls of the callback because it holds the time of the next paint; a
        // new one for each line would be due at once and repaint every time.
        Repainter repaint;
        ImportJob& job = event.dialog.owner().state<ImportJob>();
        job.result = IMPORT(books(), job.kind, job.path, [&](int pass, int line) {
            repaint([&] { event.dialog.setCaption(id::Status, formatted(msg::ImportStatus, pass, line)); });
        });
    });
}

const Handlers kHandlers{{Fn::IMPORT_INIT, IMPORT_INIT},
                         {Fn::IMPORT_COMMAND, IMPORT_COMMAND},
                         {Fn::IMPORTSTATUS_INIT, IMPORTSTATUS_INIT},
                         {Fn::IMPORTSTATUS_COMMAND, IMPORTSTATUS_COMMAND}};

}  // namespace
}  // namespace app
