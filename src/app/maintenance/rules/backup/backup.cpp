#include "app/maintenance/rules/backup/backup.h"

#include <algorithm>

#include "app/maintenance/rules/backup/staged_files.h"
#include "app/maintenance/rules/backup/volume_format.h"
#include "app/res/texts/backup.h"
#include "app/res/texts/common.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/journal.h"
#include "platform/base/compress/compress.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app::backup {
namespace {

using namespace platform;
using records::bytesOf;

constexpr std::string_view kSkippedNames[] = {"COMPANY", "COMPANY.", "USER.DTA", "QUEUE.DTA"};
// Only a name that ends with one of these is a program's, a printer's or a work file: names are long now, and one
// such as "Reply.Complaint.LYT" that merely holds ".COM" is the company's own, and must not be left out.
constexpr std::string_view kSkippedEndings[] = {".COM", ".HLP", ".PRN", ".BAT", ".EXE",          ".DLL",
                                                ".DAT", ".ICO", ".PIF", ".NAM", kStagedExtension};

// A disk must take at least one block, or the backup would ask for disks for ever.
constexpr std::int64_t kSmallestVolume = sizeof(BackupVolumeHeader) + sizeof(BackupFileHeader) + kImplodedBlockSize;

bool isSkipped(std::string_view name, std::string_view backupFile) {
    const std::string capitals = upperCase(name);
    return isVolumeName(backupFile, name) || recfile::isJournalName(capitals) ||
           std::ranges::count(kSkippedNames, capitals) > 0 ||
           std::ranges::any_of(kSkippedEndings, [&](std::string_view ending) { return capitals.ends_with(ending); });
}

class Backup {
public:
    Backup(const BackupRequest& request, VolumeSource& source) : request_(request), source_(source) {
        header_.company.setUnpadded(request.companyName);
        header_.description.setUnpadded(request.description);
    }

    Outcome run() {
        if (!leaveOutUnstorable()) return outcome_;
        if (CreateBackupVolume() && BackupFolder("") && finishVolume())
            if (const auto stuck = staged_.commit()) BackupError(msg::BackupCannotCreate, *stuck);
        if (onDisk_) removeFile(volume());  // it is unfinished
        return outcome_;
    }

private:
    std::string volume() const { return volumePath(request_.backupFile, status_.disk); }

    // Only the first is kept. Gives false, for the caller to pass on.
    bool BackupError(Msg what, std::string_view path) {
        if (outcome_) outcome_ = failedOn(what, resolvePath(path));
        return false;
    }

    bool write(std::int64_t offset, std::string_view bytes) {
        return (onDisk_ ? onDisk_.write(offset, bytes) : staged_.write(offset, bytes)) ||
               BackupError(msg::BackupCannotWrite, volume());
    }

    bool append(std::string_view bytes) {
        end_ += std::ssize(bytes);
        return write(end_ - std::ssize(bytes), bytes);
    }

    bool fits(std::size_t count) const { return end_ + static_cast<std::int64_t>(count) <= room_; }

    // A removable disk is written in place, since it is taken out before the set is complete.
    bool CreateBackupVolume() {
        source_.show(status_);
        const std::string path = volume();
        if (source_.isRemovable()) onDisk_ = File(path, Access::Create);
        const bool created = source_.isRemovable() ? bool(onDisk_) : !staged_.holds(path) && staged_.begin(path);
        if (!created) return BackupError(msg::BackupCannotCreate, path);

        room_ = source_.room(parentFolder(fullPath(path)));
        if (room_ < kSmallestVolume) return BackupError(msg::BackupCannotWrite, path);
        end_ = 0;
        header_.disk = static_cast<std::uint16_t>(status_.disk);
        header_.continued = 0;
        return append(bytesOf(header_));
    }

    bool finishVolume() {
        if (!(onDisk_ ? onDisk_.flush() : staged_.finish())) return BackupError(msg::BackupCannotWrite, volume());
        onDisk_ = File();
        return true;
    }

    // A fixed disk that is full has no other to put in its place.
    bool NextBackupVolume() {
        if (!source_.isRemovable()) return BackupError(msg::DiskFullAt, volume());
        header_.continued = 1;
        if (!write(0, bytesOf(header_)) || !finishVolume()) return false;
        earlierVolumes_.push_back(fingerprint());

        const int full = status_.disk++;
        const DiskRequest request{status_.disk, format(msg::DiskFull.text, full),
                                  format(msg::LabelTheDisk.text, status_.disk)};
        do {
            if (!source_.askForDisk(request)) outcome_ = cancelled();
        } while (outcome_ && source_.isRemovable() && std::ranges::count(earlierVolumes_, fingerprint()) > 0);
        return outcome_ && CreateBackupVolume();
    }

    // Tells the volume now in the drive from any other of the same name.
    std::string fingerprint() const {
        const File file(volume(), Access::Read);
        std::string start(kSmallestVolume, '\0');
        // A volume that cannot be read is told apart by its name alone.
        if (file) (void)file.read(0, start.data(), start.size());
        return start + volume();
    }

    // Visits the files of the company that a backup takes, as visit(relative path, entry), while it gives true.
    bool forEachFile(const std::string& relativeFolder, const auto& visit) {
        const std::string folder = request_.companyFolder + relativeFolder;
        const auto entries = listFolder(folder);
        if (!entries) return BackupError(msg::BackupCannotOpen, folder);

        return std::ranges::all_of(*entries, [&](const FolderEntry& entry) {
            const std::string relativePath = relativeFolder + '/' + entry.name;
            if (entry.kind == FolderEntry::Kind::Folder && IsCompanySubfolder(entry.name))
                return forEachFile(relativePath, visit);
            if (entry.kind != FolderEntry::Kind::File || isSkipped(entry.name, request_.backupFile)) return true;
            return visit(relativePath, entry);
        });
    }

