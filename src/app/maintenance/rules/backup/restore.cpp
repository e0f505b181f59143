/*
 * Restores a company's folder from a set of compressed volumes. restore() works through
 * intoTheBooks(), which takes the books alone and opens one journalled action, or runs the work
 * bare where there is no data folder yet. A Restore then walks the entries volume by volume, while
 * explode draws a file's compressed bytes from __READBUFFER and hands its contents to
 * __WRITEBUFFER, which stages them. place_, partLeft_ and status_.disk say where reading stands,
 * so a file can run on into the next volume.
 */
#include "app/maintenance/rules/backup/restore.h"

#include <algorithm>

#include "app/maintenance/rules/backup/staged_files.h"
#include "app/maintenance/rules/backup/volume_format.h"
#include "app/res/texts/backup.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "platform/base/compress/compress.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app::backup {
namespace {

using namespace platform;

// Good for one run, as outcome_ and the staged files are not reset. backupFile_ and destination_
// refer to the caller's text, which has to outlive the object.
class Restore {
public:
    Restore(std::string_view backupFile, std::string_view destination, VolumeSource& source,
            std::string booksFolder = {})
        : backupFile_(backupFile), destination_(destination), source_(source) {
        staged_.joinAction(std::move(booksFolder));
    }

    // The files are put in place only once the whole set has proved sound: a set that failed half way would leave
    // books part old and part new, which nothing could post into or repair.
    Outcome run() {
        if (OpenRestoreVolume() && RestoreVolumes())
            if (const auto stuck = staged_.commit()) BackupError(msg::BackupCannotCreate, *stuck);
        return outcome_;
    }

private:
    std::string volumeName() const { return resolvePath(volumePath(backupFile_, status_.disk)); }

    // Only the first is kept. Gives false, for the caller to pass on.
    bool BackupError(Msg what, std::string_view path) {
        // A prompt cancelled in the middle of a file comes back to RestoreFile as unsound data.
        // Keeping the first outcome stops it from being reported as a corrupt backup.
        if (outcome_) outcome_ = failedOn(what, path);
        return false;
    }

    bool askForDisk(std::string reason) {
        // Closed before the prompt, so that the volume is not held open while the disk is changed.
        volume_ = File();
        if (!source_.askForDisk({status_.disk, std::move(reason), format(msg::DiskWithLabel.text, status_.disk)}))
            outcome_ = cancelled();
        return static_cast<bool>(outcome_);
    }

    // Loops until the volume found has the magic and the number in status_.disk; a missing file, a
    // foreign one or a wrong disk leads to another prompt. A file that opens but whose size or
    // header cannot be read ends the restore instead.
    bool OpenRestoreVolume() {
        source_.show(status_);
        for (;;) {
            volume_ = File(volumeName(), Access::Read);
            const auto size = volume_ ? volume_.size() : std::nullopt;
            place_ = 0;
            if (volume_ && !(size && take(&header_, sizeof header_)))
                return BackupError(msg::BackupCannotRead, volumeName());

            const bool found = volume_ && header_.hasMagic();
            volumeSize_ = size.value_or(0);
            if (found && header_.disk == status_.disk) return true;
            if (!askForDisk(found ? format(msg::IncorrectDisk.text, int{header_.disk}) : msg::NoBackupOnDisk.text))
                return false;
        }
    }

    bool nextVolume() {
        ++status_.disk;
        return askForDisk("") && OpenRestoreVolume();
    }

    std::int64_t unread() const { return volumeSize_ - place_; }

    // Moves place_ on even when the read fails, so a false has to end the reading of this volume.
    bool take(void* bytes, std::size_t count) {
        place_ += static_cast<std::int64_t>(count);
        return volume_.readExactly(place_ - static_cast<std::int64_t>(count), bytes, count);
    }

    // With less than an entry header left, the last volume has to be used up to the byte, while a
    // continued one leads on to the next.
    bool RestoreVolumes() {
        for (;;) {
            BackupFileHeader entry;
            if (unread() >= static_cast<std::int64_t>(sizeof entry)) {
                if (!take(&entry, sizeof entry)) return BackupError(msg::BackupCannotRead, volumeName());
                if (!RestoreFile(entry)) return false;
            } else if (header_.continued == 0) {
                return unread() == 0 || BackupError(msg::BackupCorrupt, volumeName());
            } else if (!nextVolume()) {
                return false;
            }
        }
    }

