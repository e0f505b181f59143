/*
 * Looks up each menu command in one table and decides from its row whether the user may run it and
 * what it opens. DispatchMenuCommand makes the full check when a command arrives, then posts a
 * request for the dialog or calls a handler. ApplyMenuRights uses the same table beforehand to
 * enable or grey menu items and toolbar buttons, but only by what isPermitted tests. An enabled
 * item can therefore still be refused because windows are open or the password is not confirmed.
 * The greying is a snapshot of the user's rights and the company's named-users flag, so it has to
 * be applied again when either changes.
 */
#include "app/shell/dialogs/commands.h"

#include <algorithm>

#include "app/res/texts/frame.h"
#include "app/res/texts/users.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/log_on.h"
#include "app/shell/rules/rights.h"
#include "dentry/frame.h"
#include "platform/window/menu.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Bits to be combined: New Company has kAlone | kPassword, which is 3. isPermitted judges the last
// two, which depend on the company and the user; DispatchMenuCommand judges the first two at the
// moment of use.
enum Condition : unsigned {
    kAlone = 1,          // no other window may be open
    kPassword = 2,       // the user must give the password again
    kNamedUsers = 4,     // only while named users are on
    kNamedUserOnly = 8,  // not for the supervisor, whose password is the company's
};

// A row without a dialog runs the command's handler, if a feature has handed one in.
struct MenuCommandRow {
    int command;
    // A dialog number of 0 stands for no dialog, and is what DispatchMenuCommand tests.
    DialogPlace target = {};
    // Left empty, the command is open to every user, subject to its conditions.
    std::optional<Right> right = {};
    unsigned conditions = 0;
};

