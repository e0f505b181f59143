// Nothing of the user's is taken into a company, nor lost with one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/maintenance/rules/backup/backup.h"
#include "app/maintenance/rules/backup/restore.h"
#include "app/res/texts/backup.h"
#include "app/res/texts/company.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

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

// Two programs that add and remove companies at once each keep the other's lines in the register.
TEST_F(UserFiles, TwoProgramsChangingTheRegisterAtOnceLoseNoLine) {
    constexpr int kEach = 40;
    const auto addAndRemove = [&](const char* stem) {
        return support::Process([&, stem] {
            bool changed = true;
            for (int n = 0; n < kEach; ++n) {
                changed = CompanyRegister().add(at(stem + std::to_string(n))) && changed;
                if (n % 4 == 3) changed = CompanyRegister().remove(at(stem + std::to_string(n - 1))) && changed;
            }
            return changed;
        });
    };
    const support::Process one = addAndRemove("ONE"), other = addAndRemove("OTHER");
    EXPECT_EQ(one.wait(), support::Process::End::Succeeded);
    EXPECT_EQ(other.wait(), support::Process::End::Succeeded);
    const CompanyRegister listed;
    for (const char* stem : {"ONE", "OTHER"})
        for (int n = 0; n < kEach; ++n) EXPECT_EQ(listed.lists(at(stem + std::to_string(n))), n % 4 != 2) << stem << n;
}

// An uncompressed restore writes only into the company's folder, whatever folder the backup's header names, and
// goes on into it when the user asked for the header's folder.
TEST_F(UserFiles, ARestoreWritesOnlyIntoTheCompanysFolder) {
    struct Attendant : backup::VolumeSource {
        void tell(std::string_view text) override { told.emplace_back(text); }
        Answer ask(std::string_view) override { return answer; }
        Answer answer = Answer::Yes;
        std::vector<std::string> told;
    };
    const auto word = [](std::size_t value) { return std::string{char(value), char(value >> 8)}; };
    const std::string entry = word(8 + 10) + word(4) + word(0) + word(0x5A64) + word(0) + "NOTES.TXT" + '\0' + "mine";
    const std::string folder = at("restored");
    ASSERT_TRUE(makeFolders(folder));
    for (const std::string& header : {at("elsewhere") + "\\", std::string("C:\\..\\..\\ESCAPED\\"),
                                      std::string("..\\..\\ESCAPED\\"), std::string("/tmp/ESCAPED/")}) {
        SCOPED_TRACE(header);
        const std::string volume = word(17 + header.size()) + word(1) + word(100) + std::string(10, 'x') + header +
                                   '\0' + entry + word(0xFFFF);
        ASSERT_TRUE(replaceFile(at("KESTBACK.001"), volume));
        const auto before = support::contentsOf(company.home().path(""));

        // Asked to follow the backup's folder, it says that it will not, and restores into the company's, as for No.
        Attendant user;
        for (const auto answer : {backup::VolumeSource::Answer::Yes, backup::VolumeSource::Answer::No}) {
            user.answer = answer;
            ASSERT_TRUE(backup::RestoreUncompressed(at("KESTBACK.001"), folder, user));
            EXPECT_EQ(readFile(joinPath(folder, "NOTES.TXT")), "mine");
            ASSERT_TRUE(removeFile(joinPath(folder, "NOTES.TXT")));
            EXPECT_EQ(support::contentsOf(company.home().path("")), before);
        }
        ASSERT_EQ(user.told.size(), 1u);
        EXPECT_TRUE(user.told[0].starts_with("The backup names the folder")) << user.told[0];
        EXPECT_NE(user.told[0].find("restores into\n" + folder), std::string::npos) << user.told[0];
        EXPECT_FALSE(folderExists(joinPath(parentFolder(parentFolder(programFolder())), "ESCAPED")) ||
                     folderExists("/tmp/ESCAPED"));

        user.answer = backup::VolumeSource::Answer::Cancel;
        EXPECT_FALSE(backup::RestoreUncompressed(at("KESTBACK.001"), folder, user));
        EXPECT_EQ(support::contentsOf(company.home().path("")), before);
    }
}

// A file whose name a backup cannot store is named, with the reason; the user backs up the rest, or makes no backup.
TEST_F(UserFiles, AFileThatCannotBeBackedUpIsNamedAndMayBeLeftOut) {
    struct Attendant : backup::VolumeSource {
        bool confirm(std::string_view text) override {
            asked.emplace_back(text);
            return goOn;
        }
        bool goOn = false;
        std::vector<std::string> asked;
    };
    const std::string folder = at("books"), file = at("drive/SAFE.001");
    const std::string longName = "LETTER/" + std::string(250, 'n') + ".txt";
    for (const std::string& name :
         {longName, std::string("MEMO/a:b.txt"), std::string("a:b.txt"), std::string("TOLDATA/SALES.DTA")})
        write(joinPath(folder, name));
    ASSERT_TRUE(makeFolders(at("drive")));

    Attendant user;
    EXPECT_FALSE(backup::backUp({folder, file, "Fern & Co", ""}, user));
    ASSERT_EQ(user.asked.size(), 1u);
    // At the top of the folder it would stand for a drive.
    EXPECT_NE(user.asked[0].find("\na:b.txt - " + std::string(msg::NameNotRestorable.text)), std::string::npos);
    EXPECT_NE(user.asked[0].find(std::string(250, 'n') + ".txt - " + msg::NameTooLong.text), std::string::npos);
    EXPECT_FALSE(fileExists(file));

    user.goOn = true;
    ASSERT_TRUE(backup::backUp({folder, file, "Fern & Co", ""}, user));
    ASSERT_TRUE(backup::restore(at("drive/SAFE"), at("restored"), user));
    // Below the top a colon is a letter like any other.
    EXPECT_EQ(support::contentsOf(at("restored")),
              (support::FolderContents{{"MEMO/a:b.txt", "mine"}, {"TOLDATA/SALES.DTA", "mine"}}));
}

}  // namespace
}  // namespace app