    bool RestoreFile(const BackupFileHeader& entry) {
        const std::string_view path = entry.path;
        const bool terminated = entry.path.bytes[path.size()] == '\0';
        // The leading backslash is required and then dropped: "\DATA\A.DAT" is looked up as
        // "DATA\A.DAT" below the destination.
        const auto target =
            terminated && path.starts_with('\\') ? safeTarget(destination_, path.substr(1)) : std::nullopt;
        if (!target) return BackupError(msg::BackupCorrupt, pathFromText(path));
        if (!staged_.begin(*target)) return BackupError(msg::BackupCannotCreate, *target);

        status_.file = textFromPath(fileName(*target));
        status_.size = expectedSize_ = 0;
        source_.show(status_);
        // beginPart goes first because __READBUFFER counts down the partLeft_ that it sets.
        const bool sound = beginPart(entry) &&
                           explode([&](std::span<std::uint8_t> buffer) { return __READBUFFER(entry, buffer); },
                                   [&](std::span<const std::uint8_t> block) { return __WRITEBUFFER(*target, block); });
        if (!sound || status_.size != expectedSize_) return BackupError(msg::BackupCorrupt, *target);

        // Stored bytes that explode did not ask for are skipped, or the next entry would be read
        // from the middle of this one.
        place_ += partLeft_;
        const bool readOnly = entry.attributes & BackupFileHeader::ReadOnly;
        return staged_.finish(FileStamp{entry.date, entry.time}.moment(), readOnly) ||
               BackupError(msg::BackupCannotWrite, *target);
    }

    // Needs place_ just past the part's header, so that unread() covers the stored bytes alone.
    // Sizes add up over the parts: takenIn of 30000 and then 12000 makes expectedSize_ 42000.
    bool beginPart(const BackupFileHeader& part) {
        partLeft_ = part.stored;
        expectedSize_ += part.takenIn;
        return partLeft_ <= unread();
    }

    // The part has to reach the very end of a volume marked as continued, and the next volume has
    // to open with an entry of the same path. header_ is tested first because nextVolume()
    // overwrites it.
    bool continueInNextVolume(const BackupFileHeader& entry) {
        BackupFileHeader part;
        return header_.continued != 0 && unread() == 0 && nextVolume() && take(&part, sizeof part) &&
               part.path == entry.path && beginPart(part);
    }

    std::size_t __READBUFFER(const BackupFileHeader& entry, std::span<std::uint8_t> buffer) {
        // A loop, since a part may have no stored bytes in its volume. Giving 0 stands for the end
        // of the input.
        while (partLeft_ == 0)
            if (!continueInNextVolume(entry)) return 0;

        const std::size_t count = std::min(buffer.size(), static_cast<std::size_t>(partLeft_));
        partLeft_ -= static_cast<std::int64_t>(count);
        // The || binds before the ?:, so a failed read records its error and gives 0.
        return take(buffer.data(), count) || BackupError(msg::BackupCannotRead, volumeName()) ? count : 0;
    }

    // Refuses a block once a failure is recorded, and one that would pass the announced size: with
    // 40960 of 42000 bytes written, 4096 more would make 45056.
    bool __WRITEBUFFER(const std::string& target, std::span<const std::uint8_t> block) {
        if (!outcome_ || status_.size + std::ssize(block) > expectedSize_) return false;
        if (!staged_.write(status_.size, {reinterpret_cast<const char*>(block.data()), block.size()}))
            return BackupError(msg::BackupCannotWrite, target);

        // The size so far is also the offset of the next write, so it grows only after a write
        // that succeeded.
        status_.size += std::ssize(block);
        status_.total += std::ssize(block);
        source_.show(status_);
        return true;
    }

    std::string_view backupFile_;
    std::string_view destination_;
    VolumeSource& source_;
    Outcome outcome_;
    TransferStatus status_;
    StagedFiles staged_;

    File volume_;
    BackupVolumeHeader header_;
    std::int64_t volumeSize_ = 0;
    std::int64_t place_ = 0;

    std::int64_t partLeft_ = 0;      // of the file's compressed bytes in this volume
    std::int64_t expectedSize_ = 0;  // by the parts seen so far
};

}  // namespace

// Decided by elimination: a readable first file without a header that readVolumeHeader accepts
// gives true, whatever else it may be.
bool isUncompressedBackup(std::string_view backupFile) {
    const std::string first = volumePath(backupFile, 1);
    return File(first, Access::Read) && !readVolumeHeader(first);
}

Outcome intoTheBooks(std::string_view companyFolder, const std::function<Outcome(std::string booksFolder)>& restore) {
    Books books;
    books.setFolder(companyFolder);
    if (!folderExists(books.dataFolder())) return restore({});

    const BooksAlone alone(books, msg::RestoringAlone);
    if (!alone) return alone.begun();
    recfile::Action action(books.files);
    // Where no journal can be made, nothing can be written either: the restore says which file it could not make.
    if (!action && action.refusal() == recfile::Action::Refusal::Failed)
        return failedOn(msg::BackupCannotCreate, joinPath(books.dataFolder(), recfile::kJournalName));
    if (!action) return refusalOf(action);
    // Counted before the restore, so that only writes refused during it can put its failure down
    // to a full disk.
    const std::uint64_t fullBefore = writesRefusedForSpace();
    const Outcome restored = sayingWhenTheDiskIsFull(restore(books.dataFolder()), fullBefore);
    if (restored && !action.commit()) return failed(msg::ChangeNotStored);
    return restored;
}

// The temporary Restore is destroyed before intoTheBooks() commits the action, so its staged files
// are tidied away while the books are still held.
Outcome restore(std::string_view backupFile, std::string_view companyFolder, VolumeSource& source) {
    return intoTheBooks(companyFolder, [&](std::string booksFolder) {
        return Restore(backupFile, companyFolder, source, std::move(booksFolder)).run();
    });
}

}  // namespace app::backup
