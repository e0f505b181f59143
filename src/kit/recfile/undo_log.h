// The memory behind Rollback: what each write and each replacement of a file did away with.
#pragma once

#include "kit/recfile/file.h"
#include "platform/base/files.h"

namespace recfile {

class UndoLog {
public:
    UndoLog() = default;
    UndoLog(const UndoLog&) = delete;
    UndoLog& operator=(const UndoLog&) = delete;
    ~UndoLog();

    // Each is called before the change, which must not be made if it fails.
    [[nodiscard]] bool rememberWrite(FileControlBlock& file, const FileHandle& handle, std::int64_t offset,
                                     std::string_view bytes);
    [[nodiscard]] bool rememberFile(FileControlBlock& file, const FileHandle& handle);

    // After rememberFile and a replacement: `handle` now names the new file, and `old` is what it named before.
    void keepReplaced(const FileHandle& handle, platform::File old);

    [[nodiscard]] std::size_t mark() const { return steps_.size(); }
    void undoTo(std::size_t mark);

private:
    // Holding the handle keeps other programs from writing to the file until its changes stand or fall.
    struct Changed {
        FileControlBlock* file;
        FileHandle handle;
    };

    struct FormerFile {
        std::string backupPath;  // empty when there was no file
        platform::File open;
    };

    struct Step {
        enum class Kind : std::uint8_t { Overwrote, Grew, ReplacedFile };

        std::int64_t offset;  // of the bytes overwritten, or the size before growing
        std::uint32_t length;
        std::uint16_t changed;
        Kind kind;
    };

    std::uint16_t placeOf(FileControlBlock& file, const FileHandle& handle);
    void undo(const Step& step);
    void restoreFile(const Changed& changed);

    std::vector<Changed> changed_;
    std::vector<Step> steps_;
    std::string overwritten_;  // the bytes of every Overwrote step, in order
    std::vector<FormerFile> formerFiles_;
};

}  // namespace recfile
