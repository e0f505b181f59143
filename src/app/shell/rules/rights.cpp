#include "app/shell/rules/rights.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

using records::AccessRights;
using records::Byte;

// What the first byte of a row holds, and what the others hold.
constexpr Byte kDenied = 1, kPartial = 2, kFull = 4;
constexpr Byte kGranted = 2;

struct ModuleRights {
    std::string_view title;
    int row;
    std::vector<Screen> screens;
};

std::vector<Screen> inOrder(std::initializer_list<std::string_view> names) {
    std::vector<Screen> screens;
    for (const std::string_view name : names) screens.push_back({name, static_cast<int>(screens.size()) + 1});
    return screens;
}

const ModuleRights& entryOf(RightsModule module) {
    // clang-format off
    static const ModuleRights kModules[kRightsModuleCount] = {
        {"Customers", 0,
         inOrder({"Record", "Activity", "Invoice", "Credit Note", "Report", "Statement", "Letter", "Labels"})},
        {"Suppliers", 1, inOrder({"Record", "Activity", "Invoice", "Credit Note", "Report", "Letter", "Labels"})},
        {"Nominal", 2, inOrder({"Record", "Activity", "Journals", "Report", "Prepay", "Accruals", "Deprec"})},
        {"Bank", 3, inOrder({"Records", "Reconcile", "Payment", "Supplier", "Receipts", "Customer", "Transfer",
                             "Statement", "Recurring"})},
        {"Cash", 4, inOrder({"Payments", "Receipts"})},
        {"Financials", 9, inOrder({"Trial", "P & L", "Balance", "Budget", "Layout", "VAT", "Prior", "Assets"})},
        {"Reports", 10, {}},
        {"File Menu", 11, inOrder({"Open Company", "New Company", "Delete Company", "Printer Setup"})},
        {"Features Menu", 12, {{"Customer", 1}, {"Supplier", 2}, {"Log Off", 4}}},
        {"Defaults Menu", 13,
         {{"Company Preference", 1}, {"Financial Year", 2}, {"Customer Defaults", 3}, {"Supplier Defaults", 4},
          {"Tax Codes", 5}, {"Currency", 7}, {"Departments", 8}, {"Control Accounts", 9}, {"Access Rights", 11},
          {"Change Password", 12}, {"Updates", 13}, {"Report Defaults", 14}, {"Wallpaper Defaults", 15}}},
        {"Data Menu", 14, inOrder({"Backup", "Restore", "Import", "Data Medic"})},
        {"Period End Menu", 15, inOrder({"Month End", "Year End", "Consolidation"})},
    };
    // clang-format on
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
    return {module, static_cast<int>(found - screens.begin())};
}

AccessLevel accessTo(const AccessRights& rights, RightsModule module) {
    const Byte right = rights[entryOf(module).row][0];
    return right & kFull ? AccessLevel::Full : right & kDenied ? AccessLevel::None : AccessLevel::Partial;
}

bool hasRight(const AccessRights& rights, Right right) {
    const AccessLevel access = accessTo(rights, right.module);
    if (access != AccessLevel::Partial || right.screen == Right::kWholeModule) return access != AccessLevel::None;
    const ModuleRights& module = entryOf(right.module);
    return right.screen < std::ssize(module.screens) &&
           !(rights[module.row][module.screens[right.screen].byte] & kDenied);
}

AccessLevel accessSummary(const AccessRights& rights) {
    const AccessLevel first = accessTo(rights, RightsModule::Customers);
    for (int module = 1; module < kRightsModuleCount; ++module) {
        if (accessTo(rights, static_cast<RightsModule>(module)) != first) return AccessLevel::Partial;
    }
    return first;
}

AccessRights everyRight() {
    AccessRights rights;
    for (auto& row : rights) {
        row.fill(kGranted);
        row[0] = kFull;
    }
    return rights;
}

void setAccess(AccessRights& rights, RightsModule module, AccessLevel access) {
    auto& row = rights[entryOf(module).row];
    row[0] = access == AccessLevel::Full ? kFull : access == AccessLevel::None ? kDenied : kPartial;
    if (access == AccessLevel::Partial) return;
    for (const Screen& screen : screensOf(module)) row[screen.byte] = access == AccessLevel::Full ? kGranted : kDenied;
}

void setAllAccess(AccessRights& rights, AccessLevel access) {
    for (int module = 0; module < kRightsModuleCount; ++module) {
        setAccess(rights, static_cast<RightsModule>(module), access);
    }
}

void setScreenAccess(AccessRights& rights, Right screen, bool granted) {
    const auto screens = screensOf(screen.module);
    auto& row = rights[entryOf(screen.module).row];
    row[screens[screen.screen].byte] = granted ? kGranted : kDenied;
    const auto denied =
        std::count_if(screens.begin(), screens.end(), [&row](const Screen& s) { return row[s.byte] & kDenied; });
    row[0] = denied == 0 ? kFull : denied == std::ssize(screens) ? kDenied : kPartial;
}

}  // namespace app
