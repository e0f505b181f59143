// The journal: one file in a company's data folder that holds what the action under way did away with and, for most
// actions, what it put in its place, so that whoever opens the books after a kill or a power cut finds them as they
// were before the action, or as they are after it.
//
// What must be on the disk before what. Each rule is kept by one function, and proved by the rows of the table in
// tests/scenarios/durability that cut every kind of action off at each change (Killed) and at each flush (PowerCut):
//   1. Before a stretch of a company file is changed in place, its old bytes, and the file's length before the action
//      grew it, are in the journal, and the journal is on the disk, its name in the folder too.
//                                                                               UndoLog::spill, Journal::seal
//   2. A batch of entries counts only once the seal that ends it is on the disk, and every entry carries a checksum
//      that names the journal's run of actions. A journal with no sealed batch changed nothing, and is discarded.
//                                                                                                  readSealedEntries
//   3. A file is replaced whole only once the new file is on the disk under a name of its own, the old one has a
//      second name, both names are on the disk, and the journal says how to go back (rows Compress, Clear, Restore).
//                                                                                         UndoLog::journalReplacing
//   4. An action that replaced no file and put nothing in place before its commit seals, with the old bytes, its new
//      bytes whole and each changed file's new length: that one batch on the disk is the action done, since play-back
//      puts the new bytes in place again. On a disk of this machine its files are not waited for. The batches of such
//      actions follow one another as one run, whose files are flushed, and then its void put on the disk, once it is
//      long, before any other kind of action seals, before a change outside any action, and when the books are let
//      go (rows PowerCut: the last cut falls after the action, with nothing of its files flushed; ARunOfActions). On a
//      folder shared over a network, which another station reads as the server has it, the files are flushed at
//      once, and the void waits for no flush. Every other action has every file it changed, and the folder of every
//      file it replaced, on the disk before the journal is voided, and the void on the disk before the action counts
//      as done. Only then are the second names of replaced files let go.
//                                       UndoLog::commit, Journal::keepInRun, Journal::seal, endRuns, endRunIn
//   5. A journal is played back only by the holder of the writer lock, which a writer holds for all of its action
//      and the system lets go of when it dies (TwoCopies).                                Journal::takeWriterLock
//   6. Play-back writes nothing until every entry it is to use has passed its checksum. A run of actions that were
//      done it puts in place again, first first; anything else it undoes, last first. It has the files it wrote on the
//      disk before it voids the journal.                                                                playBack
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
        Put = 6,       // once the action is done, `bytes` stand at `offset` of `file`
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
    // Whether all it holds is a run of actions that this program did, whose files it has yet to flush: the next
    // action of this program joins the run.
    [[nodiscard]] bool isOwnRun() const;

    // Starts a new action. Nothing is written until the first seal. Every entry below is for the holder of the writer
    // lock alone, after begin(). False when the journal could not be read; then no action may start.
    [[nodiscard]] bool begin();

    // The name under which an entry knows a file.
    [[nodiscard]] std::string nameOf(std::string_view path) const;
    [[nodiscard]] std::string pathOf(std::string_view name) const;

    // Encoded at once, so that the bytes need no keeping of their own until the seal. A Put makes the batch one that
    // play-back redoes.
    void note(JournalEntry::Kind kind, std::string_view file, std::int64_t offset, std::string_view bytes = {});
    [[nodiscard]] bool hasUnsealed() const { return unsealedCount_ > 0; }
    // Makes room for that many more bytes of entries.
    void expect(std::size_t bytes) { unsealed_.reserve(unsealed_.size() + bytes); }

    // Appends what was noted since the last seal, and a seal, and puts it on the disk. The first seal of an action
    // also writes the header that names it. Only with something noted: a seal of nothing would be a batch of none.
    // The first seal of an action that is not to be redone ends the run it would join.
    [[nodiscard]] bool seal();
    [[nodiscard]] bool hasSealed() const { return sealedSize_ > 0; }
    // Where the action's first batch starts: after the run it joins.
    [[nodiscard]] std::int64_t actionStart() const { return actionStart_; }

    // Rule 4 for an action whose one batch holds its new bytes and is put in place, on a disk of this machine: the
    // action is over, its batch part of the run whose files, these among them, are flushed at its end.
    void keepInRun(const std::vector<std::string>& files);
    // The same on a folder shared over a network, once its files are on the disk: marks it over without waiting for
    // the disk. The void is on its way at the latest with the next seal, or before the next change outside an action
    // (endRuns).
    [[nodiscard]] bool voidWithoutWaiting();

    // Marks the action over, on the disk. Nothing to do when nothing was sealed, unless asked. Nothing may be noted and
    // left unsealed, unless asked: it would be lost with the void.
    [[nodiscard]] bool voidAction(bool evenUnsealed = false);
    // Once what the action put in place is undone: takes its batches off the journal, on the disk, leaving the run it
    // joined as it was.
    [[nodiscard]] bool backOut();

    // The number of the action that the header on the disk bears, as this program last read or wrote it: every action
    // that changes the books moves it on, or adds to the run it names. None when the header could not be read or its
    // writing failed.
    [[nodiscard]] std::optional<std::uint64_t> actionOnDisk() const { return actionOnDisk_; }

    platform::File& file() { return file_; }

