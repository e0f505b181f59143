// An uncompressed backup is one stream of entries, cut into volumes at any byte. Each volume begins with a header.

#include <algorithm>

#include "app/maintenance/rules/backup/restore.h"
#include "app/maintenance/rules/backup/staged_files.h"
#include "app/maintenance/rules/backup/volume_format.h"
#include "app/res/texts/backup.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace app::backup {
namespace {

using namespace platform;

constexpr std::uint16_t kEndOfEntries = 0xFFFF;
constexpr std::int64_t kChunkSize = 64 * 1024;
constexpr std::size_t kLongestPath = 260;
constexpr std::size_t kDriveLength = 2;

// The folder that was backed up follows.
struct VolumeHeader {
    Word length;  // with the folder
    Word disk;
    Word version;
    records::Unused<10> whenMade{};
};
static_assert(sizeof(VolumeHeader) == 16);

// Its length, with the path, goes before; the path and the file's bytes follow.
struct EntryHeader {
    Count size;
    Word date;
    Word time;
};

std::optional<std::string> upToZero(const std::string& bytes) {
    const auto zero = bytes.find('\0');
    return zero == std::string::npos ? std::nullopt : std::optional(bytes.substr(0, zero));
}

// A folder on a drive that this computer does not have, "C:\BOOKS", stands for one among the companies.
std::string folderNamed(std::string_view text) {
    const std::string path = pathFromText(text);
    if (isAbsolutePath(path)) return fullPath(path);
    return fullPath(joinPath(programFolder(), path.find(':') == 1 ? path.substr(kDriveLength) : path));
}

// The bytes of all the volumes, without their headers.
class VolumeStream {
public:
    VolumeStream(std::string_view backupFile, VolumeSource& source) : backupFile_(backupFile), source_(source) {}

    int disk() const { return disk_; }
    const std::string& backedUpFolder() const { return backedUpFolder_; }

    bool take(void* bytes, std::size_t count) {
        for (char* to = static_cast<char*>(bytes); count > 0;) {
            if (place_ == size_ && !nextVolume()) return false;
            const std::size_t part = std::min(count, static_cast<std::size_t>(size_ - place_));
            if (!volume_.readExactly(place_, to, part)) return false;
            place_ += static_cast<std::int64_t>(part);
            to += part;
            count -= part;
        }
        return true;
    }

private:
    bool nextVolume() {
        ++disk_;
        for (VolumeHeader header; OpenBackupVolume() && readHeader(header);) {
            if (header.disk == disk_) return true;
            source_.tell(format(msg::UnexpectedDisk.text, disk_, int{header.disk}));
            // A fixed drive has no other disk to put in: asking again would find the same volume for ever.
            if (!source_.isRemovable()) break;
        }
        return false;
    }

    bool OpenBackupVolume() {
        const std::string path = joinPath(parentFolder(backupFile_), format("KestBack.%03d", disk_));
        const std::string drive(backupFile_.substr(0, kDriveLength));
        volume_ = File();
        if (!source_.isRemovable() && disk_ > 1) {
            source_.tell(msg::NoFurtherDisk.text);
            return false;
        }
        do {
            if (source_.isRemovable() && !source_.confirm(format(msg::PlaceBackupDisk.text, disk_, drive.c_str())))
                break;
            volume_ = File(path, Access::Read);
        } while (!volume_ &&
                 source_.confirm(format(msg::CannotLocateBackup.text, lowerCase(textFromPath(path)).c_str())));
        return static_cast<bool>(volume_);
    }

    bool readHeader(VolumeHeader& header) {
        size_ = volume_.size().value_or(0);
        if (!volume_.readExactly(0, &header, sizeof header) || header.length <= sizeof header) return false;
        place_ = header.length;

        std::string rest(header.length - sizeof header, '\0');
        const auto folder =
            volume_.readExactly(sizeof header, rest.data(), rest.size()) ? upToZero(rest) : std::nullopt;
        backedUpFolder_ = folder.value_or("");
        return folder && folder->size() < kLongestPath && place_ <= size_;
    }

