// Company Preferences, Update Defaults, and the defaults for new customers and suppliers.
#include "app/res/ids/company.h"
#include "app/res/ids/ledgers.h"
#include "app/res/texts/company.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/company_form.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/late_meter.h"
#include "app/shell/dialogs/log_on.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/company_name.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/statement_texts.h"
#include "app/shell/rules/vat_mark.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "dentry/fields.h"
#include "kit/utils/money.h"
#include "platform/base/settings.h"
#include "platform/controls/edit.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

constexpr double kMostDiscount = 99.99;
// The order matters: the texts belong to consecutive controls from id::FirstValue on, both when
// DEF_INIT shows them and when saveStatementOptions stores them.
constexpr StatementText kStatementTexts[] = {kInvoiceText, kCreditText, kDiscountText, kPaymentText};

// Only a supervisor gets the company's password in the field; for anyone else the field stays
// unfilled, hidden and disabled.
int COMPANYSETUP_INIT(const Event& event) {
    const Form dialog = event.dialog;
    startDraft(dialog);
    showDetails(dialog, books().company);
    if (IsSupervisor()) {
        dialog.set(id::Password, plainPassword(books().company.password));
    } else {
        dialog.show(id::PasswordLabel, false);
        dialog.show(id::Password, false);
        dialog.enable(id::Password, false);
    }
    return 1;
}

// Only what the two dialogs edit is taken, so that whatever else was stored meanwhile stays.
void adoptDraft(Form dialog) {
    const CompanyDraft& draft = dialog.state<CompanyDraft>();
    CompanyRecord& company = books().company;
    // The details come straight from the fields on the screen, everything below from the draft.
    readDetails(dialog, company);
    company.addressLabels = draft.company.addressLabels;
    company.customerDefaults.analysisLabels = draft.company.customerDefaults.analysisLabels;
    company.supplierDefaults.analysisLabels = draft.company.supplierDefaults.analysisLabels;
    company.optionBytes = draft.company.optionBytes;
    company.cashAccounting = draft.company.cashAccounting;
    company.pageThrow = draft.company.pageThrow;
    // A named user who turns named users off must not leave their options to the supervisor.
    adoptUserOptions(draft);
    company.namedUsers = draft.company.namedUsers;
}

// The files change inside one action, so a refusal on the way returns without a commit and leaves
// them as they were. The dialog stays open on any outcome but success.
Outcome savePreferences(Form dialog) {
    const CompanyDraft& draft = dialog.state<CompanyDraft>();
    if (const Outcome saved = saveProgramSettings(draft); !saved) return saved;

    recfile::Action action(books().files);
    if (!action) return refusalOf(action);
    // Has to come before adoptDraft, which overwrites the company's present mode and with it the
    // difference tested here. The debug switch skips the preparation.
    if (draft.company.cashAccounting != books().company.cashAccounting && !debugSwitchOn()) {
        LateMeter meter(dialog);
        if (const Outcome prepared = PrepareVatModeChange(books(), meter); !prepared) return prepared;
    }
    // Kept for a refusal by carryCompanyName: the action takes back the files, but not these two
    // records in memory, which are put back by hand.
    const CompanyRecord companyBefore = books().company;
    const User userBefore = LoggedOnUser();
    const Outcome saved = changeSettings([dialog] { adoptDraft(dialog); });
    if (!saved) return saved;
    // Undone with the rest by the action, which is not committed.
    if (const Outcome carried = carryCompanyName(books(), companyBefore.name, books().company.name); !carried) {
        books().company = companyBefore;
        LoggedOnUser() = userBefore;
        return carried;
    }
    if (!action.commit()) return failed(msg::ChangeNotStored);
    return saved;
}

// Called only after a successful save. A supervisor's password is the company's, so the logged-on
// user takes over the new one, and customer and supplier windows that are already open allow
// opening balances only without cash accounting.
void followPreferences() {
    if (IsSupervisor()) LoggedOnUser().password = plainPassword(books().company.password);
    for (const int number : {dlg::CustomerRecord, dlg::SupplierRecord}) {
        if (const Form window = findDialog(number)) {
            EnableWindow(window.control(id::OpeningBalances), !books().company.cashAccounting);
        }
    }
    followSettings();
}

int COMPANYSETUP_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (closesWithoutStaying(dialog, event.id())) abandonDraft(dialog);
    if (event.id() == id::Defaults) openDialog(Module::Main, dlg::CompanyDefaults, dialog);
    if (event.id() == id::Name && event.notification() == EN_CHANGE) {
        // A company needs a name to be saved, unless the debug switch is on.
        dialog.enable(id::Save, !dialog.text(id::Name).empty() || debugSwitchOn());
    }
    if (event.id() == id::Save && showOutcome(dialog, savePreferences(dialog))) {
        followPreferences();
        dialog.accept();
    }
    return 0;
}

