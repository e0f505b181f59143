// Files and folders. Every call reports failure by its result, and can be made to fail from a test.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"

namespace platform {

enum class Access {
    Read,    // never refused on account of a writer
    Update,  // reads and writes; refused while anybody else has the file open for writing
    Create,  // as Update, but the file is made if it is missing and emptied if it is not
    Shared,  // reads and writes beside other programs, who keep order by locks; the file is made if it is missing
};

enum class LockKind { Shared, Exclusive };

// What any write to a file changes: its size, or the time of its last change, in nanoseconds.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::uint64_t device = 0;  // with the next, which file of all it is
    std::uint64_t node = 0;

    bool operator==(const FileStamp&) const = default;
};

// An open file, closed when it goes out of scope. It has no current position: every transfer names its offset.
class File {
public:
    File() = default;
    File(std::string_view path, Access access);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    explicit operator bool() const { return descriptor_ >= 0; }

    [[nodiscard]] std::optional<std::int64_t> size() const;
    [[nodiscard]] std::optional<FileStamp> stamp() const;

    // How many bytes were read: fewer than asked for only at the end of the file.
    [[nodiscard]] std::optional<std::size_t> read(std::int64_t offset, void* bytes, std::size_t count) const;
    [[nodiscard]] bool readExactly(std::int64_t offset, void* bytes, std::size_t count) const;

    [[nodiscard]] bool write(std::int64_t offset, std::string_view bytes);
    [[nodiscard]] bool resize(std::int64_t size);

    // Returns once what was written is on the disk.
    [[nodiscard]] bool flush();
    // The same for all of them at once, which costs about one wait on the disk in place of one for each. The gate is
    // asked for each in turn, before any is flushed, and the first it refuses ends the turns: then those asked before
    // it are flushed all the same, and this fails.
    [[nodiscard]] static bool flushTogether(std::span<File* const> files);
    // Starts putting what was written in that stretch on the disk, and returns without waiting for it. Only flush()
    // promises that it is there, but a long file written so leaves little for its flush to wait for.
    static constexpr std::int64_t kToTheEnd = 0;  // a length
    void startFlush(std::int64_t offset, std::int64_t length);

    // Takes, changes or gives up a lock on one byte, which may lie beyond the end. True when it is held; it is never
    // waited for. Every open file has locks of its own, even in one program.
    [[nodiscard]] bool lockByte(std::int64_t offset, LockKind kind);
    void unlockByte(std::int64_t offset);

    // Advisory locks on a stretch of a file open for writing; a length of 0 means "to the end, however far".
    // They give 0, or at once the system's code for the refusal.
    [[nodiscard]] int lock(std::int64_t offset, std::int64_t length);
    int unlock(std::int64_t offset, std::int64_t length);

    // A file opened for Update can stay open between pieces of work without keeping others out: yieldWriting gives
    // up being its sole writer and every lock taken through it, false when the system would not let go of one (then
    // only closing the file lets others in), and resumeWriting takes them back as opening it would, false when another
    // writer has it or when the path now names another file. Meanwhile it must not be used.
    [[nodiscard]] bool yieldWriting();
    [[nodiscard]] bool resumeWriting(std::string_view path);

private:
    int descriptor_ = -1;
    mutable std::optional<std::int64_t> knownSize_;
    bool soleWriter_ = false;  // nobody else can change the size, so it need be asked only once
#if TOLBANE_CHECK_INVARIANTS
    std::string path_;  // for the check of changes (setChangeCheck)
#endif
};

// Keeps the disk close behind a file written from its start to its end. Each stretch written starts on its way to the
// disk at once; and as a disk may hold what it is given in a cache of its own until it is told to flush, the file is
// flushed every few megabytes too. The flush at the end, which nobody can attend to, then waits for the last few alone,
// and the rest of the waiting falls between writes, where the writer can attend to the user.
class WriteBehind {
public:
    static constexpr std::int64_t kStretch = 256 * 1024;
    static constexpr std::int64_t kFlushedStretch = 8 * 1024 * 1024;

    // Everything before end has been written. False when a flush failed.
    [[nodiscard]] bool wrote(File& file, std::int64_t end);

private:
    std::int64_t started_ = 0;  // what lies before is on its way to the disk
    std::int64_t flushed_ = 0;  // and what lies before this is on it
};

// A file written beside the one it will replace, so that the path names either the old contents or all of the new.
// Unless it is committed it is removed again.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string_view target);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    // Appending is buffered. A failure is remembered, so it is enough to check commit().
    bool append(std::string_view bytes);
    bool overwrite(std::int64_t offset, std::string_view bytes);

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] std::int64_t size() const { return written_ + static_cast<std::int64_t>(pending_.size()); }
    [[nodiscard]] const std::string& temporaryPath() const { return temporary_; }

    // Puts everything on the disk and closes the file, still under its temporary name.
    [[nodiscard]] bool finish();
    [[nodiscard]] bool commit();

