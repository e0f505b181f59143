// What one action sees of the files it reaches: the disk with its own writes laid over, the pages it has read, and the
// stretches it holds back, which go to the disk joined into runs. It knows nothing of the journal: the undo log says
// when held writes may go in place, and takes the old bytes under them to keep.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/recfile/file.h"
#include "kit/recfile/page_memory.h"

namespace recfile {

// Stretches of a file, by offset, that do not overlap.
using Stretches = std::map<std::int64_t, std::string>;

[[nodiscard]] inline std::int64_t endOf(const Stretches::value_type& stretch) {
    return stretch.first + std::ssize(stretch.second);
}

// What an action knows of one file that it reached.
struct TouchedFile {
    FileControlBlock* file;
    FileHandle handle;
    std::string path;                                // of the file when the action first touched it
    std::string name;                                // in the journal, once it is needed
    std::int64_t originalSize = 0;                   // when the action first touched it
    std::int64_t diskSize = 0;                       // now
    std::int64_t size = 0;                           // as the action sees it
    Stretches heldBack;                              // written, and not yet in place
    std::shared_ptr<PageMemory> pages;               // as on the disk
    std::map<std::int64_t, std::int64_t> journaled;  // stretches, start to end, whose old bytes were given to keep
    bool lengthJournaled = false;
    bool changedOnDisk = false;
    bool flushed = false;  // since it was last changed on the disk
};

class SeenFiles {
public:
    using Touched = TouchedFile;

    // `serial` tells this action's entries in the blocks from those of actions past.
    explicit SeenFiles(std::uint64_t serial) : serial_(serial) {}
    SeenFiles(const SeenFiles&) = delete;
    SeenFiles& operator=(const SeenFiles&) = delete;

    // Pages kept by the last action may be taken over only when the books are still at the moment it kept them at;
    // unknown, they never are.
    void startAt(std::optional<BooksMoment> moment) { startedAt_ = moment; }

    // Every read and write of the action comes here first, and nearly always finds the block's own entry.
    [[nodiscard]] Touched& touch(FileControlBlock& file, const FileHandle& handle) {
        if (file.touchedIn == serial_ && file.touched->handle == handle) return *file.touched;
        return touchAfresh(file, handle);
    }
    [[nodiscard]] const FileHandle* heldHandle(const FileControlBlock& file) const;

    // What the action sees of a file. read() fails outside the file; seenInPlace() gives the bytes where they lie whole
    // in a stretch held back or a page kept, and null otherwise.
    [[nodiscard]] bool read(Touched& touched, std::int64_t offset, char* bytes, std::size_t count);
    [[nodiscard]] const char* seenInPlace(Touched& touched, std::int64_t offset, std::size_t count);
    // Holds the bytes back, joined to the stretches that they overlap or meet.
    void lay(Touched& touched, std::int64_t offset, std::string_view bytes);

    // Of all the files, the bytes held back.
    [[nodiscard]] std::int64_t heldBack() const { return heldBack_; }
    [[nodiscard]] bool holdsAny() const;
    // After stretches were cut back behind the action's back.
    void recountHeld();

    // Gives `keep` what lies on the disk under every stretch held back in the file and was not given before, in the
    // file's order, and says when one first reaches past the file's length before the action (`grows`).
    struct OldBytes {
        std::function<void(std::int64_t offset, std::string_view bytes)> keep;
        std::function<void()> grows;
    };
    [[nodiscard]] bool giveOldBytes(Touched& touched, const OldBytes& to);

    // Writes what is held back of the file, and cuts it to the length the action sees.
    [[nodiscard]] bool putInPlace(Touched& touched);

    // After the commit: what the action knows of the files in its folder stays known for the next action, unless this
    // program changed a file meanwhile that no journal saw. `inFolder` tells a file of the books' own folder.
    void keepPages(std::optional<std::uint64_t> journaledOnDisk, const std::function<bool(Touched&)>& inFolder);
    // Pages that followed what the action wrote no longer match the disk once it is put back.
    void clearPages();

    // The files reached, as they now are; and those whose handle since named a file that was replaced.
    [[nodiscard]] const std::vector<std::unique_ptr<Touched>>& files() const { return touched_; }
    // Whatever is known through the handle now names the old file, and is kept among the retired. Gives the last one
    // retired through that handle, or null.
    Touched* retire(const FileHandle& handle);
    // Brings one retired back, when the replacement is undone.
    void bringBack(Touched* retired);

    // Lets go of all that is known, when the action is over.
    void forget();

private:
    using Page = PageMemory::Page;
    // Held stretches that go to the disk as one write, and what lies on the disk under them: in run_, once read.
    struct Run {
        std::int64_t offset = 0;
        std::int64_t length = 0;  // none for a stretch alone
        bool read = false;
        std::int64_t onDisk = 0;  // of run_, the part that the disk has
    };
    enum class IfMissing { Read, GiveUp };

    Touched& touchAfresh(FileControlBlock& file, const FileHandle& handle);
    [[nodiscard]] std::shared_ptr<PageMemory> pagesKeptFor(FileControlBlock& file, const FileHandle& handle);
    static void unlink(Touched& touched);
    [[nodiscard]] bool readDisk(Touched& touched, std::int64_t offset, char* bytes, std::size_t count);
    [[nodiscard]] bool copyFromPages(Touched& touched, std::int64_t offset, char* bytes, std::size_t count,
                                     IfMissing missing);
    [[nodiscard]] const Page* cachedPage(Touched& touched, std::int64_t page);
    [[nodiscard]] const Page* keptPage(Touched& touched, std::int64_t page);
    [[nodiscard]] const char* onDiskInPlace(Touched& touched, std::int64_t offset, std::size_t count);
    [[nodiscard]] const char* keptInPlace(Touched& touched, std::int64_t offset, std::size_t count);
    [[nodiscard]] bool giveOldBytes(Touched& touched, std::int64_t offset, std::int64_t end, Run& run,
                                    const OldBytes& to);
    [[nodiscard]] bool readRun(Touched& touched, Run& run);
    [[nodiscard]] const char* inRun(Touched& touched, Run& run, std::int64_t offset, std::size_t count);
    [[nodiscard]] bool putHeldInPlace(Touched& touched);
    void followDisk(Touched& touched, std::int64_t offset, std::string_view bytes);

    std::uint64_t serial_;
    std::optional<BooksMoment> startedAt_;
    std::vector<std::unique_ptr<Touched>> touched_;
    Touched* lastTouched_ = nullptr;                 // of touched_, the one found last
    std::vector<std::unique_ptr<Touched>> retired_;  // files since replaced, which savepoints may bring back
    std::int64_t heldBack_ = 0;
    std::int64_t cached_ = 0;
    std::string oldBytes_;  // old bytes read for giving, kept to save allocating them each time
    std::string run_;       // held stretches that go to the disk as one, with what lies between them
};

}  // namespace recfile
