#include "kit/recfile/undo_log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <utility>

#include "kit/recfile/known_paths.h"
#include "platform/base/invariant.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace recfile {
namespace {

// Writes held back beyond this are put in place, after one flush of the journal for all of them. Nobody can attend to
// the user while they are, so there are never so many that it takes longer than a blink.
constexpr std::int64_t kMostHeldBack = 1 << 20;
// What an entry of the journal takes beyond its bytes, about, with the usual name of a file in the data folder.
constexpr std::size_t kRoomForAnEntry = 48;

// How long an action waits for another copy's action to end before it gives up.
constexpr auto kBusyWait = std::chrono::seconds(2);
// Short, since the other copy lets go of the lock only for the moment between two of its actions.
constexpr auto kBusyPause = std::chrono::milliseconds(1);

// Numbers every action this program starts, so that a block can tell its own action's entry from one of the past.
std::atomic<std::uint64_t> lastSerial = 0;

// Never destroyed, since an action in a static may end after it would have been. A copy of the program made by
// fork() is another writer, and joins no action of the program it was made from.
struct Current {
    UndoLog* action;
    int owner;
};
std::map<std::string, Current>& actions() {
    static auto* const all = new std::map<std::string, Current>;
    return *all;
}

}  // namespace

UndoLog::UndoLog(std::string_view folder) : journal_(folder), serial_(++lastSerial), seen_(serial_) {
    if (!journal_) {
        start_ = Start::NoJournal;
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kBusyWait;
    while (!journal_.takeWriterLock()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            start_ = Start::Busy;
            return;
        }
        std::this_thread::sleep_for(kBusyPause);
    }
    // A run of this program's own actions is joined rather than played back.
    if (journal_.isLive() && !journal_.isOwnRun()) {
        const PlayBack played = playBack(journal_);
        playedBack_ = played == PlayBack::Undone;
        if (playedBack_) noteCutOffUndone();
        if (played == PlayBack::Damaged || played == PlayBack::Failed) {
            start_ = played == PlayBack::Damaged ? Start::Damaged : Start::NoJournal;
            return;
        }
        removeLeftovers(journal_.folder());
    }
    if (!journal_.begin()) {
        start_ = Start::NoJournal;
        return;
    }
    if (const auto onDisk = journal_.actionOnDisk()) seen_.startAt(BooksMoment{*onDisk, unjournaledChanges()});
    actions()[journal_.folder()] = {this, platform::processId()};
    state_ = State::Ready;
}

UndoLog::~UndoLog() {
    if (start_ != Start::Ready) return;
    if (isOpen()) abandon();
    actions().erase(journal_.folder());
}

bool UndoLog::isOpen() const {
    return state_ == State::Ready || state_ == State::Writing || state_ == State::Sealed;
}

UndoLog* UndoLog::current(std::string_view folder) {
    const auto found = actions().find(knownFullPath(folder));
    return found == actions().end() || found->second.owner != platform::processId() ? nullptr : found->second.action;
}

void UndoLog::watch(std::span<FileControlBlock> files) {
    INVARIANT(isOpen());
    for (FileControlBlock& file : files) file.undoLog = this;
}

void UndoLog::letGo(std::span<FileControlBlock> files) {
    for (FileControlBlock& file : files)
        if (file.undoLog == this) file.undoLog = nullptr;
}

// Reads, and the size, are answered after the action is over too, from the disk: a block stays watched until its
// action lets go of it.
std::optional<std::int64_t> UndoLog::size(FileControlBlock& file, const FileHandle& handle) {
    INVARIANT(state_ != State::Refused);
    const Touched& touched = seen_.touch(file, handle);
    if (touched.size < 0) return std::nullopt;
    return touched.size;
}

bool UndoLog::read(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, void* bytes,
                   std::size_t count) {
    INVARIANT(state_ != State::Refused);
    return seen_.read(seen_.touch(file, handle), offset, static_cast<char*>(bytes), count);
}

const char* UndoLog::view(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, std::size_t count) {
    INVARIANT(state_ != State::Refused);
    return seen_.seenInPlace(seen_.touch(file, handle), offset, count);
}

const FileHandle* UndoLog::heldHandle(const FileControlBlock& file) const {
    INVARIANT(state_ != State::Refused);
    return seen_.heldHandle(file);
}

// Finding a file's name resolves its path on the disk, which costs more than the rest of an action's work on a
// file; a company's files keep their names, so each path is resolved once in the program's life.
const std::string& UndoLog::journalName(Touched& touched) const {
    static auto* const known = new std::map<std::string, std::string>;  // by folder and path; never destroyed
    if (!touched.name.empty()) return touched.name;
    auto& name = (*known)[journal_.folder() + '\0' + touched.path];
    if (name.empty()) name = journal_.nameOf(touched.path);
    return touched.name = name;
}

