#include "kit/recfile/replacement.h"

#include "kit/recfile/page_memory.h"
#include "kit/recfile/undo_log.h"

namespace recfile {

Replacement::Replacement(FileControlBlock& file) : file_(file), old_(holdForWriting(file)), contents_(file.path) {}

bool Replacement::commit() {
    if (!contents_.finish() || (!old_ && platform::fileExists(file_.path))) return false;

    // The new file is ours before it gets its name, so no other writer can slip in.
    platform::File fresh(contents_.temporaryPath(), platform::Access::Update);
    if (!fresh || (file_.undoLog && !file_.undoLog->replacing(file_, old_))) return false;
    if (!file_.undoLog && !noteUnjournaledChange()) return false;
    if (!contents_.commit()) return false;

    // Whoever holds the old file now holds the new.
    const FileHandle handle = old_ ? std::move(old_) : std::make_shared<platform::File>();
    std::swap(*handle, fresh);
    if (file_.undoLog) file_.undoLog->keepReplaced(handle, std::move(fresh));
    file_.writer = handle;
    file_.reader.reset();
    if (file_.parked) file_.parked->pages.reset();
    file_.unflushed = false;
    ++file_.changes;
    return true;
}

}  // namespace recfile