    std::string_view backupFile_;
    VolumeSource& source_;
    int disk_ = 0;
    File volume_;
    std::int64_t size_ = 0;
    std::int64_t place_ = 0;
    std::string backedUpFolder_;
};

class UncompressedRestore {
public:
    UncompressedRestore(std::string_view backupFile, std::string_view destination, VolumeSource& source,
                        std::string booksFolder)
        : stream_(backupFile, source), destination_(fullPath(destination)), source_(source) {
        staged_.joinAction(std::move(booksFolder));
    }

    Outcome RunRestore() {
        bool first = true;
        for (Word length; stream_.take(&length, sizeof length); first = false) {
            if (length == kEndOfEntries) {
                const auto stuck = staged_.commit();
                return stuck ? failedOn(msg::RestoreCannotOpen, *stuck) : done();
            }
            EntryHeader entry;
            const auto path = readEntry(length, entry);
            if (!path || (first && !chooseDestination())) break;
            if (Outcome restored = restoreFile(entry, *path); !restored) return restored;
        }
        return cancelled();
    }

private:
    std::optional<std::string> readEntry(std::size_t length, EntryHeader& entry) {
        if (length <= sizeof entry || length > sizeof entry + kLongestPath) return std::nullopt;
        std::string path(length - sizeof entry, '\0');
        return stream_.take(&entry, sizeof entry) && stream_.take(path.data(), path.size()) ? upToZero(path)
                                                                                            : std::nullopt;
    }

    // The files go into the company's folder that the user chose, and nowhere else: the header is outside input, and
    // its folder may be any folder on the computer. A user who asked for it is told so, and the restore goes on as
    // for No, rather than making them start again.
    bool chooseDestination() {
        const std::string backedUp = folderNamed(stream_.backedUpFolder());
        if (equalIgnoringCase(backedUp, destination_)) return true;

        const auto answer = source_.ask(msg::UseBackedUpFolder.text + ("\n\n" + textFromPath(backedUp)));
        if (answer == VolumeSource::Answer::Yes)
            source_.tell(format(msg::OnlyIntoCompanyFolder.text, textFromPath(backedUp).c_str(),
                                textFromPath(destination_).c_str()));
        return answer != VolumeSource::Answer::Cancel;
    }

    Outcome restoreFile(const EntryHeader& entry, const std::string& path) {
        const auto target = safeTarget(destination_, path);
        if (!target || !staged_.begin(*target))
            return failedOn(msg::RestoreCannotOpen, target.value_or(pathFromText(path)));

        status_ = {stream_.disk(), upperCase(fileName(path)), entry.size, status_.total};
        source_.show(status_);
        std::string chunk;
        for (std::int64_t copied = 0; copied < status_.size; copied += std::ssize(chunk)) {
            chunk.resize(static_cast<std::size_t>(std::min(kChunkSize, status_.size - copied)));
            if (!stream_.take(chunk.data(), chunk.size())) return cancelled();
            if (!staged_.write(copied, chunk)) return failedOn(msg::RestoreCannotWrite, *target);
            status_.disk = stream_.disk();
            status_.total += std::ssize(chunk);
            source_.show(status_);
        }
        return staged_.finish(FileStamp{entry.date, entry.time}.moment()) ? done()
                                                                          : failedOn(msg::RestoreCannotWrite, *target);
    }

    VolumeStream stream_;
    std::string destination_;
    VolumeSource& source_;
    TransferStatus status_;
    StagedFiles staged_;
};

}  // namespace

Outcome RestoreUncompressed(std::string_view backupFile, std::string_view companyFolder, VolumeSource& source) {
    return intoTheBooks(companyFolder, [&](std::string booksFolder) {
        return UncompressedRestore(backupFile, companyFolder, source, std::move(booksFolder)).RunRestore();
    });
}

}  // namespace app::backup
