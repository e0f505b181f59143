/*
 * Keeps a draft of the company, the user's options and the program settings while a dialog edits
 * them, and carries it to and from the screen. startDraft fills the draft in the outer dialog's
 * state and has to run before the Defaults dialog opens, which reaches that draft through its
 * owner. On OK, Defaults writes its fields back to the draft; the outer dialog then applies it
 * through the functions at the end, or drops it with abandonDraft. Colours are the exception: they
 * change in the frame at once, so both dialogs remember what was in force when they opened.
 */
#include "app/shell/dialogs/company_form.h"

#include "app/res/ids/company.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/programs.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/vat_mark.h"
#include "dentry/fields.h"
#include "dentry/services.h"
#include "dentry/widgets/colours.h"
#include "platform/base/settings.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

struct SettingField {
    int field;
    ProgramSetting setting;
};

// The position in this table is also the index into the draft's programSettings: F11Program is at
// 1, so its text is programSettings[1]. A new row needs a higher kProgramSettingCount as well.
constexpr SettingField kSettingFields[CompanyDraft::kProgramSettingCount] = {
    {id::Editor, kEditorSetting},   {id::F11Program, kF11Setting},    {id::F12Program, kF12Setting},
    {id::ModemPort, kModemSetting}, {id::DialType, kDialTypeSetting}, {id::DialDelay, kDialDelaySetting},
};

// Kept apart from the draft's ownColoursAtOpening, because Defaults can be opened more than once.
// If the first visit changes the colours and ends in OK, cancelling the second returns to those,
// while abandoning the outer dialog returns to the colours before both.
struct ColoursAtOpening {
    bool own = true;
};

// Leaves the frame alone when the colours are already as asked.
void useOwnColours(bool on) {
    if (dentry::KESTCOLORSON(frame()) != on) dentry::SETKESTCOLORS(on, frame());
}

// Calls visit(field, label) for each of the address and analysis labels.
template <class Visitor>
void forEachLabel(CompanyRecord& company, Visitor visit) {
    // Fields are counted up from the first of each group, so their ids must be consecutive and in
    // the order of the labels: the third address label goes to FirstAddressLabelText + 2. The
    // labels are passed by reference, so a visitor can fill them too.
    const auto run = [&visit](int field, auto& labels) {
        for (Label& label : labels) visit(field++, label);
    };
    run(id::FirstAddressLabelText, company.addressLabels);
    run(id::FirstCustomerLabel, company.customerDefaults.analysisLabels);
    run(id::FirstSupplierLabel, company.supplierDefaults.analysisLabels);
}

// Colours can be chosen only while the 3D look is off.
void enableColourChoice(Form dialog) {
    for (const int control : {id::DesktopColours, id::SetColour}) dialog.enable(control, !dialog.checked(id::Look3D));
}

int COMPANYDEFAULTS_INIT(const Event& event) {
    const Form dialog = event.dialog;
    CompanyDraft& draft = dialog.owner().state<CompanyDraft>();
    const ScreenOptions& screen = draft.userSettings.screenOptions;
    dialog.state<ColoursAtOpening>().own = dentry::KESTCOLORSON(frame());

    // The box says the opposite of the frame's state: ticked means that the program's own colours
    // are off.
    dialog.set(id::DesktopColours, !dentry::KESTCOLORSON(frame()));
    dialog.set(id::CashAccounting, draft.company.cashAccounting != 0);
    dialog.set(id::PageThrow, draft.company.pageThrow != 0);
    dialog.set(id::NamedUsers, draft.company.namedUsers != 0);
    dialog.set(id::GroupTransactions, draft.userSettings.groupBankItems != 0);
    dialog.set(id::Look3D, screen.look3d != 0);
    dialog.set(id::ToolbarHelp, screen.toolbarCards != 0);
    dialog.set(id::FieldHelp, screen.controlCards != 0);
    // Reads the Look3D box, so it has to follow the line that sets it.
    enableColourChoice(dialog);

    for (int i = 0; i < CompanyDraft::kProgramSettingCount; ++i) {
        dialog.set(kSettingFields[i].field, draft.programSettings[i]);
    }
    forEachLabel(draft.company, [dialog](int field, const Label& label) { dialog.set(field, label.str()); });
    return 1;
}

void keepDefaults(Form dialog) {
    CompanyDraft& draft = dialog.owner().state<CompanyDraft>();
    ScreenOptions& screen = draft.userSettings.screenOptions;

    draft.company.optionBytes[0] = draft.company.optionBytes[1] = 0;
    draft.company.cashAccounting = dialog.checked(id::CashAccounting);
    draft.company.pageThrow = dialog.checked(id::PageThrow);
    draft.company.namedUsers = dialog.checked(id::NamedUsers);
    draft.userSettings.groupBankItems = dialog.checked(id::GroupTransactions);
    screen.look3d = dialog.checked(id::Look3D);
    screen.toolbarCards = dialog.checked(id::ToolbarHelp);
    screen.controlCards = dialog.checked(id::FieldHelp);

    for (int i = 0; i < CompanyDraft::kProgramSettingCount; ++i) {
        draft.programSettings[i] = dialog.text(kSettingFields[i].field);
    }
    forEachLabel(draft.company, [dialog](int field, Label& label) { label.setUnpadded(dialog.text(field)); });
    // Passes the changed labels on to the outer dialog, which is still open and would otherwise go
    // on showing the old ones.
    setAddressLabels(dialog.owner(), draft.company);

    useOwnColours(!dialog.checked(id::DesktopColours));
    if (screen.look3d) {
        WritePrivateProfileString(kSettingsSection, "RGB", kLook3DGrey);
        WritePrivateProfileString(kSettingsSection, "Color", "1");
    }
}

