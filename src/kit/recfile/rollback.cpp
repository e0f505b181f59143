#include "kit/recfile/rollback.h"

#include "kit/recfile/undo_log.h"

namespace recfile {

Rollback::Rollback(std::span<FileControlBlock> files)
    : files_(files),
      ownLog_(files.front().undoLog ? nullptr : std::make_unique<UndoLog>()),
      log_(ownLog_ ? ownLog_.get() : files.front().undoLog),
      mark_(log_->mark()) {
    if (!ownLog_) return;
    for (FileControlBlock& file : files_) file.undoLog = log_;
}

Rollback::~Rollback() {
    if (!committed_) log_->undoTo(mark_);
    if (!ownLog_) return;
    for (FileControlBlock& file : files_) file.undoLog = nullptr;
}

}  // namespace recfile
