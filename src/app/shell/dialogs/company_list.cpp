// The list of the other companies, from which one is opened or deleted, and to which one is added.
#include "app/res/ids/company.h"
#include "app/res/texts/books_in_use.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/log_on.h"
#include "app/shell/dialogs/text_list.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/programs.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr int kAskUser = id::Post;  // posted at opening, so that the questions stand over the list

struct CompanyList {
    std::vector<std::string> folders;
    std::string added;
};

void refill(Form dialog) {
    dialog.state<CompanyList>().folders = FillCompanyList(dialog, MissingCompanies::Listed);
}

int OPENCOMPANY_INIT(const Event& event) {
    refill(event.dialog);
    event.dialog.postCommand(kAskUser);
    return 1;
}

// Open Company stays on an empty list, since that is where a company is added: closed, it would leave no way to add
// the first other company.
void askUser(Form dialog) {
    if (dialog.state<CompanyList>().folders.empty()) {
        showBox(dialog, msg::NoOtherCompanies.text);
        if (dialog.dialogNumber() == dlg::DeleteCompany) return dialog.cancel();
    }
    if (!confirmUser(dialog)) dialog.cancel();
}

void open(Form dialog, const std::string& folder) {
    if (!fileExists(setupFileOf(folder))) {
        showBox(dialog, msg::CannotOpenMissing.text, msg::OpenCompanyCaption, MB_ICONSTOP);
        return dialog.cancel();
    }
    // The user logs on to the chosen company as to any other: its users and their rights are its own, and rights
    // brought from another company would let anyone in whom it does not know, or further than it allows.
    Books chosen;
    const auto user = chosen.open(folder) ? logOnTo(chosen, dialog, Greeting::None) : std::nullopt;
    if (user && changeCompany(folder, *user)) return dialog.accept();

    if (chosen.heldElsewhere() || books().heldElsewhere()) return WarningBox(dialog, msg::BooksHeldElsewhere);
    const auto missing = firstMissingFile(chosen.files);
    WarningBox(dialog, msg::CouldNotInitialise, missing ? dataFileName(*missing) : "");
}

bool isDeletionConfirmed(Form dialog, const std::string& folder) {
    const auto ask = [dialog](std::string_view question) {
        return showBox(dialog, question, msg::DeleteCompanyCaption, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) == IDYES;
    };
    if (!fileExists(setupFileOf(folder))) return ask(msg::RemoveMissingQuestion.text) && ask(msg::SureToDelete.text);

    Books chosen;
    chosen.setFolder(folder);
    if (!chosen.loadCompany()) return showOutcome(dialog, readFailure(chosen, DataFile::Setup));
    const std::string name = chosen.company.name.str();
    return confirmCompanyPassword(chosen, dialog) && ask(formatted(msg::DeleteQuestion, name.c_str(), name.c_str())) &&
           ask(msg::SureToDelete.text);
}

void remove(Form dialog, const std::string& folder) {
    if (isSameFolder(folder, programFolder())) {
        showBox(dialog, msg::NotFromProgramFolder.text, msg::DeleteCompanyCaption, MB_ICONSTOP);
    } else if (isDeletionConfirmed(dialog, folder)) {
        const Outcome deleted = DeleteCompany(folder);
        if (!showOutcome(dialog, deleted)) return dialog.accept();
        // The company has gone; a desktop entry left behind only opens a company that the list no longer has.
        (void)removeDesktopEntry(fullPath(folder));
        const std::string said =
            deleted.detail.empty()
                ? std::string(msg::CompanyDeleted.text)
                : formatted(msg::CompanyDeletedLeaving, textFromPath(folder).c_str()) + "\n\n" + deleted.detail;
        showBox(dialog, said, msg::DeleteCompanyCaption, MB_ICONEXCLAMATION);
    }
    dialog.accept();
}

void choose(Form dialog) {
    const auto row = TextList(dialog).current();
    if (!row) return dialog.cancel();
    const std::string folder = dialog.state<CompanyList>().folders[*row];
    dialog.dialogNumber() == dlg::OpenCompany ? open(dialog, folder) : remove(dialog, folder);
}

// The chooser wants a file: any name inside the company's folder, or one of its data files, will do.
void add(Form dialog) {
    OPENFILENAME request{.owner = dialog,
                         .title = msg::AddCompanyCaption.text,
                         .filter = msg::AllFilesFilter.text,
                         .file = "MR",
                         .initialFolder = books().folder(),
                         .mustExist = false};
    if (!GetOpenFileName(request)) return;
    std::string folder = parentFolder(request.file);
    if (IsCompanySubfolder(fileName(folder)) && !fileExists(setupFileOf(folder))) folder = parentFolder(folder);

    if (const Outcome added = addCompany(folder); !added) {
        showBox(dialog, added.message.text, msg::AddCompanyCaption, MB_ICONSTOP);
        return;
    }
    refill(dialog);
    dialog.state<CompanyList>().added = fullPath(folder);
    openDialog(Module::Main, dlg::AddCompany, dialog);
    showBox(dialog, msg::CompanyAdded.text, msg::AddCompanyCaption);
}

void TidyCompanyRegister(HWND window, int /*command*/) {
    if (AskYesNoById(window, msg::TidyQuestion) && !CompanyRegister().tidy()) {
        WarningBox(window, msg::CannotWriteRegister);
    }
}

int OPENCOMPANY_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() == kAskUser) askUser(dialog);
    if (event.id() == id::Ok || isDoubleClick(event, id::List)) choose(dialog);
    if (event.id() == id::AddCompany) add(dialog);
    if (event.id() == id::TidyCompanies) {
        TidyCompanyRegister(dialog, cmd::TidyRegister);
        refill(dialog);
    }
    return 0;
}

int ADDCOMPANY_INIT(const Event& event) {
    const std::string& added = event.dialog.owner().state<CompanyList>().added;
    event.dialog.set(id::MenuGroup, msg::DefaultMenuGroup.text);
    for (const ListedCompany& company : otherCompanies(books().folder())) {
        if (company.folder == added) event.dialog.set(id::MenuTitle, company.name.value_or(""));
    }
    return 1;
}

int ADDCOMPANY_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() == id::Ok) {
        addDesktopEntry(
            {dialog.text(id::MenuGroup), dialog.text(id::MenuTitle), dialog.owner().state<CompanyList>().added});
        dialog.accept();
    }
    return 0;
}

const Handlers kHandlers{
    {Fn::OPENCOMPANY_INIT, OPENCOMPANY_INIT},
    {Fn::OPENCOMPANY_COMMAND, OPENCOMPANY_COMMAND},
    {Fn::ADDCOMPANY_INIT, ADDCOMPANY_INIT},
    {Fn::ADDCOMPANY_COMMAND, ADDCOMPANY_COMMAND},
};
const CommandHandler kTidy{cmd::TidyRegister, TidyCompanyRegister};

}  // namespace
}  // namespace app
