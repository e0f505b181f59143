/*
 * Lets the user choose layout, criteria and report files, and copies criteria and report
 * selections between disk and memory. Each chooser starts from requestFor, which fixes the folder
 * and extension, and hands the chosen path to readInto, writeFrom or deleteChosenFile where there
 * is work to do on the file. The spans from criteriaBytes and selectionBytes are compared with
 * empty to learn whether a ledger has such data. The chosen name then goes back to a FileName
 * field or, for opened criteria, to SetCriteriaFileName.
 */
#include "app/shell/dialogs/file_choosers.h"

#include <algorithm>

#include "app/res/texts/frame.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/services.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The filter is a run of descriptions and patterns, each closed by a bar, so another pair can be
// added at its end.
struct LayoutChoice {
    std::vector<int> dialogs;
    std::string_view extension;
    std::string_view filter;
    std::string_view title;
};

const LayoutChoice* layoutChoiceOf(int dialog) {
    constexpr std::string_view kDocuments =
        "Layouts (*.LYT)|*.LYT|New Layouts (*.NEW)|*.NEW|Old Layouts (*.OLD)|*.OLD|";
    constexpr std::string_view kCustomerLetters = "Layouts (*.SAL)|*.SAL|";
    constexpr std::string_view kSupplierLetters = "Layouts (*.PUR)|*.PUR|";
    // Static, because the caller is given a pointer into the table.
    static const LayoutChoice kChoices[] = {
        {{dlg::Remittance}, "lyt", kDocuments, "Select Remittance Advice"},
        {{dlg::CustomerStatement}, "lyt", kDocuments, "Select Customer Statement"},
        {{dlg::DeliveryNote}, "lyt", kDocuments, "Select Delivery Note"},
        {{dlg::PrintInvoice, dlg::PrintInvoices, dlg::PrintSalesOrder, dlg::PrintPurchaseOrder, dlg::PrintSalesOrders,
          dlg::PrintPurchaseOrders},
         "lyt",
         kDocuments,
         "Select Layout"},
        {{dlg::CustomerLetters}, "SAL", kCustomerLetters, "Select Customer Letter"},
        {{dlg::CustomerFacsimile}, "SAL", kCustomerLetters, "Select Customer Facsimile"},
        {{dlg::CustomerLabels}, "SAL", "Layouts (*.SLB)|*.SLB|", "Select Customer Label"},
        {{dlg::SupplierLetters}, "PUR", kSupplierLetters, "Select Supplier Letter"},
        {{dlg::SupplierFacsimile}, "PUR", kSupplierLetters, "Select Supplier Facsimile"},
        {{dlg::SupplierLabels}, "PUR", "Layouts (*.PLB)|*.PLB|", "Select Supplier Label"},
    };
    for (const LayoutChoice& choice : kChoices) {
        if (std::count(choice.dialogs.begin(), choice.dialogs.end(), dialog)) return &choice;
    }
    return nullptr;
}

// The filter text is formatted with the extension for both of its arguments. A caller that leaves
// the filter out sets its own afterwards, as ChooseLayoutFile does.
OPENFILENAME requestFor(Form dialog, const FileKind& kind, std::string_view title, Msg filter = {}) {
    const std::string extension(kind.extension);
    return {.owner = dialog,
            .title = std::string(title),
            .filter = formatted(filter, extension.c_str(), extension.c_str()),
            .initialFolder = kind.folderPath(),
            .defaultExtension = extension,
            .lockedToFolder = true};
}

// Without its folder, and cut at its first dot.
std::string baseName(std::string_view path) {
    // "JAN.OLD.TXT" gives "JAN". A name without a dot is kept whole.
    const std::string_view name = fileName(path);
    return textFromPath(name.substr(0, name.find('.')));
}

}  // namespace

Outcome readInto(std::span<char> bytes, const std::string& path) {
    const auto contents = readFile(path);
    if (!contents) return failed(msg::UnableToOpenFile, textFromPath(path));
    // A longer file is cut to the size of the span. A shorter one fills the front and leaves the
    // rest as it was: 60 bytes read into 100 change the first 60, and the result is still a
    // failure. A file that cannot be read changes nothing.
    std::copy_n(contents->begin(), std::min(contents->size(), bytes.size()), bytes.begin());
    return contents->size() < bytes.size() ? failed(msg::ErrorReadingFile) : done();
}

Outcome writeFrom(std::span<const char> bytes, const std::string& path) {
    // The folder is made first, since the file cannot be written without it. If either step fails,
    // the message is the same.
    const bool written = makeFolders(parentFolder(path)) && replaceFile(path, {bytes.data(), bytes.size()});
    return written ? done() : failed(msg::UnableToOpenFile, textFromPath(path));
}

