/*
 * Backs up a small company folder, restores it into another folder, and compares the two by
 * content. Floppies plays a drive with changeable disks by swapping the contents of one folder, so
 * that spanning, wrong disks and full disks can be tried without hardware. Failing cases also
 * check that the target folder is exactly as it was before. A second fixture builds volumes of the
 * uncompressed format byte by byte, because only the restoring of that format is tested here.
 */
#include "app/maintenance/rules/backup/backup.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "app/maintenance/rules/backup/restore.h"
#include "app/maintenance/rules/backup/volume_format.h"
#include "app/res/texts/backup.h"
#include "app/res/texts/common.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/file_faults.h"
#include "support/temp_home.h"

namespace app::backup {
namespace {

using namespace platform;
using namespace std::string_literals;
using support::contentsOf;
using support::FolderContents;
using support::hasContents;
using Lines = std::vector<std::string>;

// The seed is the size, so a given size yields the same bytes in every run. Random bytes hardly
// compress, which keeps the backup big enough to need several disks.
std::string noise(std::size_t size) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

void put(const std::string& folder, const FolderContents& files) {
    for (const auto& [name, bytes] : files) {
        const std::string path = joinPath(folder, name);
        ASSERT_TRUE(makeFolders(parentFolder(path)) && replaceFile(path, bytes));
    }
}

// A drive of small disks, and a user who once leaves the wrong one in it whenever `slips` says so.
struct Floppies : VolumeSource {
    explicit Floppies(std::string drive) : folder(std::move(drive)) {}

    bool isRemovable() const override { return removable; }
    std::int64_t room(std::string_view) const override { return 10'000; }

    // The request is noted even when it is refused. With slips at 1, the first request leaves the
    // old disk in and still answers yes, and the second inserts the right one. A fixed disk is
    // never swapped.
    bool askForDisk(const DiskRequest& request) override {
        prompts.push_back(request.reason + '/' + request.label);
        if (request.disk > lastToInsert) return false;
        if (removable && slips-- <= 0) insert(request.disk);
        return true;
    }

    void insert(int disk) {
        // Stores the folder under the number of the disk now in the drive, then fills it from the
        // new one. On the first insert(2), the folder is kept as disk 1 and becomes empty, because
        // disks[2] is created empty.
        disks[std::exchange(inDrive, disk)] = contentsOf(folder);
        support::restoreContents(folder, disks[disk]);
    }

    std::string folder;
    bool removable = true;
    int slips = 0;
    int lastToInsert = 99;
    int inDrive = 1;
    std::map<int, FolderContents> disks;
    Lines prompts;
};

class Backups : public testing::Test {
protected:
    Backups() {
        put(company, books);
        EXPECT_TRUE(makeFolders(drive) && makeFolders(elsewhere));
    }

    Outcome backUpTo(const std::string& file, VolumeSource& source) {
        return backUp({company, file, "Fern & Co", "Before the year end"}, source);
    }

