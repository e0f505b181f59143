// Books that several stations, companies and attempts share: passwords every station can read, a company that failed
// to be made, and a group consolidated from damaged or odd books.
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include "app/period/rules/consolidation.h"
#include "app/res/texts/company.h"
#include "app/res/texts/period.h"
#include "app/shell/rules/companies.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/rights.h"
#include "app/shell/rules/unfinished_company.h"
#include "kit/recfile/keys.h"
#include "kit/utils/dates.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "scenarios/faults/processes.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

// Every station and user reads the passwords in the shared company files alike, whatever their own settings hold.
TEST(SharedBooks, NoSettingChangesHowPasswordsAreStored) {
    const support::TempHome home;
    const StoredPassword before = storedPassword("Secret1");
    for (const char* value : {"85", "0", "255"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(WritePrivateProfileString("Tolbane", "ScrambleByte", value));
        EXPECT_EQ(storedPassword("Secret1"), before);
        EXPECT_EQ(plainPassword(before), "Secret1");
    }
}

// The product finder offers New only to a user whose rights let them keep product records. Those rights have a row
// of their own, which no module of the rights dialog covers.
TEST(SharedBooks, ProductRecordsFollowTheirOwnRowOfRights) {
    AccessRights rights = everyRight();
    EXPECT_TRUE(mayKeepProductRecords(rights));
    setAllAccess(rights, AccessLevel::None);
    EXPECT_TRUE(mayKeepProductRecords(rights));
    rights[5][1] = 1;  // the record screen of the products' row, denied
    EXPECT_FALSE(mayKeepProductRecords(rights));
}

// A creation that fails at a file call, early or late, leaves the folder as it found it and unregistered, so that the
// next attempt in the same folder is not refused. (A creation makes thousands of calls: every one would take minutes.)
TEST(SharedBooks, AFailedCreationLeavesNothingThatRefusesTheNextOne) {
    support::TempCompany current;
    Progress unseen;
    const std::string folder = current.home().path("Books");
    const auto create = [&] { return createCompany(folder, current.company, current.folder(), unseen); };
    for (int nth = 1;; nth = nth * 3 / 2 + 1) {
        SCOPED_TRACE(nth);
        Outcome made;
        {
            const support::FailingFileCall failing(nth);
            made = create();
            if (!failing.happened()) {
                ASSERT_TRUE(made);
                break;
            }
        }
        if (made) {
            ASSERT_TRUE(DeleteCompany(folder));
            (void)removeTree(folder);
            continue;
        }
        EXPECT_FALSE(folderExists(folder));
        EXPECT_FALSE(CompanyRegister().lists(folder));
    }
    EXPECT_TRUE(fileExists(setupFileOf(folder)));
    EXPECT_TRUE(CompanyRegister().lists(folder));
}

// What a killed creation left, told apart by which folders exist and what stands in them.
std::string shapeOf(const std::string& folder) {
    const auto namesIn = [](const std::string& path) {
        std::string names = folderExists(path) ? "[" : "-";
        for (const FolderEntry& entry : listFolder(path).value_or(std::vector<FolderEntry>()))
            names += entry.name + " ";
        return names;
    };
    return namesIn(stagingFolderOf(folder)) + namesIn(folder) + (isUnfinishedCompany(folder) ? " unfinished" : "") +
           (CompanyRegister().lists(folder) ? " listed" : "");
}

// A creation killed as it is about to change the disk, at each change in turn, leaves nothing, or what the next
// creation in the same folder clears and accepts, or the company made and registered. The next creation is run
// after the first kill that leaves each kind of leftover. Nothing of the user's beside it is touched.
TEST(SharedBooks, ACreationKilledAtAnyChangeLeavesWhatTheNextOneAccepts) {
    support::TempCompany current;
    Progress unseen;
    const std::string folder = current.home().path("Books");
    const std::string mine = current.home().path("Books.txt");
    ASSERT_TRUE(replaceFile(mine, "the user's"));
    const auto create = [&] { return bool(createCompany(folder, current.company, current.folder(), unseen)); };
    std::set<std::string> triedAfter;
    int change = 1;
    for (; !testing::Test::HasFailure() && support::killedAtChange(change, create); ++change) {
        SCOPED_TRACE("killed at change " + std::to_string(change));
        const bool listed = CompanyRegister().lists(folder);
        if (listed) {
            EXPECT_TRUE(fileExists(setupFileOf(folder)));
        } else {
            EXPECT_TRUE(checkNewCompanyFolder(folder));
            const std::string staging = stagingFolderOf(folder);
            EXPECT_TRUE(!folderExists(staging) || isUnfinishedStaging(staging));
        }
        if (triedAfter.insert(shapeOf(folder)).second && !listed) {
            EXPECT_TRUE(create());
            EXPECT_TRUE(fileExists(setupFileOf(folder)));
            EXPECT_FALSE(folderExists(stagingFolderOf(folder)));
        }
        if (CompanyRegister().lists(folder)) {
            EXPECT_TRUE(DeleteCompany(folder).detail.empty());
        }
        (void)removeTree(folder);
        (void)removeTree(stagingFolderOf(folder));
    }
    EXPECT_GT(change, 10);
    // Among them a company placed but not yet registered, and one registered whose mark was still there.
    EXPECT_TRUE(
        std::ranges::any_of(triedAfter, [](const std::string& shape) { return shape.ends_with("unfinished"); }));
    EXPECT_TRUE(std::ranges::any_of(triedAfter, [](const std::string& shape) { return shape.ends_with("listed"); }));
    EXPECT_EQ(readFile(mine), "the user's");
}

// What only looks like a creation's leftover is the user's: the folder is refused and kept as it is.
TEST(SharedBooks, NoCreationTakesTheUsersFilesForItsLeftovers) {
    support::TempCompany current;
    Progress unseen;
    const std::string folder = current.home().path("Books");
    const struct {
        const char* what;
        std::string path;
    } owned[] = {
        {"a layout in a folder named as a company's", joinPath(folder, "LETTER/MINE.LYT")},
        {"a file where the company is made", joinPath(stagingFolderOf(folder), "NOTES.TXT")},
        {"a file that bears the mark's name", joinPath(folder, std::string(kDataFolder) + "/UNFINISH.NEW")},
    };
    for (const auto& [what, path] : owned) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(makeFolders(parentFolder(path)) && replaceFile(path, "the user's"));
        EXPECT_FALSE(createCompany(folder, current.company, current.folder(), unseen));
        EXPECT_EQ(readFile(path), "the user's");
        EXPECT_FALSE(CompanyRegister().lists(folder));
        (void)removeTree(folder);
        (void)removeTree(stagingFolderOf(folder));
    }
}

