// Nothing of the user's is taken into a company, nor lost with one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/res/texts/company.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

namespace app {
namespace {

using namespace platform;

struct UserFiles : testing::Test {
    support::TempCompany company;
    Progress unseen;

    std::string at(std::string_view name) const { return company.home().path(name); }
    Outcome create(std::string_view name) { return createCompany(at(name), company.company, company.folder(), unseen); }
    void write(const std::string& path, std::string_view contents = "mine") {
        ASSERT_TRUE(makeFolders(parentFolder(path)) && replaceFile(path, contents));
    }
};

// A new company goes into a new or empty folder only.
TEST_F(UserFiles, ANewCompanyTakesOnlyANewOrEmptyFolder) {
    struct Case {
        const char* folder;
        const char* users;  // a file of the user's there already, or none
        Msg refusal;
    };
    for (const Case c :
         {Case{"Documents", "Documents/Reports/tax.ods", msg::FolderNotEmpty},
          Case{"Work", "Work/Invoices/2026.pdf", msg::FolderNotEmpty},
          Case{"Notes", "Notes/list.txt", msg::FolderNotEmpty}, Case{"Empty", "", {}}, Case{"New/Books", "", {}}}) {
        SCOPED_TRACE(c.folder);
        if (*c.users) write(at(c.users));
        EXPECT_TRUE(std::string_view(c.folder) != "Empty" || makeFolders(at("Empty")));
        const auto before = folderExists(at(c.folder)) ? support::contentsOf(at(c.folder)) : support::FolderContents{};
        const Outcome outcome = create(c.folder);
        EXPECT_EQ(outcome.message, c.refusal);
        if (c.refusal.number == 0) continue;
        EXPECT_EQ(outcome.detail, at(c.folder));
        EXPECT_EQ(support::contentsOf(at(c.folder)), before);
        EXPECT_FALSE(CompanyRegister().lists(at(c.folder)));
    }
}

// A company made before that rule held may have taken a folder of the user's for one of its own: it goes only with
// the folders that the company makes, and everything else stays and is named.
TEST_F(UserFiles, DeletingACompanyLeavesAndNamesWhatIsNotItsOwn) {
    ASSERT_TRUE(create("Shared"));
    // As the names are written, whatever their case: the paths of the program would find the company's own.
    namespace fs = std::filesystem;
    fs::rename(at("Shared/REPORTS"), at("Shared/Reports"));
    fs::create_directory(at("Shared/invoices"));
    for (const char* name : {"Shared/Reports/tax.ods", "Shared/invoices/2026.pdf", "Shared/notes.txt"})
        std::ofstream(at(name)) << "mine";

    const Outcome deleted = DeleteCompany(at("Shared"));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted.detail, "Reports\ninvoices\nnotes.txt");
    const auto left = support::contentsOf(at("Shared"));
    EXPECT_EQ(left.count("Reports/tax.ods") + left.count("invoices/2026.pdf") + left.count("notes.txt"), 3u);
    EXPECT_FALSE(folderExists(at("Shared/TOLDATA")) || folderExists(at("Shared/LETTER")));
}

}  // namespace
}  // namespace app
