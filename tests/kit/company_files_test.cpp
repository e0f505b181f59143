/*
 * Creates a company in a temporary folder and checks the files, control accounts and defaults that
 * it starts with, then checks that a password is stored in a changed form and can be turned back
 * into what was typed.
 */
#include "app/shell/rules/company_files.h"

#include "app/shell/rules/passwords.h"
#include "platform/base/settings.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace {

using namespace app;

TEST(NewCompany, HasItsFilesAndControlAccounts) {
    support::TempCompany books;
    // The order matters: the files must exist before the company and control records can be loaded
    // from them for the checks below.
    ASSERT_TRUE(CreateCompanyFiles(books.files, "Acme Ltd") && books.loadCompany() && books.loadControl());

    std::map<std::string, std::size_t> sizes;
    const auto files = support::contentsOf(books.folder() + "/TOLDATA");
    // Empty files get no entry in sizes but still count in files.size(), so one that goes missing
    // fails the count of 33 although it has no size to compare.
    for (const auto& [name, bytes] : files)
        if (!bytes.empty()) sizes[name.substr(0, name.find('.'))] = bytes.size();
    EXPECT_EQ(files.size(), 33u);
    EXPECT_EQ(sizes, (decltype(sizes){{"SETUP", 6294},
                                      {"ACCOUNT", 1092},
                                      {"CATEGORY", 6750},
                                      {"DEPARTM", 2600},
                                      {"CURRENCY", 5445},
                                      {"STKCAT", 2574},
                                      {"NOMINAL", 48635},
                                      {"NOMINDEX", 1507},
                                      {"BANK", 828},
                                      {"BNKINDEX", 33},
                                      {"QUEUE", 94},
                                      {"INVITEM", 207},
                                      {"SAOITEM", 207},
                                      {"PUOITEM", 207}}));

    EXPECT_EQ(std::vector<int>(books.control.slots.begin(), books.control.slots.end()),
              (std::vector{14, 22, 18, 21, 26, 27, 44, 58, 40, 41, 25, 17, 128, 123, 137, 136}));
    EXPECT_EQ(books.company.startYear, 126);
    EXPECT_EQ(books.company.customerDefaults.nominal, "4000");
    EXPECT_EQ(books.bank("1210")->accountName, "Acme Ltd");
    EXPECT_EQ(plainPassword(books.company.password), "");
}

TEST(Passwords, AreNotStoredAsTyped) {
    const support::TempHome home;
    const StoredPassword stored = storedPassword("Secret1");
    // Seven typed characters become ten stored bytes, so turning them back must also drop the
    // three that fill up the field.
    EXPECT_EQ(std::string(stored.data()), "\xD2\xE4\xE2\xF3\xE4\xF5\xB0\xA1\xA1\xA1");
    EXPECT_EQ(plainPassword(stored), "Secret1");
}

}  // namespace
