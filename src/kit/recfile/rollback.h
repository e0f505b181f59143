// Makes a series of writes to a company's files stand or fall together, across a kill or a power cut too.
//
// One user action is one `Action`. It takes the writer lock of the company's books (waiting a moment for another
// copy to finish), and owns the journal (journal.h) that lets whoever opens the books next undo it if it is cut off.
// Its writes are held back and put in place in batches, each covered by one flush of the journal. `commit()` is the
// only point at which the action's changes stand; until then, and if it fails, they are all undone.
//
// A `Savepoint` is a part of the action around it: keeping one only means that it is not undone by itself, and the
// action can still undo it. A savepoint with no action around it is an action of its own, for the kit's own callers.
#pragma once

#include <span>

#include "kit/recfile/file_table.h"
#include "kit/recfile/journal.h"

namespace recfile {

class Action {
public:
    enum class Refusal {
        None,
        Busy,     // another copy was writing to the books for all of the wait
        Failed,   // the journal could not be opened
        Damaged,  // a journal left by a copy that died is damaged, so nothing was done
    };

    explicit Action(FileTable& files) : Action(std::span(files.blocks)) {}
    explicit Action(FileControlBlock& file) : Action(std::span(&file, 1)) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    ~Action();

    // False when the action could not begin; then nothing may be written.
    explicit operator bool() const { return refusal_ == Refusal::None; }
    [[nodiscard]] Refusal refusal() const { return refusal_; }

    // Whether an action of another copy that died was undone before this one began.
    [[nodiscard]] bool undidOneCutOff() const;

    // Puts the action's changes on the disk for good. False, with all of them undone, when that failed. Inside
    // another action of the same books it is a savepoint, which that action can still undo.
    [[nodiscard]] bool commit();

private:
    friend class Savepoint;
    explicit Action(std::span<FileControlBlock> files);

    std::span<FileControlBlock> files_;
    std::unique_ptr<UndoLog> log_;  // when it is the outermost
    UndoLog* joined_ = nullptr;     // when it is inside another
    std::size_t mark_ = 0;
    Refusal refusal_ = Refusal::None;
    bool watching_ = false;
    bool committed_ = false;
};

class Savepoint {
public:
    explicit Savepoint(FileTable& files) : Savepoint(std::span(files.blocks)) {}
    explicit Savepoint(FileControlBlock& file) : Savepoint(std::span(&file, 1)) {}
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    ~Savepoint();

    // False when, with no action around it, it could not begin one; then nothing may be written.
    explicit operator bool() const { return !own_ || *own_; }

    // Leaves what was written to the action around it. Only the action's commit makes it stand; with no action
    // around it, this is that commit, and false when it failed.
    bool keep();

private:
    explicit Savepoint(std::span<FileControlBlock> files);

    std::span<FileControlBlock> files_;
    std::unique_ptr<Action> own_;  // when there is no action around it
    UndoLog* log_ = nullptr;
    std::size_t mark_ = 0;
    bool watching_ = false;
    bool kept_ = false;
};

// The folder whose books a block belongs to: the one that holds the journal.
[[nodiscard]] std::string booksFolderOf(const FileControlBlock& file);

// Inside an action on the books in `booksFolder`, makes the replacement of the file at the path by a rename that
// follows (or its making, when there is none) part of the action, to be undone with it. The file may lie anywhere.
// True, with nothing to do, outside one; false when the journal could not say how to go back, and the rename must not
// happen.
[[nodiscard]] bool joinReplacement(std::string_view booksFolder, std::string_view path);

// Plays back a journal that a writer who died left in the folder, before anything reads the books there. Nothing
// happens while another writer is at work, or while this program has an action under way there.
[[nodiscard]] PlayBack recoverBooks(std::string_view folder);

// Whether this program has undone an action that was cut off since it last asked.
[[nodiscard]] bool takeCutOffNotice();

}  // namespace recfile