    // Must be declared before the paths, which are built from it as the members are initialised in
    // order.
    support::TempHome home;
    const std::string company = home.path("company");
    const std::string elsewhere = home.path("elsewhere");
    const std::string drive = home.path("drive");
    const std::string volume = drive + "/SAFE.001";
    const FolderContents books{{"LETTER/Caf\xC3\xA9.LYT", "letter"},
                               {"MEMO/EMPTY.SLM", ""},
                               {"TOLDATA/POSTING.DTA", noise(25'000)},
                               {"TOLDATA/SALES.DTA", std::string(100'000, ' ')},
                               {"X.DATA", noise(3'000)}};
    VolumeSource fixed;
};

TEST_F(Backups, HoldTheCompanysOwnFilesWithTheirDates) {
    // None of these four may reach the backup: the comparison after the restore allows only the
    // files in `books`.
    put(company, {{"TOLDATA/QUEUE.DTA", "q"}, {"setup.exe", "x"}, {"OTHER/SALES.DTA", "x"}, {"SAFE.002", "older"}});
    const std::string letter = "/LETTER/Caf\xC3\xA9.LYT";
    ASSERT_TRUE(setModifiedTime(company + letter, {2025, 3, 4, 5, 6, 8}) && setReadOnly(company + letter, true));
    const std::string inside = company + "/SAFE";
    ASSERT_TRUE(backUpTo(inside, fixed));
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    EXPECT_TRUE(readFile(inside + ".001")->starts_with("KESTBACKUP\0\0\1\1\0\0\0Fern & Co\0"s));

    // The second restore has to replace the read-only letter that the first one left behind.
    for (int time = 0; time < 2; ++time) ASSERT_TRUE(restore(inside, elsewhere, fixed));
    EXPECT_TRUE(hasContents(elsewhere, books));
    const LocalTime modified = listFolder(elsewhere + "/LETTER")->front().modified;
    EXPECT_EQ(std::tuple(modified.year, modified.month, modified.day, modified.hour, modified.second),
              std::tuple(2025, 3, 4, 5, 8));
    EXPECT_TRUE(isReadOnly(elsewhere + letter));
}

TEST_F(Backups, SpanDisksAndAskAgainForAWrongOne) {
    for (const std::string& file : {volume, drive + "/SAFE.BAK"}) {
        const bool numbered = file == volume;
        support::restoreContents(drive, {});
        support::restoreContents(elsewhere, {});
        Floppies floppies(drive);
        floppies.slips = numbered ? 0 : 1;  // the first volume must not be overwritten by the second
        ASSERT_TRUE(backUpTo(file, floppies));
        EXPECT_EQ(floppies.prompts.front(), "Disk 1 full/and label the disk <KEST BACKUP Disk 2>");
        EXPECT_GE(floppies.inDrive, 4);

        // Starts the restore with the wrong disk. Numbered volumes differ in name, so disk 2 has
        // no SAFE.001 to find; SAFE.BAK has the same name on each disk, so the file is found and
        // its disk number gives it away.
        floppies.insert(2);
        floppies.prompts.clear();
        ASSERT_TRUE(restore(file, elsewhere, floppies));
        EXPECT_EQ(floppies.prompts.front(), (numbered ? "Cannot find backup file" : "Incorrect backup disk 2") +
                                                "/with the label <KEST BACKUP Disk 1>"s);
        EXPECT_TRUE(hasContents(elsewhere, books));
    }
}

TEST_F(Backups, LeaveTheOldBackupUntilTheNewOneIsWhole) {
    put(drive, {{"SAFE.001", "the old backup"}});
    Floppies small(drive);
    small.removable = false;
    small.lastToInsert = 2;
    // A fixed disk has no next disk to ask for: it is full, and says where.
    const Outcome full = backUpTo(volume, small);
    EXPECT_EQ(full.message, msg::DiskFullAt);
    EXPECT_EQ(errorText(full), "The disk that holds " + volume + " is full.\nNothing was changed.");
    EXPECT_TRUE(small.prompts.empty());
    EXPECT_TRUE(hasContents(drive, {{"SAFE.001", "the old backup"}}));

    EXPECT_TRUE(support::isWholeOrNothing(drive, [&] { return static_cast<bool>(backUpTo(volume, fixed)); }));
}

TEST_F(Backups, AreRestoredWholeOrNotAtAll) {
    ASSERT_TRUE(backUpTo(volume, fixed));
    const FolderContents live{{"TOLDATA/POSTING.DTA", "live"}, {"TOLDATA/SALES.DTA", "live too"}};
    put(elsewhere, live);

    const std::string sound = readFile(volume).value();
    const std::size_t last = sound.find("\\X.DATA");
    // Overwrites bytes in place, so the volume keeps its length and only the content is wrong.
    const auto changed = [&](std::size_t at, const std::string& bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    // In order: the last byte missing, a cut soon after the last file's header begins, a path that
    // climbs, one with a drive, one without its leading backslash, one with no zero byte to end
    // it, a changed header field, and a changed first byte of data.
    for (const std::string& spoilt :
         {sound.substr(0, sound.size() - 1), sound.substr(0, last + 100), changed(last, "\\..\\X\0"s),
          changed(last, "\\C:\\X\0"s), changed(last, "X\0"s), changed(last, '\\' + std::string(259, 'X')),
          changed(last + offsetof(BackupFileHeader, takenIn), "\1"), changed(last + sizeof(BackupFileHeader), "\1")}) {
        ASSERT_TRUE(replaceFile(drive + "/BAD.001", spoilt));
        EXPECT_EQ(restore(drive + "/BAD.001", elsewhere, fixed).message, msg::BackupCorrupt);
        EXPECT_TRUE(hasContents(elsewhere, live));
        // The letter is intact in the backup, yet must not be left behind when a later file is
        // bad. X would appear in the home folder if the climbing path were followed.
        EXPECT_FALSE(folderExists(elsewhere + "/LETTER") || fileExists(home.path("X")));
    }
    EXPECT_TRUE(
        support::isWholeOrNothing(elsewhere, [&] { return static_cast<bool>(restore(volume, elsewhere, fixed)); }));
}

class UncompressedBackups : public Backups {
protected:
    struct Attendant : VolumeSource {
        bool isRemovable() const override { return removable; }
        void tell(std::string_view text) override { boxes.emplace_back(text); }
        // Notes the text and agrees only if it begins with "Please", so any other question is
        // declined.
        bool confirm(std::string_view text) override { return boxes.emplace_back(text).starts_with("Please"); }
        Answer ask(std::string_view text) override {
            boxes.emplace_back(text);
            return answer;
        }

        bool removable = false;
        Answer answer = Answer::No;
        Lines boxes;
    };

    // Two bytes, low byte first: 9000 is 0x2328 and becomes 0x28, 0x23.
    static std::string word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

    static std::string entry(const std::string& path, const std::string& bytes) {
        // The first word counts what follows it up to the data: four words, the path and its zero
        // byte. For "EMPTY" that is 8 + 5 + 1 = 14.
        return word(path.size() + 9) + word(bytes.size()) + word(0) + word(0x5A64) + word(0) + path + '\0' + bytes;
    }

    void putVolume(int name, int disk, const std::string& stream) {
        const std::string header =
            word(17 + other.size()) + word(disk) + word(100) + std::string(10, 'x') + other + '\0';
        put(drive, {{"KESTBACK.00" + std::to_string(name), header + stream}});
    }

    Outcome run() { return RestoreUncompressed(drive + "/KESTBACK.001", elsewhere, user); }

    const std::string other = home.path("other");
    const std::string stream = entry("TOLDATA\\SALES.DTA", "customers") + entry("EMPTY", "") + word(0xFFFF);
    const FolderContents files{{"EMPTY", ""}, {"TOLDATA/SALES.DTA", "customers"}};
    Attendant user;
};

TEST_F(UncompressedBackups, GoIntoTheCompanysFolderAndMayBeCutAtAnyByte) {
    putVolume(1, 1, stream);
    EXPECT_TRUE(isUncompressedBackup(drive + "/KESTBACK.001"));
    ASSERT_TRUE(run());
    EXPECT_TRUE(hasContents(elsewhere, files));
    ASSERT_EQ(user.boxes.size(), 1U);
    // The folder recorded in the volume is mentioned to the user, but the files go to the folder
    // passed in.
    EXPECT_TRUE(user.boxes[0].ends_with(other));

    putVolume(1, 1, stream.substr(0, 1));
    // The cut falls inside the first entry's length word, so its two bytes have to be joined
    // across the disks.
    putVolume(2, 2, stream.substr(1));
    user.removable = true;
    ASSERT_TRUE(run());
    EXPECT_TRUE(hasContents(elsewhere, files));
}

TEST_F(UncompressedBackups, ChangeNothingUnlessTheyAreWhole) {
    // Without the closing word 0xFFFF the stream has no end, and a fixed disk offers no second
    // volume.
    putVolume(1, 1, stream.substr(0, stream.size() - 2));
    EXPECT_FALSE(run());
    EXPECT_EQ(user.boxes.back(), "Your Disk is full / Operation Aborted");

    putVolume(1, 2, stream);
    user.boxes.clear();
    EXPECT_FALSE(run());
    EXPECT_EQ(user.boxes, Lines{"Incorrect backup disk.  Expected disk: 1, read disk: 2"});

    for (const std::string& hostile : {entry("..\\X", "x"), entry("\\tmp\\X", "x"), word(3) + "abc", word(9000)}) {
        // A good entry comes first, so a restore that wrote files as it read them would leave
        // FIRST behind.
        putVolume(1, 1, entry("FIRST", "x") + hostile + stream);
        EXPECT_FALSE(run());
    }
    EXPECT_TRUE(hasContents(elsewhere, {}));
}

}  // namespace
}  // namespace app::backup