    bool BackupFolder(const std::string& relativeFolder) {
        return forEachFile(relativeFolder, [&](const std::string& relativePath, const FolderEntry& entry) {
            return BackupFile(relativePath, entry);
        });
    }

    // A file whose name the backup cannot store is named to the user, who may back up the rest, or give up before
    // anything is written.
    bool leaveOutUnstorable() {
        std::string named;
        const bool listed = forEachFile("", [&](const std::string& relativePath, const FolderEntry&) {
            if (const auto why = whyUnstorable(relativePath))
                named += "\n" + textFromPath(relativePath.substr(1)) + " - " + why->text;
            return true;
        });
        if (!listed || named.empty()) return listed;
        if (source_.confirm(msg::UnstorableNames.text + named)) return true;
        outcome_ = cancelled();
        return false;
    }

    // The path as a backup stores it, and as a restore would take it.
    static std::string storedPath(const std::string& relativePath) {
        std::string stored = textFromPath(relativePath);
        std::ranges::replace(stored, '/', '\\');
        return stored;
    }

    std::optional<Msg> whyUnstorable(const std::string& relativePath) const {
        const std::string stored = storedPath(relativePath);
        if (stored.size() > entry_.path.kWidth) return msg::NameTooLong;
        if (!safeTarget(request_.companyFolder, stored.substr(1))) return msg::NameNotRestorable;
        return std::nullopt;
    }

    bool BackupFile(const std::string& relativePath, const FolderEntry& file) {
        if (whyUnstorable(relativePath)) return true;  // the user chose to leave it out
        const std::string path = request_.companyFolder + relativePath;
        status_.file = textFromPath(file.name);
        status_.size = 0;
        source_.show(status_);

        const File input(path, Access::Read);
        if (!input) return BackupError(msg::BackupCannotOpen, path);
        describe(relativePath, file);
        if ((!fits(sizeof entry_) && !NextBackupVolume()) || !beginEntry()) return false;

        inputOffset_ = 0;
        const bool stored = implode([&](std::span<std::uint8_t> buffer) { return __READBUFFER(input, path, buffer); },
                                    [&](std::span<const std::uint8_t> block) { return __WRITEBUFFER(block); });
        return stored && outcome_ && endEntry();
    }

    void describe(const std::string& relativePath, const FolderEntry& file) {
        const FileStamp stamp = FileStamp::of(file.modified);
        const bool readOnly = isReadOnly(request_.companyFolder + relativePath);
        entry_.path.setUnpadded(storedPath(relativePath));
        entry_.time = stamp.time;
        entry_.date = stamp.date;
        entry_.attributes = BackupFileHeader::Archive | (readOnly ? BackupFileHeader::ReadOnly : 0);
    }

    bool beginEntry() {
        entryOffset_ = end_;
        entry_.takenIn = entry_.stored = 0;
        return append(bytesOf(entry_));
    }

    bool endEntry() { return write(entryOffset_, bytesOf(entry_)); }

    std::size_t __READBUFFER(const File& input, std::string_view path, std::span<std::uint8_t> buffer) {
        const auto count = input.read(inputOffset_, buffer.data(), buffer.size());
        if (!count) {
            BackupError(msg::BackupCannotRead, path);
            return 0;
        }
        inputOffset_ += static_cast<std::int64_t>(*count);
        entry_.takenIn = entry_.takenIn + static_cast<std::uint32_t>(*count);
        return *count;
    }

    bool __WRITEBUFFER(std::span<const std::uint8_t> block) {
        if (!outcome_ || (!fits(block.size()) && !(endEntry() && NextBackupVolume() && beginEntry()))) return false;
        if (!append({reinterpret_cast<const char*>(block.data()), block.size()})) return false;

        entry_.stored = entry_.stored + static_cast<std::uint32_t>(block.size());
        status_.size = entry_.stored;
        status_.total += std::ssize(block);
        source_.show(status_);
        return true;
    }

    const BackupRequest& request_;
    VolumeSource& source_;
    Outcome outcome_;
    TransferStatus status_;

    StagedFiles staged_;  // the volumes on a fixed drive
    File onDisk_;         // or the one on a removable disk
    std::vector<std::string> earlierVolumes_;
    BackupVolumeHeader header_;
    std::int64_t room_ = 0;
    std::int64_t end_ = 0;

    BackupFileHeader entry_;
    std::int64_t entryOffset_ = 0;
    std::int64_t inputOffset_ = 0;
};

}  // namespace

// Under the writer lock, so that no other copy's action is half done in the copy, and after any that was cut off has
// been undone.
Outcome backUp(const BackupRequest& request, VolumeSource& source) {
    Books books;
    books.setFolder(request.companyFolder);
    if (!folderExists(books.dataFolder())) return Backup(request, source).run();
    const recfile::Action still(books.files);
    if (!still && still.refusal() != recfile::Action::Refusal::Failed) return refusalOf(still);
    const std::uint64_t fullBefore = writesRefusedForSpace();
    return sayingWhenTheDiskIsFull(Backup(request, source).run(), fullBefore);
}

}  // namespace app::backup
