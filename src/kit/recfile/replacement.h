// Replacing all of a record file at once.
#pragma once

#include <span>

#include "kit/recfile/file.h"
#include "platform/base/files.h"

namespace recfile {

// The new contents are written beside the file and renamed into place by commit(), so that a crash leaves either the
// old file or the new. Until then the old one can be read as usual, and no other program can write it. Inside
// an Action the replacement is undone like any write, across a crash too.
class Replacement {
public:
    explicit Replacement(FileControlBlock& file);

    explicit operator bool() const { return contents_.ok(); }

    // A failure is remembered, so it is enough to check commit().
    bool appendBytes(std::string_view bytes) { return contents_.append(bytes); }

    template <StoredRecord Record>
    bool append(const Record& record) {
        return appendBytes(records::bytesOf(record));
    }

    [[nodiscard]] bool commit();

private:
    FileControlBlock& file_;
    FileHandle old_;
    platform::ReplacementFile contents_;
};

template <StoredRecord Record>
[[nodiscard]] bool replaceAll(FileControlBlock& file, const std::vector<Record>& all) {
    Replacement replacement(file);
    for (const Record& record : all) replacement.append(record);
    return replacement.commit();
}

}  // namespace recfile
