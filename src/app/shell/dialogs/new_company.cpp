// New Company: its details, the confirmation, and the creation with its status line.
#include "app/res/ids/company.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/company_form.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/log_on.h"
#include "app/shell/rules/companies.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/controls/edit.h"
#include "platform/desktop/programs.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Longest menu title that is proposed from the company's name, in characters; a title typed by
// hand is not cut to it.
constexpr std::size_t kMenuTitleLength = 20;

// Shows each stage of the creation in the status dialog. The creation runs inside a message
// handler, so no paint message is dispatched meanwhile; UpdateWindow paints the new text at once,
// and without it the line would stand still until the end.
class StatusLine : public Progress {
public:
    explicit StatusLine(Form dialog) : dialog_(dialog) {}

    void stage(std::string_view title) override {
        dialog_.setCaption(id::Status, title);
        UpdateWindow(dialog_);
    }

private:
    Form dialog_;
};

// Read afresh from the set-up dialog at each step, so the check, the creation, the change of
// company and the menu entry all work from the same field.
std::string folderIn(Form setup) {
    return pathFromText(trimmed(setup.text(id::Folder)));
}

// Save starts disabled, and NEWCOMPANYSETUP_COMMAND enables it once there is a name and an
// absolute folder. The year is shown in full, although the record holds only its distance from
// kBaseYear.
int NEWCOMPANYSETUP_INIT(const Event& event) {
    const Form dialog = event.dialog;
    startDraft(dialog);
    dialog.state<CompanyDraft>().company.cashAccounting = false;
    dialog.set(id::MenuGroup, msg::DefaultMenuGroup.text);
    dialog.set(id::Year, std::to_string(CompanyRecord::kBaseYear + books().company.startYear));
    dialog.set(id::Folder, textFromPath(proposedCompanyFolder(books().folder())));
    dialog.enable(id::Save, false);
    return 1;
}

// Checks first and fills the draft afterwards, so a refused folder or year leaves the draft as it
// was. The year must pass its range before it is narrowed to a byte: a year three above kBaseYear
// is stored as 3.
Outcome completeDraft(Form dialog) {
    if (const Outcome usable = checkNewCompanyFolder(folderIn(dialog)); !usable) return usable;
    const auto year = leadingInteger(dialog.text(id::Year));
    if (year < kEarliestStartYear || year > kLatestStartYear) return refused(msg::YearOutOfRange);

    CompanyDraft& draft = dialog.state<CompanyDraft>();
    readDetails(dialog, draft.company);
    draft.company.firstMonth = static_cast<Byte>(dialog.number(id::Month));
    draft.company.startYear = static_cast<Byte>(year - CompanyRecord::kBaseYear);
    draft.company.screenOptions = draft.userSettings.screenOptions;
    draft.company.groupBankItems = draft.userSettings.groupBankItems;
    return done();
}

// The refusal's message decides where the focus goes: to the year for YearOutOfRange, otherwise to
// the folder, the only other thing that completeDraft checks.
void create(Form dialog) {
    const Outcome complete = completeDraft(dialog);
    if (!showOutcome(dialog, complete)) {
        dialog.focus(complete.message == msg::YearOutOfRange ? id::Year : id::Folder);
    } else if (openDialog(Module::Main, dlg::NewCompanyContinue, dialog) == DialogResult::Accepted) {
        dialog.accept();
        // Posted rather than sent, so the frame gets it only after this handler has returned.
        PostMessage(frame(), kFocusWanted, toParam(frame()));
    }
}