private:
    bool writePending();

    std::string target_;
    std::string temporary_;
    File file_;
    std::string pending_;
    std::int64_t written_ = 0;
    WriteBehind behind_;
    bool ok_ = false;
    bool committed_ = false;
};

[[nodiscard]] std::optional<std::string> readFile(std::string_view path);
[[nodiscard]] bool replaceFile(std::string_view path, std::string_view contents);
[[nodiscard]] bool copyFile(std::string_view from, std::string_view to);

[[nodiscard]] bool fileExists(std::string_view path);
[[nodiscard]] bool folderExists(std::string_view path);
[[nodiscard]] bool isLink(std::string_view path);
[[nodiscard]] bool isSameFile(std::string_view one, std::string_view other);

bool removeFile(std::string_view path);

// Makes the names made, renamed and removed in a folder outlast a power cut. Not every kind of disk can.
bool flushFolder(std::string_view folder);

// Flushes open files by their descriptors at once, each but the first on a thread kept for it, and waits for all: one
// wait on the disk where one after another would wait for each. Gives 0, or the system's code for the first that
// failed. Below File::flushTogether; no gate is asked.
[[nodiscard]] int flushDescriptorsTogether(std::span<const int> descriptors);
[[nodiscard]] bool renameFile(std::string_view from, std::string_view to);  // or folder; replaces a file at `to`

// Gives a file a second name, or makes a copy where the disk cannot do that.
[[nodiscard]] bool linkFile(std::string_view from, std::string_view to);

[[nodiscard]] bool setModifiedTime(std::string_view path, LocalTime modified);
[[nodiscard]] bool copyPermissions(std::string_view from, std::string_view to);
[[nodiscard]] bool setReadOnly(std::string_view path, bool readOnly);
[[nodiscard]] bool isReadOnly(std::string_view path);

// Makes a new empty file with a name of its own, and gives its path.
[[nodiscard]] std::optional<std::string> makeTemporaryFile(std::string_view folder, std::string_view prefix,
                                                           std::string_view extension = ".TMP");

// Makes every missing level, for this user only.
[[nodiscard]] bool makeFolders(std::string_view path);
bool removeEmptyFolder(std::string_view path);
bool removeTree(std::string_view path);  // follows no links

struct FolderEntry {
    enum class Kind { File, Folder, Other };

    std::string name;
    Kind kind = Kind::Other;  // of what a link leads to
    bool isLink = false;
    std::int64_t size = 0;
    LocalTime modified;
};

// In order of name.
[[nodiscard]] std::optional<std::vector<FolderEntry>> listFolder(std::string_view path);
[[nodiscard]] std::optional<std::int64_t> freeSpace(std::string_view folder);
// Whether the folder lies on a disk of this machine, of a kind known to keep one store of each file for every program
// here: what one program has written, another reads, flushed or not. False for a folder shared over a network, and for
// a kind of disk not known.
[[nodiscard]] bool isOnThisMachine(std::string_view folder);

// Names this process. A copy of the program made by fork() has another, and holds locks of its own only on the files
// it opens itself.
[[nodiscard]] int processId();

// How many writes and flushes have failed for want of room on the disk since the program started. A caller compares
// the count before and after its work to tell a full disk from other failures.
[[nodiscard]] std::uint64_t writesRefusedForSpace();

// The seam for tests: the gate is asked before each call to the system, which fails if it answers false. A write that
// it refuses fails as it would on a full disk.
enum class FileCall { Open, Read, Write, Flush, Rename, Remove, MakeFolder, List };
void setFileCallGate(std::function<bool(FileCall)> gate);

// The same, told which open file a call is for (or -1), and what stretch it changes: a Write of `length` bytes at
// `offset`, or with `resizes` a change of the length to `offset`. A Flush of a folder names the folder's descriptor.
// An Open, a Remove and a Rename name the path they act on, and a Rename the path it gives the file, which `links`
// says it is given as a second name. A Flush `together` with the one before it is waited for at once with that one.
struct FileCallDetail {
    FileCall call;
    int descriptor = -1;
    std::int64_t offset = 0;
    std::int64_t length = 0;
    bool resizes = false;
    std::string_view path = {};
    std::string_view target = {};
    bool links = false;
    bool together = false;
};
void setFileCallWatch(std::function<bool(const FileCallDetail&)> gate);

// While it is set, isOnThisMachine answers false for every folder, as for one shared over a network.
void treatEveryFolderAsShared(bool shared);

// Where the build has its tests (as invariant.h), the check is told of every call that changes a file, before it is
// made: what it changes, and the full path of each file it changes. A layer above fills it with a rule of its own,
// and stops the program where the rule is broken. It costs nothing in a build without tests.
enum class FileChange { Write, Length, Rename, Remove, Create };
using ChangeCheck = void (*)(FileChange change, std::string_view path);
void setChangeCheck(ChangeCheck check);

}  // namespace platform
