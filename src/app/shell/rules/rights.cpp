/*
 * Holds the table of modules and screens, and reads and changes a user's rights by it. Each module
 * has a row of bytes: the first gives the access to the module as a whole, and every screen has a
 * byte of its own after it. A reader looks at the first byte, and at a screen's byte only when the
 * module is partial. The setters write both, so that the first byte keeps agreeing with the
 * screens.
 */
#include "app/shell/rules/rights.h"

#include <algorithm>
#include <vector>

#include "app/res/texts/users.h"

namespace app {
namespace {

using records::AccessRights;
using records::Byte;

// What the first byte of a row holds, and what the others hold.
constexpr Byte kDenied = 1, kPartial = 2, kFull = 4;
// The same number as kPartial, but for a screen's byte. The readers test only for kDenied there,
// so a screen's byte of 0 also grants.
constexpr Byte kGranted = 2;

// The row is the module's place in the stored rights, not its enum value: Financials is 5 in the
// enum but has row 9.
struct ModuleRights {
    std::string_view title;
    int row;
    std::vector<Screen> screens;
};

std::vector<Screen> inOrder(std::initializer_list<std::string_view> names) {
    std::vector<Screen> screens;
    // The first screen gets byte 1, because byte 0 belongs to the module.
    for (const std::string_view name : names) screens.push_back({name, static_cast<int>(screens.size()) + 1});
    return screens;
}

const ModuleRights& entryOf(RightsModule module) {
    // Built at the first call and kept until the program ends, so the spans given out by screensOf
    // stay valid. The entries must stand in the order of RightsModule, which indexes them. Rows
    // and bytes describe stored data, so gaps such as bytes 6 and 10 of the defaults menu must
    // stay.
    static const ModuleRights kModules[kRightsModuleCount] = {
        {msg::CustomersRights.text, 0,
         inOrder({msg::RecordScreen.text, msg::ActivityScreen.text, msg::InvoiceScreen.text, msg::CreditNoteScreen.text,
                  msg::ReportScreen.text, msg::StatementScreen.text, msg::LetterScreen.text, msg::LabelsScreen.text})},
        {msg::SuppliersRights.text, 1,
         inOrder({msg::RecordScreen.text, msg::ActivityScreen.text, msg::InvoiceScreen.text, msg::CreditNoteScreen.text,
                  msg::ReportScreen.text, msg::LetterScreen.text, msg::LabelsScreen.text})},
        {msg::NominalRights.text, 2,
         inOrder({msg::RecordScreen.text, msg::ActivityScreen.text, msg::JournalsScreen.text, msg::ReportScreen.text,
                  msg::PrepayScreen.text, msg::AccrualsScreen.text, msg::DeprecScreen.text})},
        {msg::BankRights.text, 3,
         inOrder({msg::RecordsScreen.text, msg::ReconcileScreen.text, msg::PaymentScreen.text, msg::SupplierScreen.text,
                  msg::ReceiptsScreen.text, msg::CustomerScreen.text, msg::TransferScreen.text,
                  msg::StatementScreen.text, msg::RecurringScreen.text})},
        {msg::CashRights.text, 4, inOrder({msg::PaymentsScreen.text, msg::ReceiptsScreen.text})},
        {msg::FinancialsRights.text, 9,
         inOrder({msg::TrialScreen.text, msg::ProfitAndLossScreen.text, msg::BalanceScreen.text, msg::BudgetScreen.text,
                  msg::LayoutScreen.text, msg::VatScreen.text, msg::PriorScreen.text, msg::AssetsScreen.text})},
        {msg::ReportsRights.text, 10, {}},
        {msg::FileMenuRights.text, 11,
         inOrder({msg::OpenCompanyScreen.text, msg::NewCompanyScreen.text, msg::DeleteCompanyScreen.text,
                  msg::PrinterSetupScreen.text})},
        {msg::FeaturesMenuRights.text,
         12,
         {{msg::CustomerScreen.text, 1}, {msg::SupplierScreen.text, 2}, {msg::LogOffScreen.text, 4}}},
        {msg::DefaultsMenuRights.text,
         13,
         {{msg::CompanyPreferenceScreen.text, 1},
          {msg::FinancialYearScreen.text, 2},
          {msg::CustomerDefaultsScreen.text, 3},
          {msg::SupplierDefaultsScreen.text, 4},
          {msg::TaxCodesScreen.text, 5},
          {msg::CurrencyScreen.text, 7},
          {msg::DepartmentsScreen.text, 8},
          {msg::ControlAccountsScreen.text, 9},
          {msg::AccessRightsScreen.text, 11},
          {msg::ChangePasswordScreen.text, 12},
          {msg::UpdatesScreen.text, 13},
          {msg::ReportDefaultsScreen.text, 14},
          {msg::WallpaperDefaultsScreen.text, 15}}},
        {msg::DataMenuRights.text, 14,
         inOrder({msg::BackupScreen.text, msg::RestoreScreen.text, msg::ImportScreen.text, msg::DataMedicScreen.text})},
        {msg::PeriodEndMenuRights.text, 15,
         inOrder({msg::MonthEndScreen.text, msg::YearEndScreen.text, msg::ConsolidationScreen.text})},
    };
    return kModules[static_cast<int>(module)];
}

}  // namespace

std::string_view moduleTitle(RightsModule module) {
    return entryOf(module).title;
}

std::span<const Screen> screensOf(RightsModule module) {
    return entryOf(module).screens;
}

Right screenRight(RightsModule module, std::string_view screen) {
    const auto screens = screensOf(module);
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.name == screen; });
    // A name that is not found gives the position just past the last screen, for example 2 for the
    // cash module. hasRight refuses that position to a user with partial access.
    return {module, static_cast<int>(found - screens.begin())};
}

