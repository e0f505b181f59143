/*
 * Checks the list of users, logging on, rights by module and screen, and the setup of a new
 * company. Users are saved to a temporary company's access file and read back through the log-on,
 * which fills in the caller's user only on success. Rights are plain values changed in memory,
 * where a module's own access follows from that of its screens.
 */
#include "app/shell/rules/users.h"

#include <gtest/gtest.h>

#include "app/res/texts/users.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/rights.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

TEST(Users, ALogOnIgnoresCaseAndAFailedOneChangesNobody) {
    support::TempCompany company;
    const std::vector<User> users{{"Ann", "pw", everyRight()}, {"BOB", ""}};
    ASSERT_TRUE(support::isWholeOrNothing(company.folder(), [&] { return bool(SaveUserList(company, users)); }));
    // The password must not be readable in the file as typed.
    EXPECT_EQ(support::contentsOf(company.folder()).at("TOLDATA/ACCESS.DTA").find("pw"), std::string::npos);

    User user;
    ASSERT_TRUE(CheckLogon(company, "ANN", "PW", user));
    EXPECT_EQ(CheckLogon(company, "bob", "guess", user).message, msg::InvalidPassword);
    EXPECT_EQ(CheckLogon(company, "cat", "", user).message, msg::InvalidLogonName);
    // The supervisor is not in the saved list, yet the name is known, so the refusal concerns the
    // password and not the name.
    EXPECT_EQ(CheckLogon(company, "supervisor", "pw", user).message, msg::InvalidPassword);
    // Three refused attempts have passed since Ann logged on, and her name is still there in the
    // spelling of the list, not as typed.
    EXPECT_EQ(user.name, "Ann");

    ASSERT_TRUE(changePassword(company, user, "new"));
    EXPECT_TRUE(CheckLogon(company, "ann", "new", user));
}

TEST(Users, AModulesAccessFollowsItsScreens) {
    const Right payments = screenRight(RightsModule::Cash, "Payments");
    const Right receipts = screenRight(RightsModule::Cash, "Receipts");
    AccessRights rights = everyRight();

    setScreenAccess(rights, payments, false);
    EXPECT_EQ(accessSummary(rights), AccessLevel::Partial);
    EXPECT_FALSE(hasRight(rights, payments));
    EXPECT_TRUE(hasRight(rights, receipts) && hasRight(rights, {RightsModule::Cash}));

    // Payments is closed already, so closing Receipts as well leaves no open screen and the module
    // itself closes. Full access then opens both again.
    setScreenAccess(rights, receipts, false);
    EXPECT_FALSE(hasRight(rights, {RightsModule::Cash}));
    setAccess(rights, RightsModule::Cash, AccessLevel::Full);
    EXPECT_EQ(rights, everyRight());
}

TEST(Users, OnlyACompanyNeverStartedLosesItsUsers) {
    support::TempCompany company;
    ASSERT_TRUE(SaveUserList(company, {{"ANN"}}));
    company.company.namedUsers = true;
    ASSERT_TRUE(InitSetupDefaults(company));
    EXPECT_EQ(FindUserRecord(company, "ann"), 1);

    company.company.initialised = false;
    // The record is loaded again so that the checks below see what was stored. The user found at
    // record 1 before is now reported as 0, which means not found.
    ASSERT_TRUE(InitSetupDefaults(company) && company.loadCompany());
    EXPECT_EQ(FindUserRecord(company, "ann"), 0);
    EXPECT_TRUE(company.company.initialised && !company.company.namedUsers && company.company.groupBankItems);
}

}  // namespace
}  // namespace app
