// Which files each dialog deals in, and the list dialogs that open, delete and save them.
#include <algorithm>

#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/services.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The edit control both save handlers read the new file's name from; its EN_CHANGE keeps Ok in
// step with it.
constexpr int kTypedName = 452;

// A ledger's files of one sort. Its three list dialogs have consecutive numbers.
struct LedgerFiles {
    LedgerType ledger;
    std::string_view extension;
    int openDialog;
    // Stays 0 in kCriteria, whose rows name no reports dialog.
    int reportsDialog = 0;

    // Takes openDialog and the two numbers after it, or the reports dialog. With openDialog at 300
    // it accepts 300, 301 and 302, so those three numbers must stay together.
    bool hasDialog(int dialog) const {
        return (dialog >= openDialog && dialog <= openDialog + 2) || dialog == reportsDialog;
    }
};

constexpr LedgerFiles kCriteria[] = {
    {LedgerType::Customers, "slc", dlg::CustomerCriteriaOpen},
    {LedgerType::Suppliers, "plc", dlg::SupplierCriteriaOpen},
    {LedgerType::Nominal, "nlc", dlg::NominalCriteriaOpen},
    {LedgerType::Products, "prc", dlg::ProductCriteriaOpen},
    {LedgerType::Invoices, "inc", dlg::InvoiceCriteriaOpen},
    {LedgerType::SalesOrders, "soc", dlg::SalesOrderCriteriaOpen},
    {LedgerType::PurchaseOrders, "poc", dlg::PurchaseOrderCriteriaOpen},
};

// Four ledgers have selections. For these the reports dialog belongs to the row too, so
// GetFileKindInfo gives it the same files as the three list dialogs.
constexpr LedgerFiles kSelections[] = {
    {LedgerType::Customers, "slr", dlg::CustomerSelectionOpen, dlg::CustomerReports},
    {LedgerType::Suppliers, "plr", dlg::SupplierSelectionOpen, dlg::SupplierReports},
    {LedgerType::Nominal, "nlr", dlg::NominalSelectionOpen, dlg::NominalReports},
    {LedgerType::Products, "prr", dlg::ProductSelectionOpen, dlg::ProductReports},
};

// Gives a pointer into the constant table, or null for a dialog that is in no row. Callers use the
// null as their test for whether a dialog deals in criteria or in selections at all.
const LedgerFiles* filesOfDialog(std::span<const LedgerFiles> table, int dialog) {
    const auto found =
        std::find_if(table.begin(), table.end(), [dialog](const auto& f) { return f.hasDialog(dialog); });
    return found == table.end() ? nullptr : &*found;
}

// A ledger without a row, such as Invoices in kSelections, gets an empty extension.
std::string_view extensionOf(std::span<const LedgerFiles> table, LedgerType ledger) {
    const auto found = std::find_if(table.begin(), table.end(), [ledger](const auto& f) { return f.ledger == ledger; });
    return found == table.end() ? "" : found->extension;
}

// Nothing for a file that is no report definition.
std::optional<std::string> descriptionOf(const std::string& path) {
    // Filled straight from the first bytes of the file, so the order and sizes of these two
    // members are the file's format and must not change.
    struct {
        Text<4> magic;
        Name description;
    } header;
    const File file(path, Access::Read);
    // A file shorter than the header counts as no report definition, just like one that cannot be
    // opened.
    if (!file || !file.readExactly(0, &header, sizeof header)) return std::nullopt;
    if (bytesOf(header.magic) != bytesOf(Text<4>("RPG"))) return std::nullopt;
    return header.description.str();
}

// Decides two things that must agree: which button OPENDELETE_INIT enables, and whether
// openOrDelete goes on to open the file or deletes it.
bool opensFiles(int dialog) {
    const LedgerFiles* criteria = filesOfDialog(kCriteria, dialog);
    return dialog == dlg::DefinitionOpen || (criteria && criteria->openDialog == dialog);
}