// Commands may share a right: customer refunds, returns, write-offs and contra entries all hang on
// the one customer screen of the features menu, so they are granted or refused together. Lookups
// take the first match, so a command listed twice would follow its earlier row.
std::vector<MenuCommandRow> commandRows() {
    using R = RightsModule;
    using M = Module;
    const auto file = [](const char* screen) { return screenRight(R::FileMenu, screen); };
    const auto features = [](const char* screen) { return screenRight(R::FeaturesMenu, screen); };
    const auto defaults = [](const char* screen) { return screenRight(R::DefaultsMenu, screen); };
    const auto data = [](const char* screen) { return screenRight(R::DataMenu, screen); };
    const auto periodEnd = [](const char* screen) { return screenRight(R::PeriodEndMenu, screen); };
    return {
        {cmd::OpenCompany, {M::Main, dlg::OpenCompany}, file(msg::OpenCompanyScreen.text), kAlone},
        {cmd::NewCompany, {M::Main, dlg::NewCompany}, file(msg::NewCompanyScreen.text), kAlone | kPassword},
        {cmd::DeleteCompany, {M::Main, dlg::DeleteCompany}, file(msg::DeleteCompanyScreen.text), kAlone},
        {cmd::TidyRegister, {}, file(msg::OpenCompanyScreen.text)},
        {cmd::PrinterSetup, {M::Main, dlg::PrinterSetup}, file(msg::PrinterSetupScreen.text)},
        {cmd::Exit},

        {cmd::Customers, {M::Sal, dlg::Customers}, Right{R::Customers}},
        {cmd::Suppliers, {M::Pur, dlg::Suppliers}, Right{R::Suppliers}},
        {cmd::Nominal, {M::Nom, dlg::Nominal}, Right{R::Nominal}},
        {cmd::Bank, {M::Bank, dlg::Bank}, Right{R::Bank}},
        {cmd::Cash, {M::Cash, dlg::Cash}, Right{R::Cash}},
        {cmd::Financials, {M::Fin, dlg::Financials}, Right{R::Financials}},
        {cmd::Reports, {M::Main, dlg::Reports}, Right{R::Reports}},

        {cmd::CustomerRefunds, {M::Sal, dlg::CustomerRefunds}, features(msg::CustomerScreen.text)},
        {cmd::CustomerReturns, {M::Sal, dlg::CustomerReturns}, features(msg::CustomerScreen.text)},
        {cmd::CustomerWriteOffItems, {M::Sal, dlg::CustomerWriteOffItems}, features(msg::CustomerScreen.text)},
        {cmd::CustomerWriteOffAccount, {M::Sal, dlg::CustomerWriteOffAccount}, features(msg::CustomerScreen.text)},
        {cmd::ContraEntries, {M::Sal, dlg::ContraEntries}, features(msg::CustomerScreen.text)},
        {cmd::SupplierRefunds, {M::Pur, dlg::SupplierRefunds}, features(msg::SupplierScreen.text)},
        {cmd::SupplierReturns, {M::Pur, dlg::SupplierReturns}, features(msg::SupplierScreen.text)},
        {cmd::SupplierWriteOffItems, {M::Pur, dlg::SupplierWriteOffItems}, features(msg::SupplierScreen.text)},
        {cmd::SupplierWriteOffAccount, {M::Pur, dlg::SupplierWriteOffAccount}, features(msg::SupplierScreen.text)},
        {cmd::LogOff, {}, features(msg::LogOffScreen.text), kAlone | kNamedUsers},

        {cmd::CompanyPreferences,
         {M::Main, dlg::CompanyPreferences},
         defaults(msg::CompanyPreferenceScreen.text),
         kPassword},
        {cmd::FinancialYear, {M::Main, dlg::FinancialYear}, defaults(msg::FinancialYearScreen.text)},
        {cmd::CustomerDefaults, {M::Sal, dlg::CustomerDefaults}, defaults(msg::CustomerDefaultsScreen.text)},
        {cmd::SupplierDefaults, {M::Pur, dlg::SupplierDefaults}, defaults(msg::SupplierDefaultsScreen.text)},
        {cmd::TaxCodes, {M::Main, dlg::TaxCodes}, defaults(msg::TaxCodesScreen.text)},
        {cmd::Currencies, {M::Bank, dlg::Currencies}, defaults(msg::CurrencyScreen.text)},
        {cmd::Departments, {M::Main, dlg::Departments}, defaults(msg::DepartmentsScreen.text)},
        {cmd::ControlAccounts, {M::Nom, dlg::ControlAccounts}, defaults(msg::ControlAccountsScreen.text), kAlone},
        {cmd::AccessRights,
         {M::Main, dlg::AccessRights},
         defaults(msg::AccessRightsScreen.text),
         kAlone | kPassword | kNamedUsers},
        {cmd::ChangePassword,
         {M::Main, dlg::ChangePassword},
         defaults(msg::ChangePasswordScreen.text),
         kPassword | kNamedUserOnly},
        {cmd::UpdateDefaults, {M::Main, dlg::UpdateDefaults}, defaults(msg::UpdatesScreen.text)},
        {cmd::ReportDefaults, {M::Main, dlg::ReportDefaults}, defaults(msg::ReportDefaultsScreen.text)},
        {cmd::WallpaperDefaults, {M::Main, dlg::WallpaperDefaults}, defaults(msg::WallpaperDefaultsScreen.text)},

        {cmd::Backup, {}, data(msg::BackupScreen.text)},
        {cmd::Restore, {}, data(msg::RestoreScreen.text), kAlone},
        {cmd::Import, {M::Main, dlg::Import}, data(msg::ImportScreen.text), kAlone},
        {cmd::DataMedic, {M::Doc, dlg::DataMedic}, data(msg::DataMedicScreen.text), kAlone},

        {cmd::MonthEnd, {M::Main, dlg::MonthEnd}, periodEnd(msg::MonthEndScreen.text), kAlone},
        {cmd::YearEnd, {M::Main, dlg::YearEnd}, periodEnd(msg::YearEndScreen.text), kAlone},
        {cmd::Consolidation, {M::Main, dlg::Consolidation}, periodEnd(msg::ConsolidationScreen.text), kAlone},

        {cmd::HelpIndex},
        {cmd::HelpSearch},
        {cmd::HelpOnHelp},
        {cmd::About, {M::Main, dlg::About}},
        {cmd::Calculator},

        {cmd::Products, {M::Stk, dlg::Products}},
        {cmd::ProductDefaults, {M::Stk, dlg::ProductDefaults}},
        {cmd::ProductCategories, {M::Stk, dlg::ProductCategories}},
        {cmd::Invoices, {M::Inv, dlg::Invoices}},
        {cmd::InvoiceDefaults, {M::Inv, dlg::InvoiceDefaults}},
        {cmd::OrderDefaults, {M::Inv, dlg::OrderDefaults}},
        {cmd::SalesOrders, {M::Sop, dlg::SalesOrders}},
        {cmd::PurchaseOrders, {M::Pop, dlg::PurchaseOrders}},
    };
}

// Built once, on first use, and not changed afterwards, so the row pointers that rowOf gives out
// stay valid.
const std::vector<MenuCommandRow>& commandTable() {
    static const std::vector<MenuCommandRow> kTable = [] {
        std::vector<MenuCommandRow> rows = commandRows();
        // Reserved commands get a bare row: no dialog, right or condition. That makes them known
        // and permitted, so they run a handler if there is one; without the row they would be
        // refused as not available.
        for (const int command : cmd::Reserved) rows.push_back({command});
        return rows;
    }();
    return kTable;
}

const MenuCommandRow* rowOf(int command) {
    const auto& table = commandTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.command == command; });
    return found == table.end() ? nullptr : &*found;
}