struct Consolidation : testing::Test {
    support::TempCompany parent;
    support::TempCompany member{"member"};
    DateNumber today = utils::DATESTRINGTONUMBER("26/12/26");

    Outcome consolidate() {
        return period::consolidate(parent, {member.folder()}, today, [](auto...) {});
    }
};

// A control-account slot of the first company that its index cannot renumber keeps its value rather than becoming 0,
// which would leave the group refusing work with its control accounts corrupt.
TEST_F(Consolidation, AControlSlotThatCannotBeRenumberedKeepsItsValue) {
    constexpr int kSlot = 3;
    constexpr RecordNo kUnindexed = 9000;
    member.control.slots[kSlot] = kUnindexed;
    ASSERT_TRUE(member.saveControl());
    const RecordNo indexed = member.control.slots[0];
    ASSERT_TRUE(consolidate());
    ASSERT_TRUE(parent.loadControl());
    EXPECT_EQ(parent.control.slots[kSlot], kUnindexed);
    EXPECT_NE(parent.control.slots[0], 0);
    EXPECT_NE(indexed, 0);
}

// A company whose nominal files open but cannot be read is called damaged, with the file and the way to check it; one
// whose file is missing is still one that would not open. Either way the parent is as it was.
TEST_F(Consolidation, ADamagedCompanyIsCalledDamagedAndLeavesTheParentAlone) {
    struct Case {
        const char* damage;
        DataFile file;
        std::function<void(recfile::FileControlBlock& file)> harm;
        Msg said;
    };
    const Case cases[] = {
        {"entries beyond the accounts", DataFile::Nominal,
         [](recfile::FileControlBlock& file) {
             ASSERT_TRUE(replaceFile(file.path, readFile(file.path)->substr(0, file.recordLength)));
         },
         msg::MemberBooksDamaged},
        {"an entry that names no account", DataFile::NominalIndex,
         [](recfile::FileControlBlock& keys) {
             const recfile::IndexEntry first = readLiveKeys(keys).value().front();
             std::string bytes = *readFile(keys.path);
             const std::string entry = encodeEntry(keys, first.key, first.record);
             bytes.replace(bytes.find(entry), entry.size(), encodeEntry(keys, first.key, 0));
             ASSERT_TRUE(replaceFile(keys.path, bytes));
         },
         msg::MemberBooksDamaged},
        {"no accounts file", DataFile::Nominal,
         [](recfile::FileControlBlock& file) { ASSERT_TRUE(removeFile(file.path)); }, msg::UnableToOpenFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        support::TempCompany damaged("damaged");
        c.harm(damaged[c.file]);
        const auto before = support::contentsOf(parent.folder());
        const Outcome outcome = period::consolidate(parent, {damaged.folder()}, today, [](auto...) {});
        EXPECT_EQ(outcome.message, c.said);
        EXPECT_TRUE(support::hasContents(parent.folder(), before));
        if (c.said == msg::MemberBooksDamaged) {
            EXPECT_NE(outcome.detail.find("Data Medic"), std::string::npos) << outcome.detail;
            EXPECT_NE(outcome.detail.find(damaged.folder()), std::string::npos) << outcome.detail;
        }
    }
}

}  // namespace
}  // namespace app