int OPENDELETE_INIT(const Event& event) {
    const Form dialog = event.dialog;
    fillFileList(dialog, id::List);
    const ListBox list{dialog.control(id::List)};
    list.setCurrent(0);
    // Only the button that this dialog acts with is touched, and it stays disabled while there is
    // nothing to choose.
    dialog.enable(opensFiles(dialog.dialogNumber()) ? id::Ok : id::Delete, list.count() > 0);
    return 1;
}

// Turns the selected row back into a path and then deletes the file or reads it. With no row
// selected, or no kind for the dialog, it gives done() and touches no file.
Outcome openOrDelete(Form dialog) {
    const ListBox list{dialog.control(id::List)};
    const std::string name = list.current() < 0 ? "" : list.text(list.current());
    const auto kind = GetFileKindInfo(dialog);
    if (name.empty() || !kind) return done();

    // The rows were put through textFromPath when the list was filled, so the name has to be
    // turned back before it can be part of a path.
    const std::string path = kind->pathOf(pathFromText(name));
    if (!opensFiles(dialog.dialogNumber())) return deleteChosenFile(path);
    // DefinitionOpen has no row in kCriteria and ends here with done(), without its file being
    // read.
    const LedgerFiles* criteria = filesOfDialog(kCriteria, dialog.dialogNumber());
    if (!criteria) return done();
    SetCriteriaFileName(criteria->ledger, name);
    return readInto(criteriaBytes(application().criteria, criteria->ledger), path);
}

// A double click on a row does the same as the dialog's button. The dialog closes as accepted only
// if the outcome allows it, so after a failure another file can be chosen.
int OPENDELETE_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    if (event.id() == id::Ok || event.id() == id::Delete || isDoubleClick(event, id::List)) {
        if (showOutcome(event.dialog, openOrDelete(event.dialog))) event.dialog.accept();
    }
    return 0;
}

// The dialog whose id::FileName a save dialog starts from.
Form nameKeeper(Form dialog) {
    // A selection dialog skips its direct owner and uses the window above that one. The others,
    // DefinitionSave among them, use their direct owner.
    return filesOfDialog(kSelections, dialog.dialogNumber()) ? dialog.owner().owner() : dialog.owner();
}

int SAVE_INIT(const Event& event) {
    event.dialog.set(kTypedName, nameKeeper(event.dialog).text(id::FileName));
    event.dialog.enable(id::Ok, !event.dialog.text(kTypedName).empty());
    return 1;
}

// Checks the name, asks before overwriting, then writes the criteria or the selection. A dialog in
// neither table writes nothing and only hands the name on.
Outcome saveUnderTypedName(Form dialog) {
    const std::string name = dialog.text(kTypedName);
    const auto kind = GetFileKindInfo(dialog);
    if (name.empty() || !kind) return done();
    // pathOf joins the name to the kind's folder, so a name with a folder part of its own would
    // lead somewhere else.
    if (!isBareFileName(pathFromText(name))) return refused(msg::NotABareName);

    const LedgerFiles* criteria = filesOfDialog(kCriteria, dialog.dialogNumber());
    const LedgerFiles* selection = filesOfDialog(kSelections, dialog.dialogNumber());
    const std::string path = kind->pathOf(pathFromText(name));
    // No is the default button, so pressing Enter at once keeps the existing file.
    const UINT question = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    // The question is put only where this function writes the file itself; a report definition's
    // name passes without it.
    if ((criteria || selection) && fileExists(path) &&
        showBox(dialog, msg::OverwriteContents.text, msg::FileExistsCaption, question) != IDYES) {
        return cancelled();
    }
    // Criteria return here, so their name is not put into the keeper's id::FileName.
    if (criteria) return writeFrom(criteriaBytes(application().criteria, criteria->ledger), path);
    nameKeeper(dialog).set(id::FileName, name);
    return selection ? writeFrom(selectionBytes(selection->ledger), path) : done();
}

int SAVE_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    // Needed because saveUnderTypedName gives done() for an empty name, which would close the
    // dialog with nothing saved.
    if (event.id() == kTypedName && event.notification() == EN_CHANGE)
        dialog.enable(id::Ok, !dialog.text(kTypedName).empty());
    if (event.id() == id::Ok && showOutcome(dialog, saveUnderTypedName(dialog))) dialog.accept();
    return 0;
}

