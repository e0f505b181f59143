// Access rights: the modules and their screens, and what a user's rights say about each.
#pragma once

#include <span>
#include <string_view>

#include "kit/records/company.h"

namespace app {

enum class RightsModule {
    Customers,
    Suppliers,
    Nominal,
    Bank,
    Cash,
    Financials,
    Reports,
    FileMenu,
    FeaturesMenu,
    DefaultsMenu,
    DataMenu,
    PeriodEndMenu,
};
constexpr int kRightsModuleCount = 12;

enum class AccessLevel { Full, Partial, None };

struct Screen {
    std::string_view name;
    int byte;  // its place in the module's row of the rights
};

[[nodiscard]] std::string_view moduleTitle(RightsModule module);
[[nodiscard]] std::span<const Screen> screensOf(RightsModule module);

// A right to a module as a whole, or to one of its screens by its position in screensOf().
struct Right {
    static constexpr int kWholeModule = -1;

    RightsModule module;
    int screen = kWholeModule;
};

[[nodiscard]] Right screenRight(RightsModule module, std::string_view screen);

[[nodiscard]] bool hasRight(const records::AccessRights& rights, Right right);
[[nodiscard]] AccessLevel accessTo(const records::AccessRights& rights, RightsModule module);
[[nodiscard]] AccessLevel accessSummary(const records::AccessRights& rights);

[[nodiscard]] records::AccessRights everyRight();

// The product records have a row of the rights of their own, which the rights dialog does not show but a user's stored
// rights may hold: whether it lets the user add them.
[[nodiscard]] bool mayKeepProductRecords(const records::AccessRights& rights);

// Full and None pass to all the module's screens; Partial leaves them as they are.
void setAccess(records::AccessRights& rights, RightsModule module, AccessLevel access);
void setAllAccess(records::AccessRights& rights, AccessLevel access);
// The module's access then follows from its screens.
void setScreenAccess(records::AccessRights& rights, Right screen, bool granted);

}  // namespace app
