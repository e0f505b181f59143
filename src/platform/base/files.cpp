/*
 * Wraps the system's file calls: opening, reading, writing, locking and flushing through `File`,
 * whole-file replacement through `ReplacementFile`, and free functions for names, folders and
 * permissions. Many operations first ask one process-wide gate, which can refuse them, and builds
 * that check invariants also report changes before they are made. Replacement writes to a
 * temporary file beside the target, flushes it, renames it over the target and then flushes the
 * folder, in that order. Failures come back as false, an empty optional or an error number, and
 * writes refused for want of room are counted.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Both the size at which pending bytes are written out and the size of a copying step, so a full
// step of `copyFile` goes straight to the file.
constexpr std::size_t kChunkSize = 256 * 1024;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPrivateFolderMode = 0700;

// There is one gate for the process, and an empty one allows everything.
std::function<bool(const FileCallDetail&)> fileCallGate;
std::atomic<std::uint64_t> refusedForSpace{0};
std::atomic<ChangeCheck> changeCheck{nullptr};
std::atomic<bool> everyFolderShared{false};

#if TOLBANE_CHECK_INVARIANTS
// Called ahead of the change itself, so the check still sees the old state of the path.
void checkChange(FileChange change, std::string_view path) {
    if (const ChangeCheck check = changeCheck.load(std::memory_order_relaxed)) check(change, fullPath(path));
}
#else
void checkChange(FileChange, std::string_view) {}
#endif

bool allowed(const FileCallDetail& detail) {
    return !fileCallGate || fileCallGate(detail);
}

// Gives false, counting the failure when it was for want of room.
bool failedWrite(bool refusedByGate) {
    if (refusedByGate || errno == ENOSPC || errno == EDQUOT) ++refusedForSpace;
    return false;
}

bool allowed(FileCall call) {
    return allowed(FileCallDetail{call});
}

// Follows links, so a dangling link counts as absent. The gate is not asked.
std::optional<struct stat> statusOf(std::string_view path) {
    struct stat status {};
    if (stat(resolvePath(path).c_str(), &status) != 0) return std::nullopt;
    return status;
}

// An inode number is unique only within its device, so both are compared.
bool sameIdentity(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The name, as it was resolved for opening, is checked after the lock is won, since the last writer may have put a
// new file in its place.
bool becomeSoleWriter(int descriptor, const struct stat& opened, const std::string& resolved) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) return false;
    struct stat named {};
    return stat(resolved.c_str(), &named) == 0 && sameIdentity(opened, named);
}

// These locks belong to the open file, not to the process: two `File`s in one program can block
// each other, and closing one does not drop the other's. The call does not wait. It gives 0 or the
// error number, and a length of 0 reaches to the end of the file.
int setLock(int descriptor, short kind, std::int64_t offset, std::int64_t length) {
    struct flock range {
        .l_type = kind, .l_whence = SEEK_SET, .l_start = offset, .l_len = length
    };
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0 ? 0 : errno;
}

// A rename stands whether or not this succeeds.
void flushFolderOf(const std::string& path) {
    flushFolder(parentFolder(fullPath(path)));
}

// `stat` follows links, so a link to a folder has the kind Folder with `isLink` set. An entry
// whose target is gone, or that vanished since it was listed, keeps its name and the default
// values for the rest.
FolderEntry describe(const fs::directory_entry& found) {
    std::error_code error;
    FolderEntry entry{.name = found.path().filename(), .isLink = found.is_symlink(error)};
    struct stat status {};
    if (stat(found.path().c_str(), &status) != 0) return entry;

    if (S_ISREG(status.st_mode)) entry.kind = FolderEntry::Kind::File;
    if (S_ISDIR(status.st_mode)) entry.kind = FolderEntry::Kind::Folder;
    entry.size = status.st_size;
    entry.modified = localTimeAt(status.st_mtime);
    return entry;
}

}  // namespace

File::File(std::string_view path, Access access) : soleWriter_(access == Access::Update || access == Access::Create) {
    const std::string resolved = resolvePath(path);
    if (!allowed({.call = FileCall::Open, .path = resolved})) return;

    // Without O_NONBLOCK, a pipe lying where a file should be would hang the program.
    const bool writes = access != Access::Read;
    const bool makes = access == Access::Create || access == Access::Shared;
#if TOLBANE_CHECK_INVARIANTS
    if (writes) path_ = resolved;
    if (makes && changeCheck.load(std::memory_order_relaxed) && !fileExists(resolved))
        checkChange(FileChange::Create, path_);
#endif
    // There is no O_TRUNC here: it would empty a file that another writer holds before the lock
    // could refuse us. `Create` empties it below, once the lock is won.
    const int flags = O_CLOEXEC | O_NONBLOCK | (writes ? O_RDWR : O_RDONLY) | (makes ? O_CREAT : 0);
    descriptor_ = open(resolved.c_str(), flags, kNewFileMode);

    struct stat status {};
    const bool usable = descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
                        (!soleWriter_ || becomeSoleWriter(descriptor_, status, resolved)) &&
                        (access != Access::Create || resize(0));
    // The swap hands the descriptor to the temporary, whose destructor closes it and so drops a
    // lock that was won. The object is left as if never opened.
    if (!usable) *this = File();
}

File::File(File&& other) noexcept {
    *this = std::move(other);
}

// Swapping leaves the old descriptor with `other`, which closes it when destroyed. The move
// constructor relies on this too, starting from the members' default values.
File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(knownSize_, other.knownSize_);
    std::swap(soleWriter_, other.soleWriter_);
#if TOLBANE_CHECK_INVARIANTS
    std::swap(path_, other.path_);
#endif
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

// Once known, the size is given without asking the gate or the system. It is kept only for a sole
// writer, and `write` and `resize` keep it right from then on.
std::optional<std::int64_t> File::size() const {
    if (knownSize_) return knownSize_;

    struct stat status {};
    if (!allowed(FileCall::Read) || fstat(descriptor_, &status) != 0) return std::nullopt;
    if (soleWriter_) knownSize_ = status.st_size;
    return status.st_size;
}

// The device and inode are included so that a file put in place of another under the same name
// differs, even with equal size and time.
std::optional<FileStamp> File::stamp() const {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    struct stat status {};
    if (!allowed(FileCall::Read) || fstat(descriptor_, &status) != 0) return std::nullopt;
    return FileStamp{status.st_size, status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec, status.st_dev,
                     status.st_ino};
}

// Goes on after short reads and interruptions, so a count below `count` means that the end of the
// file was reached. An error gives nothing, even if some bytes were already stored.
std::optional<std::size_t> File::read(std::int64_t offset, void* bytes, std::size_t count) const {
    if (!allowed({FileCall::Read, descriptor_, offset, static_cast<std::int64_t>(count)})) return std::nullopt;

    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(descriptor_, static_cast<char*>(bytes) + done, count - done, offset);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
        offset += got;
    }
    return done;
}

bool File::readExactly(std::int64_t offset, void* bytes, std::size_t count) const {
    // An empty optional equals no count, so a failed read gives false here too, even for a count
    // of 0.
    return read(offset, bytes, count) == count;
}

bool File::write(std::int64_t offset, std::string_view bytes) {
    if (!allowed({FileCall::Write, descriptor_, offset, std::ssize(bytes)})) return failedWrite(true);
#if TOLBANE_CHECK_INVARIANTS
    checkChange(FileChange::Write, path_);
#endif

    while (!bytes.empty()) {
        const ssize_t put = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return failedWrite(false);
        if (put == 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += put;
        // Done after each part, so the size stays right if a later part fails. With 100 bytes
        // known, 20 written at 40 leave 100, and 20 written at 90 make it 110.
        if (knownSize_) knownSize_ = std::max(*knownSize_, offset);
    }
    return true;
}

bool File::resize(std::int64_t size) {
    if (!allowed({FileCall::Write, descriptor_, size, 0, true})) return failedWrite(true);
#if TOLBANE_CHECK_INVARIANTS
    checkChange(FileChange::Length, path_);
#endif
    if (ftruncate(descriptor_, size) != 0) return failedWrite(false);
    // Only a sole writer keeps the size; another program may change a shared file's at any time.
    if (knownSize_) knownSize_ = size;
    return true;
}

bool File::flush() {
    if (!allowed({FileCall::Flush, descriptor_})) return false;
    // `fdatasync` leaves out details such as the modification time but does store a changed
    // length, which reading the data back depends on.
    return fdatasync(descriptor_) == 0 || failedWrite(false);
}

// A refusal by the gate stops the asking, but the files already accepted are still flushed. The
// result is then false even if that flush succeeds.
bool File::flushTogether(std::span<File* const> files) {
    std::vector<int> asked;
    bool refused = false;
    for (File* file : files) {
        if (!allowed({.call = FileCall::Flush, .descriptor = file->descriptor_, .together = !asked.empty()})) {
            refused = true;
            break;
        }
        asked.push_back(file->descriptor_);
    }
    if (const int failed = flushDescriptorsTogether(asked); failed != 0) {
        // The error comes back as a value, while `failedWrite` looks in `errno`.
        errno = failed;
        return failedWrite(false);
    }
    return !refused;
}

// Only starts the writing and does not wait for it, so it promises nothing about what survives a
// crash; `flush` does that. It is a hint, and its result is ignored.
void File::startFlush(std::int64_t offset, std::int64_t length) {
    sync_file_range(descriptor_, offset, length, SYNC_FILE_RANGE_WRITE);
}

bool File::lockByte(std::int64_t offset, LockKind kind) {
    return setLock(descriptor_, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, offset, 1) == 0;
}

void File::unlockByte(std::int64_t offset) {
    setLock(descriptor_, F_UNLCK, offset, 1);
}

// Gives 0 or the error number, where `lockByte` gives only success. An exclusive lock needs a file
// opened for writing.
int File::lock(std::int64_t offset, std::int64_t length) {
    return setLock(descriptor_, F_WRLCK, offset, length);
}

int File::unlock(std::int64_t offset, std::int64_t length) {
    return setLock(descriptor_, F_UNLCK, offset, length);
}

// Lets another program become the writer while this file stays open. Both kinds of lock are
// dropped, the second even if the first fails. The known size is forgotten, since others may now
// change the file.
bool File::yieldWriting() {
    if (descriptor_ < 0 || !soleWriter_) return false;
    constexpr std::int64_t kWholeFile = 0;
    const bool unlocked = setLock(descriptor_, F_UNLCK, 0, kWholeFile) == 0;
    const bool yielded = flock(descriptor_, LOCK_UN) == 0 && unlocked;
    soleWriter_ = false;
    knownSize_.reset();
    return yielded;
}

// The path is taken as it stands, to save resolving it: one that names the file only when resolved is refused, and
// the file opened afresh.
bool File::resumeWriting(std::string_view path) {
    const std::string named(path);
    struct stat status {};
    if (descriptor_ < 0 || soleWriter_ || !allowed({.call = FileCall::Open, .path = named}) ||
        fstat(descriptor_, &status) != 0)
        return false;
    if (!becomeSoleWriter(descriptor_, status, named)) {
        // The lock may have been won and only the name found to belong to another file, so it is
        // given back. If it was not won, this does nothing.
        flock(descriptor_, LOCK_UN);
        return false;
    }
    soleWriter_ = true;
    return true;
}

namespace {

// The process's file mode mask, read without setting it, which would race with other threads making files.
mode_t fileModeMask() {
    constexpr mode_t kUsualMask = 022;
    constexpr std::string_view kKey = "Umask:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(kKey)) return static_cast<mode_t>(std::strtol(line.c_str() + kKey.size(), nullptr, 8));
    return kUsualMask;
}

}  // namespace

// `end` is how far the file has been written. Each full stretch is sent on its way to the disk
// early, and after a longer one comes a real flush, so that the last flush has less left to do.
// Only that flush can make the result false.
bool WriteBehind::wrote(File& file, std::int64_t end) {
    if (end - started_ < kStretch) return true;
    file.startFlush(started_, end - started_);
    started_ = end;
    if (end - flushed_ < kFlushedStretch) return true;
    flushed_ = end;
    return file.flush();
}

// A file that is new gets the mode that any other new file would, as the user's mask allows; one that is replaced
// keeps its own.
ReplacementFile::ReplacementFile(std::string_view target) : target_(fullPath(target)) {
    const auto old = statusOf(target_);
    // A rename needs rights to the folder, not to the file it replaces, so without this check a
    // file that may not be written would be replaced all the same.
    if (old && (!S_ISREG(old->st_mode) || access(target_.c_str(), W_OK) != 0)) return;

    // Made in the target's own folder, because a rename cannot cross from one file system to
    // another.
    temporary_ = makeTemporaryFile(parentFolder(target_), "~", ".$$$").value_or("");
    if (temporary_.empty()) return;
    file_ = File(temporary_, Access::Update);
    // `chmod` does not apply the mask as `open` does, so it is taken off by hand: 0666 with mask
    // 022 gives 0644.
    const mode_t mode = old ? old->st_mode & ACCESSPERMS : kNewFileMode & ~fileModeMask();
    ok_ = file_ && (chmod(temporary_.c_str(), mode) == 0 || errno == EPERM);
}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

// Bytes gather until there are 256 KiB of them, so a failed write may show only in a later call or
// in `finish`. After a failure, new bytes are dropped.
bool ReplacementFile::append(std::string_view bytes) {
    if (ok_) pending_ += bytes;
    if (pending_.size() < kChunkSize) return ok_;
    if (writePending()) ok_ = behind_.wrote(file_, written_);
    return ok_;
}

// Pending bytes go out first; otherwise a later write of them could undo the change. `written_`
// does not move, so the range must lie within what has been appended.
bool ReplacementFile::overwrite(std::int64_t offset, std::string_view bytes) {
    return ok_ = writePending() && file_.write(offset, bytes);
}

bool ReplacementFile::writePending() {
    ok_ = ok_ && file_.write(written_, pending_);
    // Taken before the pending bytes are cleared, as they count towards `size()`.
    written_ = size();
    pending_.clear();
    return ok_;
}

// Closing the file makes a second call harmless: it only repeats the result. So it may be called
// ahead of `commit` to learn early whether the contents are stored.
bool ReplacementFile::finish() {
    if (file_) ok_ = writePending() && file_.flush();
    file_ = File();
    return ok_;
}

// The contents are flushed before the rename, so that a crash leaves the name on either the old
// file or the complete new one. If the rename fails, the destructor removes the temporary file.
bool ReplacementFile::commit() {
    committed_ = finish() && renameFile(temporary_, target_);
    if (committed_) flushFolderOf(target_);
    return committed_;
}

std::optional<std::string> readFile(std::string_view path) {
    const File file(path, Access::Read);
    const auto size = file ? file.size() : std::nullopt;
    if (!size) return std::nullopt;

    std::string contents(static_cast<std::size_t>(*size), '\0');
    // If the file shrank after its size was taken, the read falls short and nothing is given; what
    // was added since then is left out.
    if (!file.readExactly(0, contents.data(), contents.size())) return std::nullopt;
    return contents;
}

bool replaceFile(std::string_view path, std::string_view contents) {
    ReplacementFile file(path);
    return file.append(contents) && file.commit();
}

bool copyFile(std::string_view from, std::string_view to) {
    const File source(from, Access::Read);
    if (!source) return false;

    ReplacementFile copy(to);
    std::string chunk(kChunkSize, '\0');
    for (;;) {
        // Reads at the number of bytes appended so far. A chunk that is not full marks the end, so
        // a source of exactly 256 KiB takes a second read, of 0 bytes. Returning early leaves the
        // target untouched.
        const auto got = source.read(copy.size(), chunk.data(), chunk.size());
        if (!got || !copy.append({chunk.data(), *got})) return false;
        if (*got < chunk.size()) return copy.commit();
    }
}

bool fileExists(std::string_view path) {
    const auto status = statusOf(path);
    return status && S_ISREG(status->st_mode);
}

bool folderExists(std::string_view path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool isLink(std::string_view path) {
    std::error_code error;
    return fs::is_symlink(resolvePath(path), error);
}

// Links are followed and hard links share an inode, so two different names can be the same file. A
// missing file is the same as none, itself included.
bool isSameFile(std::string_view one, std::string_view other) {
    const auto first = statusOf(one);
    const auto second = statusOf(other);
    return first && second && sameIdentity(*first, *second);
}

// New, renamed and removed names are kept in the folder, so flushing a file alone does not make
// its name survive a crash.
bool flushFolder(std::string_view path) {
    const int folder = open(resolvePath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool flushed = allowed({FileCall::Flush, folder}) && fsync(folder) == 0;
    close(folder);
    return flushed;
}

bool removeFile(std::string_view path) {
    const std::string resolved = resolvePath(path);
    if (!allowed({.call = FileCall::Remove, .path = resolved})) return false;
    checkChange(FileChange::Remove, resolved);
    return unlink(resolved.c_str()) == 0;
}

bool renameFile(std::string_view from, std::string_view to) {
    const std::string source = resolvePath(from), target = resolvePath(to);
    if (!allowed({.call = FileCall::Rename, .path = source, .target = target})) return false;
    checkChange(FileChange::Rename, source);
    checkChange(FileChange::Rename, target);
    return rename(source.c_str(), target.c_str()) == 0;
}

bool linkFile(std::string_view from, std::string_view to) {
    const std::string source = resolvePath(from), second = resolvePath(to);
    if (!allowed({.call = FileCall::Rename, .path = source, .target = second, .links = true})) return false;
    checkChange(FileChange::Create, second);
    unlink(second.c_str());
    // A hard link cannot cross file systems, and some do not have them, so a copy stands in. Later
    // changes to one file then do not show in the other.
    return link(source.c_str(), second.c_str()) == 0 || copyFile(from, to);
}

bool setModifiedTime(std::string_view path, LocalTime modified) {
    constexpr int kFirstYear = 1900;
    // Months count from 0 and years from 1900, so March 2024 is 2 and 124. With -1, `mktime` works
    // out itself whether summer time applied.
    std::tm parts{.tm_sec = modified.second,
                  .tm_min = modified.minute,
                  .tm_hour = modified.hour,
                  .tm_mday = modified.day,
                  .tm_mon = modified.month - 1,
                  .tm_year = modified.year - kFirstYear,
                  .tm_isdst = -1};
    // The first entry is the time of last access, which is left as it is.
    const timespec times[] = {{.tv_nsec = UTIME_OMIT}, {.tv_sec = std::mktime(&parts)}};
    return utimensat(AT_FDCWD, resolvePath(path).c_str(), times, 0) == 0;
}

bool copyPermissions(std::string_view from, std::string_view to) {
    const auto status = statusOf(from);
    return status && chmod(resolvePath(to).c_str(), status->st_mode & ACCESSPERMS) == 0;
}

bool setReadOnly(std::string_view path, bool readOnly) {
    const auto status = statusOf(path);
    if (!status) return false;
    // Setting takes the write bit from everyone, but clearing gives it back to the owner alone:
    // 0666 becomes 0444 and then 0644. An unchanged mode skips `chmod`, which would fail for
    // someone who does not own the file.
    const mode_t mode = readOnly ? status->st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : status->st_mode | S_IWUSR;
    return mode == status->st_mode || chmod(resolvePath(path).c_str(), mode & ACCESSPERMS) == 0;
}

// Looks at the owner's bit, not at whether this user may write.
bool isReadOnly(std::string_view path) {
    const auto status = statusOf(path);
    return status && !(status->st_mode & S_IWUSR);
}

std::optional<std::string> makeTemporaryFile(std::string_view folder, std::string_view prefix,
                                             std::string_view extension) {
    if (!allowed(FileCall::Open)) return std::nullopt;

    std::string path = joinPath(resolvePath(folder), prefix).append("XXXXXX").append(extension);
    // The six X's are still in the path reported here, as the final name is not known yet.
    checkChange(FileChange::Create, path);
    // Fills in the X's within `path` itself; the length given keeps the extension out of it. The
    // file is made at once, readable and writable by its owner alone, so the name is taken even
    // after the close.
    const int descriptor = mkostemps(path.data(), static_cast<int>(extension.size()), O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    close(descriptor);
    return path;
}

// Works up to the nearest folder that exists, then makes the missing ones on the way back down.
// Looking again after a failed `mkdir` accepts a folder that another program made in the meantime.
bool makeFolders(std::string_view path) {
    const std::string folder = fullPath(path);
    if (folder.empty()) return false;
    if (folderExists(folder)) return true;
    return makeFolders(parentFolder(folder)) && allowed(FileCall::MakeFolder) &&
           (mkdir(folder.c_str(), kPrivateFolderMode) == 0 || folderExists(folder));
}

bool removeEmptyFolder(std::string_view path) {
    if (!allowed(FileCall::Remove)) return false;
    checkChange(FileChange::Remove, path);
    return rmdir(resolvePath(path).c_str()) == 0;
}

bool removeTree(std::string_view path) {
    if (path.empty() || !allowed(FileCall::Remove)) return false;
    checkChange(FileChange::Remove, path);
    std::error_code error;
    // Links inside the tree are removed without following them, so what they point to stays. A
    // path that does not exist is no error and gives true.
    fs::remove_all(fullPath(path), error);
    return !error;
}

std::optional<std::vector<FolderEntry>> listFolder(std::string_view path) {
    if (!allowed(FileCall::List)) return std::nullopt;

    std::vector<FolderEntry> entries;
    std::error_code error;
    // On an error the iterator becomes `end`, so the loop stops by itself. The check below then
    // drops the partial list, so that it is not taken for the whole folder.
    for (fs::directory_iterator found(resolvePath(path), error), end; found != end; found.increment(error))
        entries.push_back(describe(*found));
    if (error) return std::nullopt;
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

std::optional<std::int64_t> freeSpace(std::string_view folder) {
    std::error_code error;
    const auto space = fs::space(resolvePath(folder), error);
    if (error) return std::nullopt;
    // `available` is what an ordinary user may fill, which can be less than what is free.
    return static_cast<std::int64_t>(space.available);
}

bool isOnThisMachine(std::string_view folder) {
    // The kinds of disk whose every file has one store in this machine's memory for all its programs.
    constexpr std::array<std::uint32_t, 13> kLocalKinds = {
        0xEF53,      // the ext family
        0x58465342,  // xfs
        0x9123683E,  // btrfs
        0x01021994,  // memory
        0xF2F52010,  // f2fs
        0x2FC12FC1,  // zfs
        0xCA451A4E,  // bcachefs
        0x3153464A,  // jfs
        0x52654973,  // reiserfs
        0x794C7630,  // overlay, as containers use
        0x4D44,      // fat
        0x2011BAB0,  // exfat
        0x7366746E,  // ntfs
    };
    if (everyFolderShared) return false;
    // A folder stays on the disk it is on, so each is asked once in the program's life.
    static auto* const known = new std::map<std::string, bool, std::less<>>;  // never destroyed
    static auto* const guard = new std::mutex;
    std::lock_guard lock(*guard);
    if (const auto found = known->find(folder); found != known->end()) return found->second;
    struct statfs disk {};
    // A failed `statfs` or a kind not listed gives false, and that answer is kept as well. The
    // kind is cut to 32 bits because the system's field may be signed or wider.
    const bool local = statfs(resolvePath(folder).c_str(), &disk) == 0 &&
                       std::ranges::find(kLocalKinds, static_cast<std::uint32_t>(disk.f_type)) != kLocalKinds.end();
    return known->emplace(std::string(folder), local).first->second;
}

void treatEveryFolderAsShared(bool shared) {
    everyFolderShared = shared;
}

int processId() {
    // Asked before every action and more, so kept; fork() tells the copy it makes to ask the system afresh.
    static std::atomic<pid_t> known = 0;
    // If the fork handler could not be registered, the number is asked for on every call, as a
    // kept one might be the parent's.
    static const bool forgetsOnFork = pthread_atfork(nullptr, nullptr, [] { known = 0; }) == 0;
    pid_t id = known.load(std::memory_order_relaxed);
    if (id == 0 || !forgetsOnFork) known = id = getpid();
    return id;
}

std::uint64_t writesRefusedForSpace() {
    return refusedForSpace;
}

void setFileCallGate(std::function<bool(FileCall)> gate) {
    // An empty function must not be wrapped: the wrapper would count as a gate and throw when
    // called.
    if (!gate) return setFileCallWatch(nullptr);
    setFileCallWatch([gate = std::move(gate)](const FileCallDetail& detail) { return gate(detail.call); });
}

// Shares its one place with `setFileCallGate`, so the later of the two calls replaces the earlier.
void setFileCallWatch(std::function<bool(const FileCallDetail&)> gate) {
    fileCallGate = std::move(gate);
}

void setChangeCheck(ChangeCheck check) {
    changeCheck = check;
}

}  // namespace platform
