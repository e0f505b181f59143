/*
 * Checks named users: who can log on, what each may open, and which settings belong to the user
 * rather than the company. The company always has a supervisor password, and named users are
 * switched on either through the dialogs or beforehand by withUser(). Rights are checked both in
 * the stored user list and in the menus of a running program, often after logging off and on as
 * somebody else.
 */
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/rights.h"
#include "platform/base/files.h"
#include "support/journey/journey.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

struct NamedUsers : support::Journey {
    NamedUsers() {
        company.company.name = "Acme Ltd";
        company.company.password = storedPassword("Secret1");
        EXPECT_TRUE(company.saveCompany());
    }

    // Replaces the user list with this one user, and has to come before start(). A failed ASSERT
    // leaves only this helper, not the test that called it.
    void withUser(const User& named) {
        company.company.namedUsers = true;
        ASSERT_TRUE(company.saveCompany() && SaveUserList(company, {named}));
    }
};

TEST_F(NamedUsers, RightsGreyTheirCommandsForGood) {
    start().type("Secret1\n").menu("Defaults", "Company Preferences").type("Secret1\n");
    user.press("Defaults").tick("Access Rights").press("OK").press("Save");

    // The password was stored as Secret1, so this also shows that case does not matter.
    user.menu("Defaults", "Access Rights").type("secret1\n").press("New");
    user.type("supervisor\n").answer("reserved for the supervisor");
    user.fill("Logon Name", "ANN").fill("Password", "pw").press("Save").press("Close");
    user.press("Screens").answer("You must select a module").choose(id::List, "Defaults Menu").press("Screens");
    EXPECT_EQ(user.title(), "Screens for ANN (Defaults Menu)");
    user.select("Tax Codes").tick("No Access").select("Access Rights").tick("No Access").press("OK").press("Close");
    // Fixes the size of the access file with one user on the list, so a change to the stored
    // layout is noticed.
    EXPECT_EQ(readFile(company[DataFile::Access].path)->size(), 2126u);

    user.menu("Features", "Log Off").type("BOB\n").answer("You have entered an invalid logon name");
    user.type("ann\tPW\n");
    // The old password is asked for first, then the new one, which is used for the last log on
    // below.
    user.menu("Defaults", "Change Password").type("pw\n").type("new\n");
    EXPECT_FALSE(user.menuEnabled("Defaults", "Tax Codes"));
    EXPECT_FALSE(user.menuEnabled("Defaults", "Access Rights"));
    EXPECT_TRUE(user.menuEnabled("Defaults", "Currency"));

    user.menu("Features", "Log Off").type("SUPERVISOR\tSecret1\n");
    EXPECT_TRUE(user.menuEnabled("Defaults", "Tax Codes"));
    EXPECT_FALSE(user.menuEnabled("Defaults", "Change Password"));
    // Escape at the log on must end the program and not return to the session that was just left.
    user.menu("Features", "Log Off").type("ann\tnew\n").menu("Features", "Log Off").escape();
    EXPECT_FALSE(user.running());
}

TEST_F(NamedUsers, UsersAreCopiedOverwrittenAndDeleted) {
    withUser({"ANN", "pw", everyRight()});
    start().type("supervisor\tSecret1\n").menu("Defaults", "Access Rights").type("Secret1\n");
    user.press("Modules").select("Cash").tick("No Access").press("OK");
    // The copy is made after Cash was closed to ANN, so BOB, at index 1, must have the same
    // restriction.
    user.press("Copy").type("BOB\n");
    EXPECT_EQ(accessTo(LoadUserList(company)->at(1).rights, RightsModule::Cash), AccessLevel::None);

    // bob matches BOB whatever the case. Answering Yes replaces that user, so index 1 now has full
    // rights and no third user is added.
    user.press("New").type("bob\n").answer("User bob already exists", "Yes").press("Close");
    EXPECT_EQ(accessSummary(LoadUserList(company)->at(1).rights), AccessLevel::Full);
    user.press("Edit").tick("No Access").press("OK");
    EXPECT_EQ(accessSummary(LoadUserList(company)->at(1).rights), AccessLevel::None);

    // Once BOB is gone the selection falls on ANN. With the list empty, Edit has nothing to work
    // on and must be disabled.
    user.press("Delete").answer("delete User bob?", "Yes").press("Delete").answer("delete User ANN?", "Yes");
    EXPECT_TRUE(LoadUserList(company)->empty());
    EXPECT_FALSE(IsWindowEnabled(user.control("Edit")));
}

TEST_F(NamedUsers, AUsersSettingsAreTheirOwn) {
    User ann{"ANN", "", everyRight()};
    ann.settings.criteria.nominal.name = "Rent";
    withUser(ann);
    start().type("ann\n");
    EXPECT_EQ(application().criteria.nominal.name.str(), "Rent");

    user.menu("Defaults", "Company Preferences");
    EXPECT_FALSE(user.shows("Password"));
    user.press("Defaults").tick("Group transactions").press("OK").press("Save");
    // The choice goes into ANN's own settings, while the company's value stays off. The company
    // password must also survive a save by a user who is not shown it.
    EXPECT_TRUE(LoadUserList(company)->front().settings.groupBankItems);
    EXPECT_FALSE(reload().company.groupBankItems);
    EXPECT_EQ(plainPassword(company.company.password), "Secret1");
}

TEST_F(NamedUsers, ASavedScreenReopensOnlyForThoseWhoMaySeeIt) {
    User ann{"ANN", "", everyRight()};
    setAccess(ann.rights, RightsModule::Financials, AccessLevel::None);
    withUser(ann);
    start().type("supervisor\tSecret1\n").press("Financials");
    // Saves the screen while the supervisor has Financials open. ANN must not get that window
    // back, and her session must not remove it for the supervisor.
    dentry::DESAVESCREENS(frame());
    exit();

    start().type("ann\n");
    EXPECT_FALSE(user.window("Financials"));
    exit();
    start().type("supervisor\tSecret1\n");
    EXPECT_TRUE(user.window("Financials"));
}

}  // namespace
}  // namespace app