int NEWCOMPANYSETUP_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    const std::string name = dialog.text(id::Name);
    if (closesWithoutStaying(dialog, event.id())) abandonDraft(dialog);
    if (event.id() == id::Defaults) openDialog(Module::Main, dlg::NewCompanyDefaults, dialog);
    if (event.id() == id::Save) create(dialog);
    // Either field can make the form complete or incomplete, so a change in one tests both again.
    if ((event.id() == id::Name || event.id() == id::Folder) && event.notification() == EN_CHANGE) {
        dialog.enable(id::Save, !name.empty() && isAbsolutePath(folderIn(dialog)));
    }
    // On leaving the name, an empty title gets its first 20 characters: a name of 26 loses the
    // last 6, a shorter one is taken whole. A title that is already there stays.
    if (event.id() == id::Name && event.notification() == EN_KILLFOCUS && dialog.text(id::MenuTitle).empty()) {
        dialog.set(id::MenuTitle, name.substr(0, kMenuTitleLength));
    }
    return 0;
}

// The dialog does not take the focus back when another program is brought to the front: the menu entry is written
// as a file, so no other program is woken that would take it, and a window that steals the focus from whatever the
// user turned to would only be in the way.
int NEWCOMPANYCONTINUE_INIT(const Event& event) {
    event.dialog.set(id::Status, event.dialog.owner().text(id::Folder));
    return 1;
}

// The creation has to be accepted before changeCompany is tried, and success is reported only when
// both have worked. The new company is entered as the supervisor that its draft describes.
int NEWCOMPANYCONTINUE_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    if (event.id() != id::Ok) return 0;

    const Form setup = dialog.owner();
    const bool created = openDialog(Module::Main, dlg::NewCompanyStatus, dialog) == DialogResult::Accepted;
    if (created && changeCompany(folderIn(setup), supervisorOf(setup.state<CompanyDraft>().company))) {
        // Taken from the books after the change, so the message names the company that is now
        // open.
        const std::string name = books().company.name.str();
        showBox(dialog, formatted(msg::InstallationComplete, name.c_str()), msg::NewCompanyCaption);
        dialog.accept();
    } else {
        WarningBox(dialog, msg::InstallationUnsuccessful);
        dialog.cancel();
    }
    return 0;
}

// The creation runs while this dialog is up, on a command that it posts to itself.
int NEWCOMPANYSTATUS_PROC(const Event& event) {
    const Form dialog = event.dialog;
    if (event.message == WM_INITDIALOG) {
        dialog.postCommand(id::Post);
        return 1;
    }
    if (event.id() != id::Post) return 0;

    const WaitCursor hourglass;
    // Two owners up: this dialog belongs to the confirmation, and that one to the set-up dialog,
    // which holds the draft and the folder. Both must stay open while the creation runs.
    const Form setup = dialog.owner().owner();
    const CompanyDraft& draft = setup.state<CompanyDraft>();
    StatusLine status(dialog);
    // A failure ends here, before the program settings and the menu entry are touched.
    if (const Outcome created = createCompany(folderIn(setup), draft.company, books().folder(), status); !created) {
        showBox(dialog, created.message.text, msg::NewCompanyCaption, MB_ICONSTOP);
        dialog.cancel();
        return 0;
    }
    // A failure to save these settings is shown but does not stop the rest, since the company
    // exists by now.
    showOutcome(dialog, saveProgramSettings(draft));
    status.stage(msg::SettingMenuEntry.text);
    const std::string title = setup.text(id::MenuTitle);
    addDesktopEntry(
        {setup.text(id::MenuGroup), title.empty() ? setup.text(id::Name) : title, fullPath(folderIn(setup))});
    dialog.accept();
    return 0;
}

const Handlers kHandlers{
    {Fn::NEWCOMPANYSETUP_INIT, NEWCOMPANYSETUP_INIT},
    {Fn::NEWCOMPANYSETUP_COMMAND, NEWCOMPANYSETUP_COMMAND},
    {Fn::NEWCOMPANYCONTINUE_INIT, NEWCOMPANYCONTINUE_INIT},
    {Fn::NEWCOMPANYCONTINUE_COMMAND, NEWCOMPANYCONTINUE_COMMAND},
    {Fn::NEWCOMPANYSTATUS_PROC, NEWCOMPANYSTATUS_PROC},
};

}  // namespace
}  // namespace app
