#include "kit/recfile/company_use.h"

#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "kit/recfile/journal.h"
#include "kit/recfile/writer_check.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

namespace recfile {
namespace {

using platform::LockKind;

constexpr std::int64_t kInUseLockByte = (std::int64_t{1} << 40) + 1;

constexpr auto kWait = std::chrono::seconds(2);
constexpr auto kPause = std::chrono::milliseconds(10);

// One lock a folder for the whole program, since every open file has locks of its own.
struct Use {
    platform::File file;
    int owner = 0;
    int open = 0;
    int alone = 0;
};

// Never destroyed, since books kept in a static may be let go of after it would have been.
Use& useOf(const std::string& folder) {
    static auto* const uses = new std::map<std::string, std::unique_ptr<Use>>;
    auto& use = (*uses)[folder];
    // What a copy made by fork() inherited is its parent's: it opens the file for locks of its own. Nor is a file kept
    // while nothing is held, since the folder may have been deleted, and another made in its place, meanwhile.
    if (!use || use->owner != platform::processId() || (use->open == 0 && use->alone == 0)) {
        use = std::make_unique<Use>();
        use->owner = platform::processId();
        use->file = platform::File(platform::joinPath(folder, kJournalName), platform::Access::Shared);
    }
    return *use;
}

void settle(Use& use) {
    if (use.alone > 0) return;
    // Going from our own exclusive lock to a shared one meets nobody else's; should it fail all the same, the exclusive
    // lock stays, which keeps other copies out no longer than this copy has the books open.
    if (use.open > 0)
        (void)use.file.lockByte(kInUseLockByte, LockKind::Shared);
    else
        use.file.unlockByte(kInUseLockByte);
}

}  // namespace

BooksInUse::BooksInUse(std::string_view folder) : folder_(platform::fullPath(folder)) {
    // Where the journal cannot be made, as in a folder that cannot be written, no copy can have the books to itself.
    Use& use = useOf(folder_);
    const auto giveUp = std::chrono::steady_clock::now() + kWait;
    while (use.file && use.open == 0 && use.alone == 0 && !use.file.lockByte(kInUseLockByte, LockKind::Shared)) {
        if (std::chrono::steady_clock::now() > giveUp) return;
        std::this_thread::sleep_for(kPause);
    }
    ++use.open;
    held_ = true;
    noteBooksOpen(folder_, true);
}

BooksInUse::~BooksInUse() {
    if (!held_) return;
    Use& use = useOf(folder_);
    --use.open;
    // Books let go of leave no run of actions whose files are yet to be flushed; should that fail, the run stands,
    // whole on the disk, for whoever opens them next.
    if (use.open == 0) (void)endRunIn(folder_);
    settle(use);
    noteBooksOpen(folder_, false);
}

BooksToItself::BooksToItself(std::string_view folder) : folder_(platform::fullPath(folder)) {
    // Where the journal cannot be made, no copy can write to the books.
    Use& use = useOf(folder_);
    if (use.file && use.alone == 0 && !use.file.lockByte(kInUseLockByte, LockKind::Exclusive)) return;
    ++use.alone;
    held_ = true;
}

BooksToItself::~BooksToItself() {
    if (!held_) return;
    Use& use = useOf(folder_);
    --use.alone;
    settle(use);
}

}  // namespace recfile
