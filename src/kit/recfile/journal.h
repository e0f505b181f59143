// The rollback journal: one file in a company's data folder that holds what the action under way did away with, so
// that whoever opens the books after a kill or a power cut can put them back as they were before it.
//
// What must be on the disk before what. Each rule is kept by one function, and proved by the rows of the table in
// tests/scenarios/durability that cut every kind of action off at each change (Killed) and at each flush (PowerCut):
//   1. Before a stretch of a company file is changed in place, its old bytes, and the file's length before the action
//      grew it, are in the journal, and the journal is on the disk, its name in the folder too.
//                                                                               UndoLog::spill, Journal::seal
//   2. A batch of entries counts only once the seal that ends it is on the disk, and every entry carries a checksum
//      that names the action. A journal with no sealed batch of its action changed nothing, and is discarded.
//                                                                                                  readSealedEntries
//   3. A file is replaced whole only once the new file is on the disk under a name of its own, the old one has a
//      second name, both names are on the disk, and the journal says how to go back (rows Compress, Clear, Restore).
//                                                                                         UndoLog::journalReplacing
//   4. Every file the action changed, and the folder of every file it replaced, is on the disk before the journal is
//      voided, and the void is on the disk before the action counts as done. Only then are the second names of
//      replaced files let go. An action that replaced no file and put nothing in place before its commit seals the
//      length and checksum of every stretch it writes with their old bytes; its void needs no wait, since play-back
//      that finds all of them on the disk leaves the action as done (rows PowerCut: the last cut falls between the
//      files' flushes and the void). Before a change outside an action, that void is on the disk.
//                                                  UndoLog::commit, Journal::voidWithoutWaiting, makeVoidsDurable
//   5. A journal is played back only by the holder of the writer lock, which a writer holds for all of its action
//      and the system lets go of when it dies (TwoCopies).                                Journal::takeWriterLock
//   6. Play-back writes nothing until every entry it is to undo has passed its checksum, undoes them last first, and
//      has the files it put back on the disk before it voids the journal. It undoes nothing of an action whose new
//      bytes are all on the disk, unless that action itself is being abandoned.                         playBack
//
// The journal is not one of the company's files: backup, restore, copying and Data Medic pass it by.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files.h"

namespace recfile {

// The journal's name in the data folder. No company file has this ending.
constexpr std::string_view kJournalName = "TOLBANE.JNL";

// The ending of the second name that a replaced file keeps until its action is over.
constexpr std::string_view kFormerFileEnding = ".$$$";

[[nodiscard]] bool isJournalName(std::string_view name);

struct JournalEntry {
    enum class Kind : std::uint8_t {
        Bytes = 1,     // `bytes` were at `offset` of `file`
        Length = 2,    // `file` was `offset` bytes long
        Replaced = 3,  // `file` was replaced; its former self is named `bytes`
        Created = 4,   // `file` did not exist
        Seal = 5,      // ends a batch of `offset` entries
        Written = 6,   // once the action is done, the stretch at `offset` of `file` holds the bytes that `bytes` sums
        Sized = 7,     // once the action is done, `file` is `offset` bytes long
    };

    Kind kind;
    std::string file;  // the name in the folder, or a full path for a file elsewhere
    std::int64_t offset = 0;
    std::string bytes;
};

class Journal {
public:
    // Opens the journal of the files in `folder`, making it if need be.
    explicit Journal(std::string_view folder);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    explicit operator bool() const { return bool(file_); }
    [[nodiscard]] const std::string& folder() const { return folder_; }

    // Gives false at once when another writer holds it.
    [[nodiscard]] bool takeWriterLock();
    [[nodiscard]] bool holdsWriterLock() const { return holdsWriterLock_; }

    // Whether the journal holds an action that was never voided.
    [[nodiscard]] bool isLive() const;

    // Starts a new action. Nothing is written until the first seal. Every entry below is for the holder of the writer
    // lock alone, after begin().
    void begin();

    // The name under which an entry knows a file.
    [[nodiscard]] std::string nameOf(std::string_view path) const;
    [[nodiscard]] std::string pathOf(std::string_view name) const;

