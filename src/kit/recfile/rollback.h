// Makes a series of writes to a company's files stand or fall together.
#pragma once

#include <span>

#include "kit/recfile/file_table.h"

namespace recfile {

// From its construction it remembers what each write, truncation and replacement did away with, and unless it is
// committed it puts all of that back when it goes out of scope. A file that has been written stays locked against
// other programs until then. Rollbacks nest: what an inner one committed, an outer one can still undo.
class Rollback {
public:
    explicit Rollback(FileTable& files) : Rollback(std::span(files.blocks)) {}
    explicit Rollback(FileControlBlock& file) : Rollback(std::span(&file, 1)) {}
    Rollback(const Rollback&) = delete;
    Rollback& operator=(const Rollback&) = delete;
    ~Rollback();

    void commit() { committed_ = true; }

private:
    explicit Rollback(std::span<FileControlBlock> files);

    std::span<FileControlBlock> files_;
    std::unique_ptr<UndoLog> ownLog_;  // only the outermost has one
    UndoLog* log_;
    std::size_t mark_;
    bool committed_ = false;
};

}  // namespace recfile
