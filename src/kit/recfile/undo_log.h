// The memory of one action on a company's files: the writes it holds back until the journal covers them, the bytes
// it has read, and what its savepoints need to undo their part.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "kit/recfile/file.h"
#include "kit/recfile/journal.h"
#include "kit/recfile/page_memory.h"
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

    // Takes the writer lock of the folder's books, waiting a moment for it, and first plays back any journal left.
    explicit UndoLog(std::string_view folder);
    UndoLog(const UndoLog&) = delete;
    UndoLog& operator=(const UndoLog&) = delete;
    ~UndoLog();

    // The action under way in that folder in this program, if any.
    [[nodiscard]] static UndoLog* current(std::string_view folder);

    [[nodiscard]] Start start() const { return start_; }
    [[nodiscard]] bool playedBack() const { return playedBack_; }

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
    friend struct TouchedFile;
    using Page = PageMemory::Page;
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

    [[nodiscard]] bool journalReplacing(const std::string& path, bool exists);
    Touched& touch(FileControlBlock& file, const FileHandle& handle);
    Touched& touchAfresh(FileControlBlock& file, const FileHandle& handle);
    [[nodiscard]] const char* seenInPlace(Touched& touched, std::int64_t offset, std::size_t count);
    [[nodiscard]] const char* onDiskInPlace(Touched& touched, std::int64_t offset, std::size_t count);
    static void unlink(Touched& touched);
    [[nodiscard]] const std::string& journalName(Touched& touched) const;
    [[nodiscard]] bool readDisk(Touched& touched, std::int64_t offset, char* bytes, std::size_t count);
    enum class IfMissing { Read, GiveUp };
    [[nodiscard]] bool copyFromPages(Touched& touched, std::int64_t offset, char* bytes, std::size_t count,
                                     IfMissing missing);
    [[nodiscard]] const Page* cachedPage(Touched& touched, std::int64_t page);
    [[nodiscard]] std::shared_ptr<PageMemory> pagesKeptFor(FileControlBlock& file, const FileHandle& handle);
    void keepPages();
    [[nodiscard]] bool readSeen(Touched& touched, std::int64_t offset, char* bytes, std::size_t count);
    void lay(Touched& touched, std::int64_t offset, std::string_view bytes);
    [[nodiscard]] bool keepOverwritten(Touched& touched, std::int64_t offset, std::string_view bytes);
    // Held stretches that go to the disk as one write, and what lies on the disk under them: in run_, once read.
    struct Run {
        std::int64_t offset = 0;
        std::int64_t length = 0;  // none for a stretch alone
        bool read = false;
        std::int64_t onDisk = 0;  // of run_, the part that the disk has
    };
    [[nodiscard]] bool noteOldBytes(Touched& touched, std::int64_t offset, std::int64_t end, Run& run);
    [[nodiscard]] const Page* keptPage(Touched& touched, std::int64_t page);
    [[nodiscard]] const char* keptInPlace(Touched& touched, std::int64_t offset, std::size_t count);
    [[nodiscard]] bool readRun(Touched& touched, Run& run);
    [[nodiscard]] const char* inRun(Touched& touched, Run& run, std::int64_t offset, std::size_t count);
    [[nodiscard]] bool putHeldInPlace(Touched& touched);
    void followDisk(Touched& touched, std::int64_t offset, std::string_view bytes);
    [[nodiscard]] bool spill();
    void undoTo(std::size_t mark);
    void putBack(FormerFile& former, bool onDisk);
    void retire(const FileHandle& handle);
    void forget();

    Journal journal_;
    std::uint64_t serial_;                  // of this action, among all this program started
    std::optional<BooksMoment> startedAt_;  // unknown when the journal's header could not be read
    Start start_ = Start::Ready;
    bool playedBack_ = false;
    bool over_ = false;
    std::vector<std::unique_ptr<Touched>> touched_;
    Touched* lastTouched_ = nullptr;                 // of touched_, the one found last
    std::vector<std::unique_ptr<Touched>> retired_;  // files since replaced, which savepoints may bring back
    std::int64_t heldBack_ = 0;
    std::int64_t cached_ = 0;
    int savepoints_ = 0;
    std::vector<Step> steps_;
    std::string overwritten_;  // the bytes of every Overwrote step, in order
    std::string oldBytes_;     // what the journal is to keep of a stretch, kept to save allocating it each time
    std::string run_;          // held stretches that go to the disk as one, with what lies between them
    std::vector<FormerFile> formerFiles_;
};

}  // namespace recfile