    // Encoded at once, so that the bytes need no keeping of their own until the seal.
    void note(JournalEntry::Kind kind, std::string_view file, std::int64_t offset, std::string_view bytes = {});
    [[nodiscard]] bool hasUnsealed() const { return unsealedCount_ > 0; }
    // Notes the length and checksum of new bytes at that offset of the file, for play-back to tell a finished action
    // by.
    void noteWritten(std::string_view file, std::int64_t offset, std::string_view bytes);
    // Makes room for that many more bytes of entries.
    void expect(std::size_t bytes) { unsealed_.reserve(unsealed_.size() + bytes); }

    // Appends what was noted since the last seal, and a seal, and puts it on the disk. The first seal of an action
    // also writes the header that names it. Only with something noted: a seal of nothing would be a batch of none.
    [[nodiscard]] bool seal();
    [[nodiscard]] bool hasSealed() const { return sealedSize_ > 0; }

    // Rule 4 for an action whose every new stretch the sealed entries sum: marks it over without waiting for the disk,
    // since play-back that finds the new bytes tells the action done. The void is on its way to the disk at the latest
    // with the next seal, or before the next change outside an action (makeVoidsDurable).
    [[nodiscard]] bool voidWithoutWaiting();

    // Marks the action over, on the disk. Nothing to do when nothing was sealed, unless asked. Nothing may be noted and
    // left unsealed, unless asked: it would be lost with the void.
    [[nodiscard]] bool voidAction(bool evenUnsealed = false);

    // The number of the action that the header on the disk bears, as this program last read or wrote it: every action
    // that changes the books moves it on. None when the header could not be read or its writing failed.
    [[nodiscard]] std::optional<std::uint64_t> actionOnDisk() const { return actionOnDisk_; }

    platform::File& file() { return file_; }

private:
    std::string folder_;
    platform::File file_;
    std::uint64_t action_ = 0;
    std::optional<std::uint64_t> actionOnDisk_;
    std::int64_t sealedSize_ = 0;  // 0 until the first seal of the action
    std::string unsealed_;         // the entries noted since the last seal, as they are stored
    std::int64_t unsealedCount_ = 0;
    std::array<char, 40> lastHeader_{};  // as the last seal wrote it
    bool holdsWriterLock_ = false;
    bool begun_ = false;
    bool notedWritten_ = false;  // by the action begun last
};

// Gives the open file to undo a named one with, or null to have play-back open it.
using FileOpener = std::function<platform::File*(std::string_view path)>;

enum class PlayBack {
    Nothing,  // the journal is void, no change of its action reached the disk, or all of them did
    Undone,   // an action was cut off, and its changes were put back
    Damaged,  // an entry is damaged, so nothing was written back; the journal is left as it is
    Failed,   // a file could not be put back; the journal is left, to be played back again
};

// Whether play-back leaves alone an action whose new bytes are all on the disk: whoever opens the books after a crash
// does, and the action itself, undoing what it did when its commit failed, does not.
enum class IfFinished { Keep, Undo };

// Plays back a live journal. The caller holds the writer lock.
[[nodiscard]] PlayBack playBack(Journal& journal, const FileOpener& opened = nullptr,
                                IfFinished finished = IfFinished::Keep);

// Puts on the disk the voids that this program wrote without waiting, before a change to a company file that no
// action journals: else play-back after a power cut could find that change where it looks for an action's new bytes.
void makeVoidsDurable();

// For takeCutOffNotice, by whoever played back an action that was cut off.
void noteCutOffUndone();

// Removes what replacements cut off left in the folder: files written beside others, and the second names of files
// replaced. Only the holder of the writer lock may, since only a writer makes them.
void removeLeftovers(std::string_view folder);

// The entries of the journal's action that count, in the order they were written; none when it is void. Empty with
// `damaged` set when a sealed batch fails its checksum; null when the disk could not be read.
[[nodiscard]] std::optional<std::vector<JournalEntry>> readSealedEntries(const Journal& journal, bool& damaged);

}  // namespace recfile