const Handlers kHandlers{
    {Fn::OPENDELETE_INIT, OPENDELETE_INIT},
    {Fn::OPENDELETE_COMMAND, OPENDELETE_COMMAND},
    {Fn::SAVE_INIT, SAVE_INIT},
    {Fn::SAVE_COMMAND, SAVE_COMMAND},
};

}  // namespace

// Worked out afresh at each call from the books now open, so a FileKind stays usable after a
// change of company.
std::string FileKind::folderPath() const {
    return companyFolder(books().folder(), folder);
}

// The extension is added whatever the name holds: with "slc", "june" becomes "june.slc", and
// "june.slc" would become "june.slc.slc".
std::string FileKind::pathOf(std::string_view name) const {
    return joinPath(folderPath(), std::string(name) + "." + std::string(extension));
}

// A folder that cannot be listed gives no names, the same as an empty one. Subfolders are passed
// over, and extensions match in either case, so "JUNE.SLC" is found for "slc".
std::vector<std::string> FileKind::names() const {
    std::vector<std::string> found;
    for (const FolderEntry& entry : listFolder(folderPath()).value_or(std::vector<FolderEntry>())) {
        if (entry.kind == FolderEntry::Kind::File && equalIgnoringCase(fileExtension(entry.name), extension)) {
            found.emplace_back(withoutExtension(entry.name));
        }
    }
    return found;
}

FileKind criteriaFiles(LedgerType ledger) {
    return {FolderKind::Criteria, extensionOf(kCriteria, ledger)};
}

// Selections share the Reports folder with the report definitions; only the extension keeps them
// apart.
FileKind selectionFiles(LedgerType ledger) {
    return {FolderKind::Reports, extensionOf(kSelections, ledger)};
}

// The two tables are asked first, and the switch covers the dialogs that are in neither.
std::optional<FileKind> GetFileKindInfo(Form dialog) {
    const int number = dialog.dialogNumber();
    if (const LedgerFiles* criteria = filesOfDialog(kCriteria, number)) return criteriaFiles(criteria->ledger);
    if (const LedgerFiles* selection = filesOfDialog(kSelections, number)) return selectionFiles(selection->ledger);
    switch (number) {
        case dlg::CustomerLetters:
        case dlg::CustomerLetterList:
        case dlg::CustomerFacsimile: return FileKind{FolderKind::Letter, "sal"};
        case dlg::SupplierLetters:
        case dlg::SupplierLetterList:
        case dlg::SupplierFacsimile: return FileKind{FolderKind::Letter, "pur"};
        case dlg::CustomerLabels: return FileKind{FolderKind::Letter, "slb"};
        case dlg::SupplierLabels: return FileKind{FolderKind::Letter, "plb"};
        case dlg::SalesOrderReports: return FileKind{FolderKind::Reports, "sor"};
        case dlg::PurchaseOrderReports: return FileKind{FolderKind::Reports, "por"};
        case dlg::Reports:
        case dlg::DefinitionOpen:
        case dlg::DefinitionSave:
        case dlg::DefinitionDelete: return kReportDefinitions;
    }
    dentry::JUX();
    return std::nullopt;
}

void fillFileList(Form dialog, int listBox) {
    const ListBox list{dialog.control(listBox)};
    // Cleared before the kind is known, so a dialog without one is left with an empty list and not
    // with old rows.
    list.clear();
    const auto kind = GetFileKindInfo(dialog);
    if (!kind) return;
    for (const std::string& name : kind->names()) {
        // The reports dialog opens each file for its description and leaves out those that fail
        // the header check. The other dialogs go by the extension alone.
        if (dialog.dialogNumber() != dlg::Reports) {
            list.add(textFromPath(name));
        } else if (const auto description = descriptionOf(kind->pathOf(name))) {
            list.add(*description + "\t - " + textFromPath(name));
        }
    }
}

}  // namespace app
