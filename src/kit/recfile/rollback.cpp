/*
 * Decides whether the writes to a set of file blocks start an undo log of their own or join one
 * already running on the same books. Joined work is a savepoint, marked on opening and closed by
 * the destructor, which undoes it unless it was kept. An outermost Action starts the log itself
 * and commits or abandons it.
 */
#include "kit/recfile/rollback.h"

#include "kit/recfile/known_paths.h"
#include "kit/recfile/undo_log.h"
#include "platform/base/paths.h"

namespace recfile {

std::string booksFolderOf(const FileControlBlock& file) {
    return platform::parentFolder(knownFullPath(file.path));
}

bool joinReplacement(std::string_view booksFolder, std::string_view path) {
    UndoLog* const action = UndoLog::current(booksFolder);
    return !action || action->replacing(platform::fullPath(path));
}

PlayBack recoverBooks(std::string_view folder) {
    if (UndoLog::current(folder) || !platform::folderExists(folder)) return PlayBack::Nothing;
    Journal journal(folder);
    if (!journal || !journal.takeWriterLock()) return PlayBack::Nothing;
    // A void that another copy wrote without waiting goes to the disk before this copy changes anything. A run of this
    // program's own actions is left to run on.
    const PlayBack played = journal.isLive() && !journal.isOwnRun() ? playBack(journal) : PlayBack::Nothing;
    if (played == PlayBack::Nothing) (void)journal.file().flush();
    if (played == PlayBack::Undone) noteCutOffUndone();
    if (played != PlayBack::Damaged && played != PlayBack::Failed) removeLeftovers(journal.folder());
    return played;
}

// The span must not be empty, as its first block decides for all of them. A block that already has
// an undo log is joined without watching, so the destructor lets go only of blocks that this
// object had watched.
Action::Action(std::span<FileControlBlock> files) : files_(files) {
    const std::string folder = files.front().undoLog ? std::string() : booksFolderOf(files.front());
    if (files.front().undoLog) {
        joined_ = files.front().undoLog;
    } else if ((joined_ = UndoLog::current(folder))) {
        joined_->watch(files_);
        watching_ = true;
    }
    if (joined_) {
        mark_ = joined_->openSavepoint();
        return;
    }
    log_ = std::make_unique<UndoLog>(folder);
    switch (log_->start()) {
        case UndoLog::Start::Ready: log_->watch(files_); return;
        case UndoLog::Start::Busy: refusal_ = Refusal::Busy; break;
        case UndoLog::Start::NoJournal: refusal_ = Refusal::Failed; break;
        case UndoLog::Start::Damaged: refusal_ = Refusal::Damaged; break;
    }
    // With no log left, the destructor has nothing to abandon.
    log_.reset();
}

Action::~Action() {
    if (joined_) {
        // Undoing comes before letting go, so the log is still watching the blocks while it puts
        // them back.
        joined_->closeSavepoint(mark_, committed_);
        if (watching_) joined_->letGo(files_);
        return;
    }
    if (!log_) return;
    if (!committed_) log_->abandon();
    log_->letGo(files_);
}

bool Action::undidOneCutOff() const {
    return log_ && log_->playedBack();
}

bool Action::commit() {
    if (refusal_ != Refusal::None || committed_) return committed_;
    // When joined, this only sets the flag that the destructor hands to closeSavepoint().
    committed_ = joined_ || log_->commit();
    return committed_;
}

Savepoint::Savepoint(std::span<FileControlBlock> files) : files_(files) {
    log_ = files.front().undoLog;
    if (!log_ && (log_ = UndoLog::current(booksFolderOf(files.front())))) {
        log_->watch(files_);
        watching_ = true;
    }
    if (log_) {
        mark_ = log_->openSavepoint();
        return;
    }
    // Action's constructor from a span is private, open to this class as a friend but not to
    // std::make_unique.
    own_.reset(new Action(files));
}

Savepoint::~Savepoint() {
    // Without a joined log, the Action in own_ either was committed by keep() or undoes its writes
    // in its own destructor.
    if (!log_) return;
    log_->closeSavepoint(mark_, kept_);
    if (watching_) log_->letGo(files_);
}

bool Savepoint::keep() {
    kept_ = true;
    return !own_ || own_->commit();
}

}  // namespace recfile