// Conditions come before the right, and each can refuse alone. Change Password carries kPassword |
// kNamedUserOnly, so the supervisor is refused whatever rights are held, while another user goes
// on to the test of the right.
bool isPermitted(const MenuCommandRow& row) {
    if ((row.conditions & kNamedUsers) && !books().company.namedUsers) return false;
    if ((row.conditions & kNamedUserOnly) && LoggedOnUser().isSupervisor()) return false;
    return !row.right || hasRight(LoggedOnUser().rights, *row.right);
}

// A pop-up within a pop-up is greyed when nothing in it is permitted. Tells whether anything is.
bool enableItems(HMENU menu) {
    bool anyEnabled = false;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const HMENU popup = GetSubMenu(menu, position);
        const int command = GetMenuItemID(menu, position);
        const MenuCommandRow* row = rowOf(command);
        // Separators and commands without a row keep the state they have, and do not count as
        // something permitted in this pop-up.
        if (!popup && !row) continue;
        // A pop-up's own items are set first, since its state depends on what they turn out to be.
        const bool enabled = popup ? enableItems(popup) : isPermitted(*row);
        EnableMenuItem(menu, position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
        // Gathered without leaving the loop, because every later item must still be set after the
        // first permitted one.
        anyEnabled |= enabled;
    }
    return anyEnabled;
}

}  // namespace

// The checks run from the plainest refusal to the one that troubles the user, so the password is
// asked for only when nothing else stands in the way. True means that the opening of the dialog
// was posted or a handler was run, not that the work in it succeeded.
bool DispatchMenuCommand(HWND window, int command) {
    const MenuCommandRow* row = rowOf(command);
    const auto refuse = [window](Msg why) {
        WarningBox(window, why);
        return false;
    };
    if (!row) return refuse(msg::OptionNotAvailable);
    if (!isPermitted(*row)) return refuse(msg::OptionNotPermitted);
    if ((row->conditions & kAlone) && dentry::ANYOPENMDIWINDOWS(frame())) return refuse(msg::CloseWindowsFirst);
    if ((row->conditions & kPassword) && !confirmUser(window)) return false;

    if (const DialogPlace target = row->target; target.dialog != 0) {
        // The dialog is opened when the window handles this message, after the present call has
        // returned. The module handle travels along because the dialog belongs to that module.
        return PostMessage(window, dentry::kOpenDialog, target.dialog, toParam(moduleHandle(target.module)));
    }
    const CommandFunction handler = commandHandlerOf(command);
    // Permitted, but no feature has handed in a handler. Unlike an unknown command, this ends
    // without a warning.
    if (!handler) return false;
    handler(window, command);
    // Runs whenever the restore handler returns, since no result of it is looked at.
    if (command == cmd::Restore) followCompany();
    return true;
}

// An unknown command counts as not allowed. Open windows and the password play no part here, so a
// button can be enabled for a command that DispatchMenuCommand goes on to refuse.
bool mayUseCommand(int command) {
    const MenuCommandRow* row = rowOf(command);
    return row && isPermitted(*row);
}

bool mayOpenDialog(int dialog) {
    for (const MenuCommandRow& row : commandTable()) {
        // Matches on the dialog number alone, without the module, and the first such row decides.
        // Dialogs that need a password or must stand alone are turned down even for a permitted
        // user, because opening them from a saved layout would pass by the checks in
        // DispatchMenuCommand.
        if (row.target.dialog == dialog) return isPermitted(row) && !(row.conditions & (kPassword | kAlone));
    }
    // Any other window is reached through the buttons of a module, and only those know its right.
    constexpr RightsModule kWithButtons[] = {RightsModule::Customers, RightsModule::Suppliers,
                                             RightsModule::Nominal,   RightsModule::Bank,
                                             RightsModule::Cash,      RightsModule::Financials};
    // As the right of such a window is not known here, only full access to all six modules will
    // do. A user with full access to five and less to the sixth is refused.
    return std::all_of(std::begin(kWithButtons), std::end(kWithButtons), [](RightsModule module) {
        return accessTo(LoggedOnUser().rights, module) == AccessLevel::Full;
    });
}

void ApplyMenuRights() {
    if (application().hosted) return;
    const HMENU bar = GetMenu(frame());
    // The result for each top-level menu is dropped, so the titles on the bar are not greyed even
    // when nothing below them is permitted.
    for (int position = 0; position < GetMenuItemCount(bar); ++position) enableItems(GetSubMenu(bar, position));
    for (const dentry::ToolbarButton& button : dentry::DEGETTOOLBAR(frame())) {
        // Buttons go through the same rows as the menu, so both agree on a command. A button whose
        // command has no row is switched off.
        EnableWindow(button.window, mayUseCommand(button.command));
    }
}

}  // namespace app
