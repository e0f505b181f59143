// One action on a company's files, and how it is made durable: the writer lock, the journal that covers what it puts in
// place (the rules in journal.h), its savepoints, the files it replaces whole, and its commit. What the action sees of
// the files, and holds back, is in seen_files.h.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "kit/recfile/file.h"
#include "kit/recfile/journal.h"
#include "kit/recfile/page_memory.h"
#include "kit/recfile/seen_files.h"
#include "platform/base/files.h"

namespace recfile {

class UndoLog {
public:
    enum class Start {
        Ready,
        Busy,       // another writer held the lock for all of the wait
        NoJournal,  // the journal could not be opened
        Damaged,    // a journal left behind is damaged and was not played back
    };

    // Where an action is in its life. Each public entry says, by an invariant, in which it may be called.
    enum class State : std::uint8_t {
        Refused,    // it never began: see start()
        Ready,      // begun, with nothing written
        Writing,    // writes are held back, and nothing is in the journal yet
        Sealed,     // the journal on the disk can undo what the action put in place
        Done,       // committed: its changes stand
        Abandoned,  // all it changed was put back
    };

    // Takes the writer lock of the folder's books, waiting a moment for it, and first plays back any journal left.
    explicit UndoLog(std::string_view folder);
    UndoLog(const UndoLog&) = delete;
    UndoLog& operator=(const UndoLog&) = delete;
    ~UndoLog();

    // The action under way in that folder in this program, if any.
    [[nodiscard]] static UndoLog* current(std::string_view folder);

    [[nodiscard]] Start start() const { return start_; }
    [[nodiscard]] bool playedBack() const { return playedBack_; }
    [[nodiscard]] State state() const { return state_; }

    // What the action sees of a file: the disk with its own writes laid over.
    [[nodiscard]] std::optional<std::int64_t> size(FileControlBlock& file, const FileHandle& handle);
    [[nodiscard]] bool read(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, void* bytes,
                            std::size_t count);
    [[nodiscard]] bool write(FileControlBlock& file, const FileHandle& handle, std::int64_t offset,
                             std::string_view bytes);
    // The same bytes as read() gives, where they lie whole in a stretch the action holds back or a page it keeps, in
    // place; null otherwise. Good until the action next reads or writes.
    [[nodiscard]] const char* view(FileControlBlock& file, const FileHandle& handle, std::int64_t offset,
                                   std::size_t count);

    // The handle through which the action last reached the block's file, while it is still the block's writer: the
    // one that holdForReading and holdForWriting would give, found without taking a hold. Null otherwise.
    [[nodiscard]] const FileHandle* heldHandle(const FileControlBlock& file) const;

    // Before the file at the block's path is replaced whole or removed, which must not happen if this fails. The
    // handle is null when there is no file yet.
    [[nodiscard]] bool replacing(FileControlBlock& file, const FileHandle& handle);
    // The same for a file that no block names.
    [[nodiscard]] bool replacing(const std::string& path);
    // After it was replaced: `handle` now names the new file, and `old` is what it named before.
    void keepReplaced(const FileHandle& handle, platform::File old);

    // Savepoints nest inside the action. Closing one that is not kept undoes what was done since it opened.
    [[nodiscard]] std::size_t openSavepoint();
    void closeSavepoint(std::size_t mark, bool keep);

    // Rule 4. False, with everything undone, when the files could not be put on the disk.
    [[nodiscard]] bool commit();

    // Puts back all that the action changed.
    void abandon();

    // Blocks that write through this action until they are let go.
    void watch(std::span<FileControlBlock> files);
    void letGo(std::span<FileControlBlock> files);

private:
    using Touched = TouchedFile;
    struct Step {
        enum class Kind : std::uint8_t { Overwrote, Grew, ReplacedFile };

        std::int64_t offset;  // of the bytes overwritten, or the size before growing
        std::uint32_t length;
        Touched* file;
        Kind kind;
    };
    struct FormerFile {
        FileControlBlock* file;  // null for a file that no block names
        std::string target;
        FileHandle handle;
        std::string path;  // the second name; empty when there was no file
        platform::File open;
        Touched* before = nullptr;  // what was known of the file, kept among the retired
    };

    [[nodiscard]] bool isOpen() const;
    void wrote();
    [[nodiscard]] bool journalReplacing(const std::string& path, bool exists);
    [[nodiscard]] const std::string& journalName(Touched& touched) const;
    [[nodiscard]] bool keepOverwritten(Touched& touched, std::int64_t offset, std::string_view bytes);
    [[nodiscard]] bool spill(bool redo = false);
    [[nodiscard]] bool flushChanged();
    [[nodiscard]] bool finishRedone();
    [[nodiscard]] bool finishUndoable();
    void undoTo(std::size_t mark);
    void putBack(FormerFile& former, bool onDisk);
    void forget(State state);

    Journal journal_;
    std::uint64_t serial_;  // of this action, among all this program started
    SeenFiles seen_;
    Start start_ = Start::Ready;
    State state_ = State::Ready;
    bool playedBack_ = false;
    int savepoints_ = 0;
    std::vector<Step> steps_;
    std::string overwritten_;  // the bytes of every Overwrote step, in order
    std::vector<FormerFile> formerFiles_;
};

}  // namespace recfile
