/*
 * Drives the running application through its windows to create, open, delete, add and tidy
 * companies, checking both what the user sees and what is left on disk. The fixture saves a first
 * company, and most tests prepare a second one beside it before starting. Each step acts on the
 * window left by the one before, so the order of the chained calls is the order in which dialogs
 * must appear. Books, menus and the user logged on all have to change together when another
 * company is opened, and stay as they were when that is given up.
 */
#include "app/shell/rules/companies.h"

#include "app/shell/dialogs/application.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/rights.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/journey/journey.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The name is saved to disk before any test starts the application, because later checks expect
// First Ltd in the title and after a reload.
struct CompanyWindows : support::Journey {
    CompanyWindows() {
        company.company.name = "First Ltd";
        EXPECT_TRUE(company.saveCompany());
    }

    // Registers a second company.
    std::string second(std::string_view password, bool namedUsers = false) {
        // The settings are copied from the first company, so a test that changes those first
        // passes them on. The password is stored in its converted form, and the folder is returned
        // for later checks.
        CompanyRecord settings = company.company;
        settings.name = "Second Ltd";
        settings.password = storedPassword(password);
        settings.namedUsers = namedUsers;
        Progress unseen;
        EXPECT_TRUE(createCompany(company.home().path("second"), settings, company.folder(), unseen));
        return company.home().path("second");
    }
};

TEST_F(CompanyWindows, ANewCompanyIsUsedAtOnceAndGuardedFromThenOn) {
    start().menu("File", "New Company").fill("Name", "Acme Ltd").fill("Password", "Secret1").choose("Month", "April");
    EXPECT_EQ(user.text("Year"), "2026");
    // A year outside the limits is refused but leaves the dialog open with its other entries, so
    // only the year has to be corrected.
    user.fill("Year", "2059").press("Create").answer("between 1980 and 2058");
    user.fill("Year", "2026").press("Create").press("OK");
    user.answer("New Company installation complete\nNow using the new company Acme Ltd");
    EXPECT_EQ(user.title(), "Tolbane - Acme Ltd");
    exit();

    const std::string folder = company.home().path("COMPANY1");
    EXPECT_EQ(readFile(setupFileOf(folder))->substr(2049, 2), "\x03\x7E");
    EXPECT_EQ(listFolder(joinPath(userDataFolder(), "applications"))->size(), 1u);
    // Creating a company switches to it without renaming or overwriting the first.
    EXPECT_EQ(reload().company.name.str(), "First Ltd");

    // Passwords keep their case: secret1 leaves the Log On window open, and Secret1 gets in.
    start(folder).type("secret1\n");
    EXPECT_EQ(user.title(), "Log On");
    user.fill("Password", "Secret1").enter();
    EXPECT_EQ(user.title(), "Tolbane - Acme Ltd");
}

TEST_F(CompanyWindows, OpeningRunsTheOtherCompanysOwnLogOn) {
    Books other;
    ASSERT_TRUE(other.open(second("boss", true)));
    // Ann has every right but access to Bank, so the menu and the button show whether the rights
    // of the newly opened company have taken effect.
    User ann{"ANN", "pw", everyRight()};
    setAccess(ann.rights, RightsModule::Bank, AccessLevel::None);
    ASSERT_TRUE(SaveUserList(other, {ann}));

    start().menu("File", "Open Company").select("Second Ltd").press("OK");
    // Cancelling the other company's log-on must leave the first company's books in use.
    user.press("Cancel").answer("Could not initialise company");
    EXPECT_EQ(books().company.name.str(), "First Ltd");

    user.press("OK").type("ann\tpw\n");
    EXPECT_EQ(user.title(), "Tolbane - Second Ltd");
    EXPECT_FALSE(user.menuEnabled("Options", "Bank"));
    EXPECT_FALSE(IsWindowEnabled(user.control(cmd::Bank)));

    // Ann's own password is asked before the list of companies appears. First Ltd has no password,
    // so opening it makes the user a supervisor and Bank is available again.
    user.menu("File", "Open Company").type("pw\n").open("First Ltd");
    EXPECT_TRUE(user.menuEnabled("Options", "Bank"));
    EXPECT_TRUE(LoggedOnUser().isSupervisor());
}

TEST_F(CompanyWindows, DeletingAsksForThatCompanysPasswordAndTwiceMore) {
    const std::string folder = second("boss");
    // Named users make ANN the user logged on to First Ltd, so the test can tell whether checking
    // the other company's password replaces her. Cancelling at that password deletes nothing.
    company.company.namedUsers = true;
    ASSERT_TRUE(company.saveCompany() && SaveUserList(company, {{"ANN", "", everyRight()}}));
    start().type("ann\n").menu("File", "Delete Company").press("OK").press("Cancel");
    EXPECT_TRUE(folderExists(folder));

    user.menu("File", "Delete Company").press("OK").type("boss\n");
    user.answer("All Second Ltd data-files will be deleted", "Yes").answer("Are you sure", "Yes");
    user.answer("Company has been deleted");
    EXPECT_FALSE(folderExists(folder));
    EXPECT_EQ(user.title(), "Tolbane - First Ltd");
    EXPECT_EQ(LoggedOnUser().name, "ANN") << "asking the other company's password changed who is logged on";
    // With Second Ltd gone only the company in use remains, and that one is not offered for
    // deletion.
    user.menu("File", "Delete Company").answer("No other companies could be found");
    EXPECT_EQ(user.title(), "Tolbane - First Ltd");
}

TEST_F(CompanyWindows, ACompanyIsAddedAndADeadOneTidiedAway) {
    const std::string folder = second("");
    // The register and the folders are set at odds: Second Ltd exists but is not registered, and a
    // folder that does not exist is.
    ASSERT_TRUE(CompanyRegister().remove(folder) && CompanyRegister().add(company.home().path("gone")));
    start().menu("File", "Open Company").press("Add Company").chooseFile(joinPath(folder, "MR"));
    EXPECT_EQ(user.text("Title"), "Second Ltd");
    user.press("OK").answer("New company has been added");
    // The dead entry is listed with question marks in place of a name, and tidying then removes it
    // and keeps the company just added.
    EXPECT_EQ(user.column("Company"), (std::vector<std::string>{"????????", "Second Ltd"}));

    user.press("Tidy").answer("unused or invalid companies", "Yes");
    EXPECT_EQ(user.rows(), std::vector<std::string>{"Second Ltd|" + folder});
}

}  // namespace
}  // namespace app