// A write after the action is over would be held back for a commit that never comes.
bool UndoLog::write(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, std::string_view bytes) {
    INVARIANT(isOpen());
    Touched& touched = seen_.touch(file, handle);
    if (touched.size < 0 || offset < 0 || offset > touched.size) return false;
    if (savepoints_ > 0 && !keepOverwritten(touched, offset, bytes)) return false;
    seen_.lay(touched, offset, bytes);
    if (state_ == State::Ready) state_ = State::Writing;
    if (seen_.heldBack() < kMostHeldBack) return true;
    if (!spill()) return false;
    // What is put in place now starts on its way to the disk, so that the commit's flushes, which nobody can attend
    // to, wait for little more than the last of it.
    for (const auto& kept : seen_.files())
        if (kept->changedOnDisk) kept->handle->startFlush(0, platform::File::kToTheEnd);
    return true;
}

// Rule 1: the journal is sealed before anything held back is put in place. With `redo`, the batch also holds every
// stretch that goes in place, whole, and each changed file's length after it.
bool UndoLog::spill(bool redo) {
    // Room for the old bytes of everything held back, and for each file's old length and the seal, so that the batch
    // is not moved as it grows.
    const auto& files = seen_.files();
    std::size_t entries = files.size() + 1;
    for (const auto& touched : files) entries += touched->heldBack.size() * (redo ? 2 : 1);
    journal_.expect(static_cast<std::size_t>(seen_.heldBack()) * (redo ? 2 : 1) + entries * kRoomForAnEntry);
    for (const auto& touched : files) {
        const SeenFiles::OldBytes toJournal{
            .keep =
                [&](std::int64_t offset, std::string_view old) {
                    journal_.note(JournalEntry::Kind::Bytes, journalName(*touched), offset, old);
                },
            .grows = [&] { journal_.note(JournalEntry::Kind::Length, journalName(*touched), touched->originalSize); }};
        if (!seen_.giveOldBytes(*touched, toJournal)) return false;
        if (!redo || touched->heldBack.empty()) continue;
        for (const auto& [offset, bytes] : touched->heldBack)
            journal_.note(JournalEntry::Kind::Put, journalName(*touched), offset, bytes);
        journal_.note(JournalEntry::Kind::Sized, journalName(*touched), touched->size);
    }
    if (journal_.hasUnsealed()) {
        if (!journal_.seal()) return false;
        state_ = State::Sealed;
    }

    INVARIANT(!seen_.holdsAny() || (journal_.hasSealed() && !journal_.hasUnsealed()));
    for (const auto& touched : files) {
        if (touched->heldBack.empty() && touched->size >= touched->diskSize) continue;
        if (!seen_.putInPlace(*touched)) return false;
        INVARIANT(touched->diskSize <= touched->originalSize || touched->lengthJournaled);
    }
    return true;
}

bool UndoLog::replacing(FileControlBlock& file, const FileHandle& handle) {
    INVARIANT(isOpen());
    if (!journalReplacing(platform::fullPath(file.path), handle != nullptr)) return false;
    FormerFile& former = formerFiles_.back();
    former.file = &file;
    former.handle = handle;
    // Whatever is known of the file now names the old one.
    former.before = seen_.retire(handle);
    return true;
}

bool UndoLog::replacing(const std::string& path) {
    INVARIANT(isOpen());
    return journalReplacing(path, platform::fileExists(path));
}

// Rule 3: the new file is on the disk before this is called; after it the old one has a second name on the disk, and
// the journal says how to go back.
bool UndoLog::journalReplacing(const std::string& path, bool exists) {
    if (!spill()) return false;
    FormerFile former{.target = path};
    if (exists) {
        former.path = platform::format("%s.%zu%.*s", path.c_str(), formerFiles_.size(),
                                       static_cast<int>(kFormerFileEnding.size()), kFormerFileEnding.data());
        if (!platform::linkFile(path, former.path)) return false;
        if (!platform::flushFolder(platform::parentFolder(path))) {
            platform::removeFile(former.path);
            return false;
        }
        journal_.note(JournalEntry::Kind::Replaced, journal_.nameOf(path), 0, journal_.nameOf(former.path));
    } else {
        journal_.note(JournalEntry::Kind::Created, journal_.nameOf(path), 0);
    }
    if (!journal_.seal()) {
        if (!former.path.empty()) platform::removeFile(former.path);
        return false;
    }
    state_ = State::Sealed;
    INVARIANT(journal_.hasSealed() && !journal_.hasUnsealed());
    formerFiles_.push_back(std::move(former));
    if (savepoints_ > 0) steps_.push_back({0, 0, nullptr, Step::Kind::ReplacedFile});
    return true;
}

void UndoLog::keepReplaced(const FileHandle& handle, platform::File old) {
    INVARIANT(isOpen() && !formerFiles_.empty());
    formerFiles_.back().handle = handle;
    formerFiles_.back().open = std::move(old);
}