// Option n sits in the control id::FirstOption + n, so the controls must be numbered without gaps,
// in the order of the options.
int UPDATEDEFAULTS_INIT(const Event& event) {
    for (int option = 0; option < kUpdateOptionCount; ++option) {
        event.dialog.set(id::FirstOption + option, UpdateOptionOn(option));
    }
    return 1;
}

int UPDATEDEFAULTS_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    // Handed to changeSettings rather than run here, so the options change only as part of that
    // call, and only on OK.
    const auto takeOptions = [dialog] {
        for (int option = 0; option < kUpdateOptionCount; ++option) {
            SetUpdateOption(option, dialog.checked(id::FirstOption + option));
        }
    };
    if (closesWithoutStaying(dialog, event.id())) dialog.cancel();
    if (event.id() == id::Ok && showOutcome(dialog, changeSettings(takeOptions))) dialog.accept();
    return 0;
}

// Serves the customers' and the suppliers' defaults alike. Only the customers' dialog has
// statement options and texts, so the other is finished at once.
int DEF_INIT(const Event& event) {
    const Form dialog = event.dialog;
    if (dialog.dialogNumber() != dlg::CustomerDefaults) return 1;
    dialog.set(id::GroupOnStatements, books().company.groupStatementItems != 0);
    dialog.set(id::OutstandingOnly, books().company.outstandingItemsOnly != 0);
    int field = id::FirstValue;
    for (const StatementText& text : kStatementTexts) {
        dialog.set(field++, text.read(kSettingsSection));
    }
    return 1;
}

// The two options change only in memory here, and are stored by the storeSettings call at the end
// of saveAccountDefaults. The texts go to the settings file one by one, and the first that cannot
// be written ends the save.
Outcome saveStatementOptions(Form dialog) {
    books().company.groupStatementItems = dialog.checked(id::GroupOnStatements);
    books().company.outstandingItemsOnly = dialog.checked(id::OutstandingOnly);
    int field = id::FirstValue;
    for (const StatementText& text : kStatementTexts) {
        if (!WritePrivateProfileString(kSettingsSection, text.key, dialog.text(field++))) {
            return failed(msg::UnableToWriteFile, kSettingsFile);
        }
    }
    return done();
}

// The fields are bound to the company record in memory.
Outcome saveAccountDefaults(Form dialog) {
    dentry::SAVEDIALOG(dialog);
    if (dialog.dialogNumber() == dlg::CustomerDefaults) {
        if (const Outcome saved = saveStatementOptions(dialog); !saved) return saved;
    }
    // The limit itself passes: 99.99 leaves 0, which is not positive, while 100.00 leaves 0.01 and
    // is refused.
    if (utils::isPositive(dialog.amount(id::Discount) - kMostDiscount)) return refused(msg::DiscountOverWhole);
    return storeSettings();
}

int DEF_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) {
        // Asked before anything is closed, so a user who chooses to stay keeps the dialog and its
        // entries.
        if (staysWithUnsavedWork(dialog, event.id())) return 0;
        dialog.cancel();
        LoadCriteriaRecords();
    } else if (event.id() == id::Ok) {
        const Outcome saved = saveAccountDefaults(dialog);
        if (showOutcome(dialog, saved)) dialog.accept();
        // The refusal is recognised by its message, and the user is put back in the field that
        // caused it.
        if (saved.message == msg::DiscountOverWhole) dialog.focus(id::Discount);
    }
    return 0;
}

// Checks the field by itself, apart from the save. The difference is rounded first, so a tiny
// binary remainder does not count as an excess. An entry of 100.00 is 0.01 over: it brings the
// warning, is set to 0.00, and gives 0 instead of 1.
int CHECKDISCOUNT(const Event& event) {
    if (!utils::isPositive(utils::ROUND(event.dialog.amount(id::Discount) - kMostDiscount))) return 1;
    WarningBox(event.dialog, msg::DiscountTooLarge);
    event.dialog.set(id::Discount, 0.0);
    return 0;
}

const Handlers kHandlers{
    {Fn::COMPANYSETUP_INIT, COMPANYSETUP_INIT},
    {Fn::COMPANYSETUP_COMMAND, COMPANYSETUP_COMMAND},
    {Fn::UPDATEDEFAULTS_INIT, UPDATEDEFAULTS_INIT},
    {Fn::UPDATEDEFAULTS_COMMAND, UPDATEDEFAULTS_COMMAND},
    {Fn::DEF_INIT, DEF_INIT},
    {Fn::DEF_COMMAND, DEF_COMMAND},
    {Fn::CHECKDISCOUNT, CHECKDISCOUNT},
};

}  // namespace
}  // namespace app