void checkVatMode(Form dialog) {
    const bool wanted = dialog.checked(id::CashAccounting);
    // Compared with the books and not with the draft, so only a departure from the saved mode is
    // checked. If the books have cash accounting off, ticking the box runs the check and unticking
    // it again does not.
    const bool isChange = wanted != (books().company.cashAccounting != 0);
    if (!isChange || dialog.dialogNumber() == dlg::NewCompanyDefaults || debugSwitchOn()) return;

    const WaitCursor hourglass;
    const Outcome allowed = checkVatModeChange(books());
    if (allowed) return;
    showBox(dialog, allowed.message.text, msg::VatModeCaption, MB_ICONSTOP);
    // Since a change was wanted, the opposite of it is the mode that the books have.
    dialog.set(id::CashAccounting, !wanted);
}

int COMPANYDEFAULTS_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    switch (event.id()) {
        // Takes effect in the frame straight away, before OK, which is why Cancel has to undo it.
        case id::DesktopColours: useOwnColours(!dialog.checked(id::DesktopColours)); break;
        case id::SetColour:
            // Once a colour has been picked, the program's own colours apply, so the desktop box
            // is cleared.
            if (dentry::SETCOLOR(dialog, true)) dialog.set(id::DesktopColours, false);
            break;
        case id::Look3D: enableColourChoice(dialog); break;
        case id::CashAccounting: checkVatMode(dialog); break;
        case id::Ok:
            keepDefaults(dialog);
            // What was chosen is the owner's unsaved work until the owner saves.
            dentry::markModified(dialog.owner(), id::Name);
            dialog.accept();
            break;
        case id::Cancel:
            // Cancel can be called off here over unsaved work. CloseAll enters below this question
            // and closes in any case.
            if (staysWithUnsavedWork(dialog, event.id())) break;
            [[fallthrough]];
        case id::CloseAll:
            useOwnColours(dialog.state<ColoursAtOpening>().own);
            dialog.cancel();
            break;
    }
    return 0;
}

const Handlers kHandlers{
    {Fn::COMPANYDEFAULTS_INIT, COMPANYDEFAULTS_INIT},
    {Fn::COMPANYDEFAULTS_COMMAND, COMPANYDEFAULTS_COMMAND},
};

}  // namespace

void startDraft(Form dialog) {
    CompanyDraft& draft = dialog.state<CompanyDraft>();
    draft.company = books().company;
    // A user without settings of their own starts from the supervisor's. These come from the
    // draft's company, so the company must be copied first.
    draft.userSettings = hasOwnSettings() ? LoggedOnUser().settings : supervisorOf(draft.company).settings;
    for (int i = 0; i < CompanyDraft::kProgramSettingCount; ++i) {
        draft.programSettings[i] = kSettingFields[i].setting.value();
    }
    draft.ownColoursAtOpening = dentry::KESTCOLORSON(frame());
    setAddressLabels(dialog, draft.company);
}

void showDetails(Form dialog, const CompanyRecord& company) {
    dialog.set(id::Name, company.name.str());
    // The company's address decides how many lines there are, and id::Address must have a field
    // for each of them.
    for (std::size_t line = 0; line < company.address.size(); ++line) {
        dialog.set(id::Address[line], company.address[line].str());
    }
}

void readDetails(Form dialog, CompanyRecord& company) {
    company.name = dialog.text(id::Name);
    for (std::size_t line = 0; line < company.address.size(); ++line) {
        company.address[line] = dialog.text(id::Address[line]);
    }
    // A visible field counts even when it is empty: the password is then replaced by what
    // storedPassword makes of an empty text.
    if (IsWindowVisible(dialog.control(id::Password))) company.password = storedPassword(dialog.text(id::Password));
}

// Handles only the four options that belong to the user. The company's own flags, such as cash
// accounting, stay in the draft's company record for the caller to save.
void adoptUserOptions(const CompanyDraft& draft) {
    const ScreenOptions& screen = draft.userSettings.screenOptions;
    SetUserDefault(UserOption::GroupTransactions, draft.userSettings.groupBankItems != 0);
    Set3DSetting(screen.look3d != 0);
    SetQuickCardSetting(QuickCard::Toolbar, screen.toolbarCards != 0);
    SetQuickCardSetting(QuickCard::Controls, screen.controlCards != 0);
}

Outcome saveProgramSettings(const CompanyDraft& draft) {
    // The colour switch is taken from the frame, where it has already been changed, because the
    // draft holds only its state at opening.
    bool written = WritePrivateProfileString(kSettingsSection, "Color", dentry::KESTCOLORSON(frame()) ? "1" : "0");
    for (int i = 0; i < CompanyDraft::kProgramSettingCount; ++i) {
        // The call stands to the right of &=, so it is made even after an earlier failure. If the
        // second setting cannot be written, the other four are still tried, and the result is a
        // failure all the same.
        written &= WritePrivateProfileString(kSettingsSection, kSettingFields[i].setting.key, draft.programSettings[i]);
    }
    return written ? done() : failed(msg::UnableToWriteFile, kSettingsFile);
}

void abandonDraft(Form dialog) {
    // Reads the draft from the dialog's state, so it comes before the dialog is closed.
    useOwnColours(dialog.state<CompanyDraft>().ownColoursAtOpening);
    dialog.cancel();
}

}  // namespace app