// Gives the path its former file again, and the handles that named the replacement the former file.
void UndoLog::putBack(FormerFile& former, bool onDisk) {
    (void)seen_.retire(former.handle);
    if (former.before) seen_.bringBack(former.before);
    if (former.file) former.file->reader.reset();
    if (former.path.empty()) {
        if (onDisk && platform::fileExists(former.target)) platform::removeFile(former.target);
        if (former.file) former.file->writer.reset();
        return;
    }
    // Where the replacement never happened, both are names of one file, and renaming leaves both.
    if (onDisk && platform::fileExists(former.path) && platform::renameFile(former.path, former.target)) {
        if (platform::fileExists(former.path)) platform::removeFile(former.path);
        platform::flushFolder(platform::parentFolder(former.target));
    }
    if (!former.handle) return;
    // Opened afresh, since the former file may have changed size beneath the handle kept open on it.
    former.open = platform::File();
    if (platform::File copy(former.target, platform::Access::Update); copy) *former.handle = std::move(copy);
    former.file->writer = former.handle;
}

// For rule 4: every file that the action changed on the disk, and the folder of every file it replaced. The files
// are flushed together, since one after another each would cost the disk a wait of its own.
bool UndoLog::flushChanged() {
    std::vector<platform::File*> changed;
    for (const auto& touched : seen_.files())
        if (touched->changedOnDisk) changed.push_back(touched->handle.get());
    if (!platform::File::flushTogether(changed)) return false;
    for (const auto& touched : seen_.files()) touched->flushed = touched->changedOnDisk;
    // The names that replacements gave are on the disk only once their folders are.
    std::vector<std::string> folders;
    for (const FormerFile& former : formerFiles_)
        if (std::string folder = platform::parentFolder(former.target);
            std::ranges::find(folders, folder) == folders.end())
            folders.push_back(std::move(folder));
    return std::ranges::all_of(folders, [](const std::string& folder) { return platform::flushFolder(folder); });
}

// Rule 4 for an action whose one batch, on the disk, holds all it changes.
bool UndoLog::finishRedone() {
    if (!platform::isOnThisMachine(journal_.folder())) return flushChanged() && journal_.voidWithoutWaiting();
    std::vector<std::string> changed;
    for (const auto& touched : seen_.files())
        if (touched->changedOnDisk) changed.push_back(journal_.pathOf(journalName(*touched)));
    journal_.keepInRun(changed);
    return true;
}

// Rule 4 for every other action.
bool UndoLog::finishUndoable() {
    if (!flushChanged()) return false;
    INVARIANT(std::ranges::all_of(seen_.files(),
                                  [](const auto& touched) { return !touched->changedOnDisk || touched->flushed; }));
    return journal_.voidAction();
}

// Rule 4.
bool UndoLog::commit() {
    INVARIANT(isOpen());
    // What goes in place now is all that the action changes, so the journal can hold it whole, to be redone.
    const bool redo = state_ == State::Writing && formerFiles_.empty();
    if (!spill(redo) || !(redo && journal_.hasSealed() ? finishRedone() : finishUndoable())) {
        abandon();
        return false;
    }
    INVARIANT(!journal_.hasSealed());
    state_ = State::Done;
    for (const auto& touched : seen_.files()) touched->file->unflushed = false;
    for (const FormerFile& former : formerFiles_)
        if (!former.path.empty()) platform::removeFile(former.path);
    seen_.keepPages(journal_.actionOnDisk(),
                    [this](Touched& touched) { return !platform::isAbsolutePath(journalName(touched)); });
    forget(State::Done);
    return true;
}

void UndoLog::abandon() {
    INVARIANT(state_ != State::Done && state_ != State::Refused);
    if (!isOpen()) return;
    std::vector<FileControlBlock*> restored;
    for (const auto& touched : seen_.files())
        if (touched->changedOnDisk || !touched->heldBack.empty()) restored.push_back(touched->file);
    seen_.clearPages();
    for (const FormerFile& former : formerFiles_)
        if (former.file) restored.push_back(former.file);

    // Play-back puts the names back too; the handles are still to follow.
    const bool played = journal_.hasSealed();
    if (played) {
        // What was put in place is undone through the handles that wrote it, unless the file was replaced since.
        const auto opened = [&](std::string_view path) -> platform::File* {
            for (const FormerFile& former : formerFiles_)
                if (former.target == path) return nullptr;
            for (const auto& touched : seen_.files())
                if (touched->changedOnDisk && platform::fullPath(touched->file->path) == path)
                    return touched->handle.get();
            return nullptr;
        };
        // A failure to read or write once is worth another try; should the disk keep failing, the journal stays,
        // for whoever opens the books next.
        constexpr int kTries = 3;
        for (int tries = 0; tries < kTries && !undoAction(journal_, opened); ++tries) {
        }
    }
    for (auto former = formerFiles_.rbegin(); former != formerFiles_.rend(); ++former) putBack(*former, !played);
    for (const FormerFile& former : formerFiles_)
        if (!former.path.empty() && platform::fileExists(former.path)) platform::removeFile(former.path);
    forget(State::Abandoned);
    std::ranges::sort(restored);
    restored.erase(std::ranges::unique(restored).begin(), restored.end());
    for (FileControlBlock* file : restored) {
        file->unflushed = false;
        ++file->changes;
        if (file->onRestored) file->onRestored();
    }
}

void UndoLog::forget(State state) {
    state_ = state;
    seen_.forget();
    steps_.clear();
    overwritten_.clear();
    formerFiles_.clear();
}

}  // namespace recfile
