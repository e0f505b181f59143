// Nothing of the user's is taken into a company, nor left behind by one, through the windows.
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

using namespace platform;
using UserFiles = support::Journey;

// New Company refuses a folder that holds anything, and Delete Company takes the company's entry in the desktop's
// menu with it and says what it left in the folder.
TEST_F(UserFiles, ACompanyComesAndGoesWithOnlyItsOwn) {
    company.company.name = "First Ltd";
    ASSERT_TRUE(company.saveCompany());
    const std::string documents = company.home().path("Documents");
    ASSERT_TRUE(makeFolders(joinPath(documents, "Reports")) &&
                replaceFile(joinPath(documents, "Reports/tax.ods"), "x"));
    start().menu("File", "New Company").fill("Name", "Acme Ltd").fill("Data Folder", documents).press("Create");
    user.answer("This folder is not empty:\n" + documents);
    EXPECT_FALSE(folderExists(joinPath(documents, "TOLDATA")));

    const std::string folder = company.home().path("Acme");
    user.fill("Data Folder", folder).press("Create").press("OK");
    user.answer("Now using the new company Acme Ltd");
    const std::string entries = joinPath(userDataFolder(), "applications");
    EXPECT_EQ(listFolder(entries)->size(), 1u);
    ASSERT_TRUE(replaceFile(joinPath(folder, "notes.txt"), "x"));

    user.menu("File", "Open Company").open("First Ltd");
    user.menu("File", "Delete Company").select("Acme Ltd").press("OK");
    user.answer("All Acme Ltd data-files will be deleted", "Yes").answer("Are you sure", "Yes");
    user.answer("These were not part of the company, and have been left in " + folder + ":\n\nnotes.txt");
    EXPECT_TRUE(fileExists(joinPath(folder, "notes.txt")));
    EXPECT_EQ(listFolder(entries)->size(), 0u);
}

}  // namespace
}  // namespace app
