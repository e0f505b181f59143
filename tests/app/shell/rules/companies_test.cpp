/*
 * Creates, lists, adds, deletes and starts companies in real temporary folders and checks both the
 * outcome and what is left on disk. The fixture's own company serves as the pattern for new ones,
 * and the register file ties the operations together: creating adds a folder to it, deleting takes
 * it out and starting reads it. Refusals are told apart by their message, and the tests also check
 * that a refused or failed operation leaves data and register as they were.
 */
#include "app/shell/rules/companies.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/res/texts/company.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

struct Companies : testing::Test {
    support::TempCompany company;
    Progress unseen;

    std::string at(std::string_view name) const { return company.home().path(name); }
    // The new company takes its settings from the fixture's record in memory, so a test changes
    // that record before calling this, and its layouts from the fixture's folder.
    Outcome create(std::string_view name) { return createCompany(at(name), company.company, company.folder(), unseen); }
    void write(const std::string& path, std::string_view contents = "x") {
        // A failed assertion here leaves only this helper, not the test that called it; the test
        // goes on and is reported as failed.
        ASSERT_TRUE(makeFolders(parentFolder(path)) && replaceFile(path, contents));
    }
};

TEST_F(Companies, TheRegisterKeepsEachLineWholeAndInItsCase) {
    const std::string longName = "Books/" + std::string(200, 'x') + "/" + std::string(200, 'y');
    ASSERT_TRUE(create(longName));
    // The register gets a 407-character relative name, a blank line, a folder that does not exist,
    // the current company and the closing 0x1A byte. The others are then two: the blank line and
    // the current company are left out, while the missing folder stays in the list without a name.
    write(CompanyRegister::path(), at(longName) + "\r\n\r\n" + at("Gone") + "/\r\n" + company.folder() + "\r\n\x1A");

    const auto others = otherCompanies(company.folder());
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].folder, at(longName));
    EXPECT_FALSE(others[1].name);

    EXPECT_TRUE(support::isWholeOrNothing(programFolder(), [] { return CompanyRegister().tidy(); }));
    // Tidying drops the blank line and the missing folder and ends each remaining folder with one
    // slash, without touching the case or length of a name.
    EXPECT_EQ(readFile(CompanyRegister::path()), at(longName) + "/\r\n" + company.folder() + "/\r\n\x1A");
}

TEST_F(Companies, ANewCompanyInheritsSettingsAndLayouts) {
    // Of these three files the layout and the report are copied to the new company; notes.txt is
    // not, although it lies in the same folder as the layout.
    write(CompanyFolderPath(company, "mine.lyt", FolderKind::Letter));
    write(CompanyFolderPath(company, "notes.txt", FolderKind::Letter));
    write(CompanyFolderPath(company, "AGED.REP", FolderKind::Reports));
    company.company.name = "Second Ltd";
    company.company.customerDefaults.terms = "30 days";
    EXPECT_EQ(proposedCompanyFolder(company.folder()), at("COMPANY1"));
    ASSERT_TRUE(create("COMPANY1"));

    Books made;
    ASSERT_TRUE(made.open(at("COMPANY1")));
    EXPECT_EQ(made.company.customerDefaults.terms.str(), "30 days");
    EXPECT_EQ(made.bank("1200")->accountName.str(), "Second Ltd");
    EXPECT_TRUE(fileExists(at("COMPANY1/LETTER/mine.lyt")) && fileExists(at("COMPANY1/REPORTS/AGED.REP")));
    EXPECT_FALSE(fileExists(at("COMPANY1/LETTER/notes.txt")));
    EXPECT_EQ(CompanyRegister().folders().size(), 2u);
    // The proposal moves on to the next number once COMPANY1 exists.
    EXPECT_EQ(proposedCompanyFolder(company.folder()), at("COMPANY2"));
}

TEST_F(Companies, NoCompanyIsCreatedOverAnothersData) {
    write(at("old/TOLDATA/sales.dta"), "precious");
    write(at("file"));
    EXPECT_EQ(create("old").message, msg::FolderInUse);
    EXPECT_EQ(readFile(at("old/TOLDATA/sales.dta")), "precious");
    // The parent is a plain file here, so no folder can be made beneath it.
    EXPECT_EQ(create("file/below").message, msg::NoValidDataPath);
    EXPECT_EQ(checkNewCompanyFolder("relative").message, msg::NoValidDataPath);
}

TEST_F(Companies, DeletingTakesOnlyWhatIsTheCompanys) {
    ASSERT_TRUE(create("doomed"));
    write(at("doomed/thesis.txt"));
    write(at("doomed/MEMO/scans/one.png"));
    write(at("elsewhere/kept.txt"));
    std::filesystem::remove(at("doomed/LETTER"));
    // LETTER now leads to a folder outside the company. Deleting may take away the link but must
    // not follow it, or kept.txt would be lost.
    std::filesystem::create_directory_symlink(at("elsewhere"), at("doomed/LETTER"));

    // Each removal is refused while this gate is in place. The company must then stay in the
    // register, so that the user can still reach it and delete it again.
    setFileCallGate([](FileCall call) { return call != FileCall::Remove; });
    EXPECT_EQ(DeleteCompany(at("doomed")).message, msg::UnableToDeleteFile);
    setFileCallGate({});
    EXPECT_TRUE(CompanyRegister().lists(at("doomed")));

    ASSERT_TRUE(DeleteCompany(at("doomed")));
    EXPECT_EQ(support::contentsOf(at("doomed")),
              (support::FolderContents{{"MEMO/scans/one.png", "x"}, {"thesis.txt", "x"}}));
    EXPECT_TRUE(fileExists(at("elsewhere/kept.txt")));
    EXPECT_FALSE(CompanyRegister().lists(at("doomed")));
    EXPECT_EQ(DeleteCompany(programFolder()).message, msg::NotFromProgramFolder);
}

TEST_F(Companies, OnlyARealAndUnlistedCompanyCanBeAdded) {
    // The file has exactly the size of a company record but senseless contents, so its presence
    // and size alone must not be enough.
    write(at("fake/TOLDATA/SETUP.DTA"), std::string(sizeof(CompanyRecord), '\1'));
    EXPECT_EQ(addCompany(at("nothing")).message, msg::NoDataInPath);
    EXPECT_EQ(addCompany(at("fake")).message, msg::InvalidDataFiles);
    EXPECT_TRUE(addCompany(company.folder()));
    EXPECT_EQ(addCompany(company.folder() + "/").message, msg::AlreadyListed);
}

TEST_F(Companies, AFirstStartMakesACompanyAndLaterStartsFindIt) {
    const std::string first = joinPath(programFolder(), "COMPANY0");
    ASSERT_EQ(startingCompany(), first);
    Books made;
    ASSERT_TRUE(made.open(first));
    EXPECT_TRUE(support::booksAreSound(made));
    EXPECT_EQ(made.control.taxCodes[kStandardTaxCode].rate, 17.5);
    // The count shows that the new company's folder holds its subfolders and nothing else at the
    // top.
    EXPECT_EQ(listFolder(first)->size(), kCompanySubfolders.size());
    EXPECT_EQ(startingCompany(), first);

    ASSERT_TRUE(CheckCompanyRegister(at("gone")) && CheckCompanyRegister(company.folder()));
    // The start now goes to the company checked last, neither to the folder that does not exist
    // nor back to COMPANY0.
    EXPECT_TRUE(isSameFolder(*startingCompany(), company.folder()));

    // Only the program folder itself is refused, not a company beneath it.
    EXPECT_TRUE(DeleteCompany(first));
}

}  // namespace
}  // namespace app