AccessLevel accessTo(const AccessRights& rights, RightsModule module) {
    const Byte right = rights[entryOf(module).row][0];
    // Full is tested first and wins over a denied bit in the same byte. A byte with neither bit, 0
    // included, is partial, which leaves the decision to the screens.
    return right & kFull ? AccessLevel::Full : right & kDenied ? AccessLevel::None : AccessLevel::Partial;
}

bool hasRight(const AccessRights& rights, Right right) {
    const AccessLevel access = accessTo(rights, right.module);
    // Full or no access settles the matter for every screen without a look at its byte. A question
    // about the module as a whole is also answered here, and partial access is enough for a yes.
    if (access != AccessLevel::Partial || right.screen == Right::kWholeModule) return access != AccessLevel::None;
    const ModuleRights& module = entryOf(right.module);
    return right.screen < std::ssize(module.screens) &&
           !(rights[module.row][module.screens[right.screen].byte] & kDenied);
}

AccessLevel accessSummary(const AccessRights& rights) {
    const AccessLevel first = accessTo(rights, RightsModule::Customers);
    for (int module = 1; module < kRightsModuleCount; ++module) {
        // One module that differs makes the whole partial. Full or None comes out only when all
        // the modules agree.
        if (accessTo(rights, static_cast<RightsModule>(module)) != first) return AccessLevel::Partial;
    }
    return first;
}

AccessRights everyRight() {
    AccessRights rights;
    for (auto& row : rights) {
        // Fills whole rows, also those that no module in the table uses, such as the one for
        // product records.
        row.fill(kGranted);
        row[0] = kFull;
    }
    return rights;
}

bool mayKeepProductRecords(const AccessRights& rights) {
    constexpr int kProductRow = 5, kRecordScreen = 1;
    // Row 5 has no entry in the table of modules, so it is read directly. Only the denied bit
    // refuses; a byte that was never set allows.
    return !(rights[kProductRow][kRecordScreen] & kDenied);
}

void setAccess(AccessRights& rights, RightsModule module, AccessLevel access) {
    auto& row = rights[entryOf(module).row];
    row[0] = access == AccessLevel::Full ? kFull : access == AccessLevel::None ? kDenied : kPartial;
    if (access == AccessLevel::Partial) return;
    // Goes by the stored byte and not by the position in the list, so bytes that belong to no
    // listed screen keep their values.
    for (const Screen& screen : screensOf(module)) row[screen.byte] = access == AccessLevel::Full ? kGranted : kDenied;
}

void setAllAccess(AccessRights& rights, AccessLevel access) {
    // Reaches only the rows in the table, so the row for product records stays as it was.
    for (int module = 0; module < kRightsModuleCount; ++module) {
        setAccess(rights, static_cast<RightsModule>(module), access);
    }
}

void setScreenAccess(AccessRights& rights, Right screen, bool granted) {
    const auto screens = screensOf(screen.module);
    auto& row = rights[entryOf(screen.module).row];
    // The position must be that of a real screen: neither kWholeModule nor the one past the end
    // that screenRight gives for an unknown name.
    row[screens[screen.screen].byte] = granted ? kGranted : kDenied;
    // Counted after the change above, so the new value is included. With the two cash screens,
    // denying one gives a count of 1 and partial access, denying both gives 2 and no access, and
    // granting both again gives 0 and full access.
    const auto denied =
        std::count_if(screens.begin(), screens.end(), [&row](const Screen& s) { return row[s.byte] & kDenied; });
    row[0] = denied == 0 ? kFull : denied == std::ssize(screens) ? kDenied : kPartial;
}

}  // namespace app