private:
    [[nodiscard]] bool endOwnRun();
    [[nodiscard]] bool forgetBatchAt(std::int64_t offset);

    std::string folder_;
    platform::File file_;
    std::uint64_t action_ = 0;
    std::optional<std::uint64_t> actionOnDisk_;
    std::int64_t actionStart_ = 0;  // of the action begun last
    std::int64_t sealedSize_ = 0;   // 0 until the first seal of the action
    std::string unsealed_;          // the entries noted since the last seal, as they are stored
    std::int64_t unsealedCount_ = 0;
    std::array<char, 40> headerBefore_{};  // as it was when the action began
    std::array<char, 40> lastHeader_{};    // as the last seal wrote it
    bool holdsWriterLock_ = false;
    bool begun_ = false;
    bool notedPut_ = false;  // by the action begun last
};

// Gives the open file to undo a named one with, or null to have play-back open it.
using FileOpener = std::function<platform::File*(std::string_view path)>;

enum class PlayBack {
    Nothing,   // the journal is void, or no change of its action reached the disk
    Finished,  // the actions of a run were done, and are now on the disk whole
    Undone,    // an action was cut off, and its changes were put back
    Damaged,   // an entry is damaged, so nothing was written back; the journal is left as it is
    Failed,    // a file could not be put back; the journal is left, to be played back again
};

// Plays back a live journal. The caller holds the writer lock.
[[nodiscard]] PlayBack playBack(Journal& journal, const FileOpener& opened = nullptr);

// Undoes what the action under way put in place, when its commit failed, and backs it out of the journal. True once
// the files and the journal are as before the action, on the disk.
[[nodiscard]] bool undoAction(Journal& journal, const FileOpener& opened);

// Ends every run of this program's actions (rule 4), before a change to a company file that no action journals: else
// play-back after a power cut could put a run's new bytes in place over that change. False when a run's files could
// not be put on the disk; then the change must not be made.
[[nodiscard]] bool endRuns();
// The same for the run of the books in one folder, as they are let go.
[[nodiscard]] bool endRunIn(std::string_view folder);

// For takeCutOffNotice, by whoever played back an action that was cut off.
void noteCutOffUndone();

// Removes what replacements cut off left in the folder: files written beside others, and the second names of files
// replaced. Only the holder of the writer lock may, since only a writer makes them.
void removeLeftovers(std::string_view folder);

// The entries of the journal's action that count, in the order they were written; none when it is void. Empty with
// `damaged` set when a sealed batch fails its checksum; null when the disk could not be read.
[[nodiscard]] std::optional<std::vector<JournalEntry>> readSealedEntries(const Journal& journal, bool& damaged);

}  // namespace recfile