Outcome deleteChosenFile(const std::string& path) {
    return removeFile(path) ? done() : failed(msg::UnableToDeleteFile, textFromPath(path));
}

std::span<char> selectionBytes(LedgerType ledger) {
    // The span looks straight into the application's choices and copies nothing. The count of
    // flags serves as the count of bytes, so a flag must be one byte.
    const auto bytes = [](auto& flags) { return std::span(reinterpret_cast<char*>(flags.data()), flags.size()); };
    ReportFieldChoices& choices = application().reportChoices;
    switch (ledger) {
        case LedgerType::Customers: return bytes(choices.customers);
        case LedgerType::Suppliers: return bytes(choices.suppliers);
        case LedgerType::Nominal: return bytes(choices.nominal);
        case LedgerType::Products: return bytes(choices.products);
        // SaveReportFileAs takes the empty span as a sign that the dialog saves no selection.
        default: return {};
    }
}

bool ChooseLayoutFile(Form dialog) {
    const LayoutChoice* choice = layoutChoiceOf(dialog.dialogNumber());
    if (!choice) {
        dentry::JUX();
        return false;
    }
    OPENFILENAME request = requestFor(dialog, {FolderKind::Letter, choice->extension}, choice->title);
    request.filter = std::string(choice->filter) + msg::AllFilesFilter.text;
    request.file = pathFromText(dialog.text(id::FileName));
    if (!GetOpenFileName(request)) return false;

    // The field holds a bare name, so the folder is dropped.
    dialog.set(id::FileName, textFromPath(fileName(request.file)));
    dialog.focus(id::FileName);
    return true;
}

bool CriteriaFileDialog(Form dialog, CriteriaAction action) {
    // Indexed by the action, so the order must be that of CriteriaAction's values.
    constexpr std::string_view kTitles[] = {"Open Criteria", "Delete Criteria", "Save Criteria"};
    const auto ledger = static_cast<LedgerType>(dialog.type());
    const std::span<char> criteria = criteriaBytes(application().criteria, ledger);
    if (criteria.empty()) return false;

    OPENFILENAME request =
        requestFor(dialog, criteriaFiles(ledger), kTitles[static_cast<int>(action)], msg::CriteriaFilter);
    if (action == CriteriaAction::Save) {
        request.file = pathFromText(GetCriteriaFileName(ledger));
        return GetSaveFileName(request) && showOutcome(dialog, writeFrom(criteria, request.file));
    }
    if (!GetOpenFileName(request)) return false;
    // Deleting leaves the criteria in memory and the remembered file name alone.
    if (action == CriteriaAction::Delete) return showOutcome(dialog, deleteChosenFile(request.file));

    const Outcome read = readInto(criteria, request.file);
    showOutcome(dialog, read);
    // Only a file that could not be opened counts as not loaded. After a short one the message is
    // shown, but the criteria have already been partly overwritten, so the name is taken over and
    // the result is true.
    if (read.message == msg::UnableToOpenFile) return false;
    SetCriteriaFileName(ledger, baseName(request.file));
    return true;
}

bool SaveReportFileAs(Form dialog) {
    const auto ledger = static_cast<LedgerType>(dialog.type());
    const std::span<char> selection = selectionBytes(ledger);
    const FileKind kind = selection.empty() ? kReportDefinitions : selectionFiles(ledger);
    // A dialog that saves a selection takes the name from its owner's field and returns it there.
    // Otherwise the dialog's own field is used.
    const Form named = selection.empty() ? dialog : dialog.owner();

    OPENFILENAME request = requestFor(dialog, kind, "Save", msg::ReportsFilter);
    std::string proposed = pathFromText(named.text(id::FileName));
    // A bare name gets the extension of its kind. An empty name, or one that has an extension, is
    // proposed as it is.
    if (!proposed.empty() && fileExtension(proposed).empty()) proposed += "." + std::string(kind.extension);
    request.file = proposed;
    if (!GetSaveFileName(request)) return false;

    // Only the name is taken from the chooser's answer, so the file belongs to the folder of its
    // kind whatever path came back.
    const std::string path = joinPath(kind.folderPath(), fileName(request.file));
    // Without a selection nothing is written here: the name goes into the field and the result is
    // true. A failed write leaves the field unchanged.
    if (!selection.empty() && !showOutcome(dialog, writeFrom(selection, path))) return false;
    named.set(id::FileName, baseName(path));
    return true;
}

}  // namespace app
