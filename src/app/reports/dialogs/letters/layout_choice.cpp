/*
 * Keeps the layout's name in the dialog's file name field and carries it between there, the
 * company record, the disk and the layout editor. showLayoutChoice fills the field, chosenLayout
 * reads and checks it, and rememberLayoutChoice stores it with the output. The dialogs differ in
 * which output buttons they have, and outputsOf finds that out for both showing and storing. The
 * editor reports back later, when the dialog may be gone.
 */
#include "app/reports/dialogs/letters/layout_choice.h"

#include "app/reports/rules/letters/layout_names.h"
#include "app/res/ids/letters.h"
#include "app/res/texts/letters.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/file_choosers.h"
#include "app/shell/dialogs/programs.h"
#include "app/shell/dialogs/user_settings.h"
#include "kit/records/document.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/window/window.h"

using namespace platform;
using namespace records;

namespace app::letters {
namespace {

// False as well when the invoice window is closed or has no field for the kind.
bool isServiceInvoiceShown() {
    const Form invoices = findDialog(dlg::Invoices);
    return invoices && invoices.has(id::ShownInvoiceKind) &&
           invoices.number(id::ShownInvoiceKind) == static_cast<int>(InvoiceKind::Service);
}

// The Preview button tells whether a dialog offers a choice of output at all, and 0 means that it
// does not. Preview and Printer come together, and File only where it has a button.
unsigned outputsOf(Form dialog) {
    if (!dialog.has(id::ToPreview)) return 0;
    return kOutputPreview | kOutputPrinter | (dialog.has(id::ToFile) ? kOutputFile : 0);
}

std::string pathOf(std::string_view layout) {
    return CompanyFolderPath(books(), platform::pathFromText(layout), FolderKind::Letter);
}

bool deleteLayout(Form dialog, Msg caption) {
    // Giving up, or answering No, counts as handled like a deletion does. Only a file that could
    // not be removed gives false, and the name then stays in the field.
    const std::optional<std::string> layout = chosenLayout(dialog);
    if (!layout || !AskYesNoById(dialog, msg::ConfirmDeleteFile, caption)) return true;
    if (!platform::removeFile(pathOf(*layout))) {
        WarningBox(dialog, msg::UnableToDeleteFile, *layout);
        return false;
    }
    dialog.set(id::FileName, "");
    return true;
}

}  // namespace

void showLayoutChoice(Form dialog) {
    const bool service = isServiceInvoiceShown();
    const StoredPath* last = LayoutSlotOf(books().company, dialog.dialogNumber(), service);
    dialog.set(id::FileName, last && !last->blank() ? last->str() : standardLayoutOf(dialog.dialogNumber(), service));

    const unsigned outputs = outputsOf(dialog);
    if (outputs == 0) return;
    SetOutputButtons(dialog, outputs);
    const bool toFile = (outputs & kOutputFile) && dialog.checked(id::ToFile);
    // The stored choice may be one that has no button here. Preview then takes its place, so that
    // the user does not start with nothing chosen.
    if (!toFile && !dialog.checked(id::ToPrinter)) dialog.set(id::ToPreview, 1);
}

std::optional<std::string> chosenLayout(Form dialog) {
    if (platform::trimmed(dialog.text(id::FileName)).empty() && !ChooseLayoutFile(dialog)) return std::nullopt;
    // Read again, because the file chooser may just have filled the field.
    const std::string layout(platform::trimmed(dialog.text(id::FileName)));
    if (platform::isBareFileName(platform::pathFromText(layout))) return layout;
    WarningBox(dialog, msg::LayoutNameNotBare);
    dialog.focus(id::FileName);
    return std::nullopt;
}

OutputDefaults rememberLayoutChoice(Form dialog, std::string_view layout) {
    const unsigned outputs = outputsOf(dialog);
    OutputDefaults output{};  // the display byte is not for layouts
    SaveOutputButtons(dialog, output, outputs);
    // One function serves both to test whether the record would change and to change it, so the
    // two cannot drift apart. An empty name leaves the stored layout alone, and a dialog without
    // output buttons leaves the stored output alone.
    const auto choose = [&](CompanyRecord& company) {
        if (StoredPath* slot = LayoutSlotOf(company, dialog.dialogNumber()); slot && !layout.empty())
            slot->setUnpadded(layout);
        if (outputs != 0) company.output = output;
    };
    if (storedAlready(choose) != true) showOutcome(dialog, changeSettings([&] { choose(books().company); }));
    return output;
}

// Once the editor is left, the window names the layout as it was last saved there, which may be under a new name. The
// rest of what was typed in the window stays as it was.
void editLayout(Form dialog, std::string_view layout) {
    // The handle is kept rather than the form, since the dialog can be closed while the editor
    // runs. IsWindow is asked before the handle is used.
    const HWND window = dialog;
    RunProgramThen(msg::LayoutEditorProgram.text, {pathOf(layout)}, [window](const std::string& saved) {
        // The "x" is a mere placeholder, whose parent is the letter folder. A layout saved
        // elsewhere is not taken over, as the field holds a bare name that is looked up in that
        // folder.
        const bool inLetters = !saved.empty() && parentFolder(saved) == parentFolder(pathOf("x"));
        if (inLetters && IsWindow(window) && Form(window).has(id::FileName))
            Form(window).set(id::FileName, textFromPath(fileName(saved)));
    });
}

int layoutCommand(const Event& event, Msg deleteCaption) {
    switch (event.id()) {
        case id::BrowseLayouts: ChooseLayoutFile(event.dialog); break;
        // Given the folder, the editor starts an empty page and offers to save it there.
        case id::New: editLayout(event.dialog, ""); break;
        case id::Edit:
            if (const auto layout = chosenLayout(event.dialog)) editLayout(event.dialog, *layout);
            break;
        case id::Delete: return deleteLayout(event.dialog, deleteCaption);
        default:
            if (isCancel(event.id())) ENDENTRY(event);
    }
    return 1;
}

}  // namespace app::letters
