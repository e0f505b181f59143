#include "kit/recfile/undo_log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace recfile {
namespace {

// Writes held back beyond this are put in place, after one flush of the journal for all of them. Nobody can attend to
// the user while they are, so there are never so many that it takes longer than a blink.
constexpr std::int64_t kMostHeldBack = 1 << 20;
// Bytes read are kept for the journal and for reading again, up to this, in pages.
constexpr std::int64_t kMostCached = 16 << 20;
constexpr std::int64_t kPage = PageMemory::kPage;
constexpr std::int64_t kLongRead = 4 * kPage;
// Held stretches whose pages meet are written as one, up to this length.
constexpr std::int64_t kLongestJoinedWrite = 1 << 20;
// What a file's pages may take, kept from one action to the next, beyond which they are let go of.
constexpr std::int64_t kMostKeptBetween = 4 << 20;
// What an entry of the journal takes beyond its bytes, about, with the usual name of a file in the data folder.
constexpr std::size_t kRoomForAnEntry = 48;
// Savepoints keep what writes overwrite whole up to this many bytes, and then only the stretches that differ.
constexpr std::size_t kKeptWhole = 256 << 10;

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

// Stretches of a file, by offset, that do not overlap.
using Stretches = std::map<std::int64_t, std::string>;

std::int64_t endOf(const Stretches::value_type& stretch) {
    return stretch.first + std::ssize(stretch.second);
}

// The end of the run of stretches from `first` that go to the disk as one write, with what lies between them as it is
// on the disk: stretches whose pages are the same or next to each other, so that the write changes no page more.
Stretches::const_iterator endOfRun(const Stretches& held, Stretches::const_iterator first, std::int64_t diskSize) {
    auto end = std::next(first);
    for (; end != held.end(); ++end) {
        const std::int64_t gapFrom = endOf(*std::prev(end));
        const bool pagesMeet = end->first / kPage <= (gapFrom - 1) / kPage + 1;
        const bool betweenOnDisk = end->first == gapFrom || end->first <= diskSize;
        if (!pagesMeet || !betweenOnDisk || endOf(*end) - first->first > kLongestJoinedWrite) break;
    }
    return end;
}

// Bytes of a file that lie whole in one page, in that page; null when they do not, or it has not got them all.
template <class Page>
const char* inPage(const Page* page, std::int64_t number, std::int64_t offset, std::int64_t end) {
    return page && end <= number * kPage + page->length ? page->bytes + (offset - number * kPage) : nullptr;
}

bool liesInOnePage(std::int64_t offset, std::int64_t end, std::int64_t diskSize) {
    return offset >= 0 && offset < end && end <= diskSize && (end - 1) / kPage == offset / kPage;
}

// Of one owner: the writer is that very handle, which cannot have expired while the handle is held.
bool isWriterOf(const FileControlBlock& file, const FileHandle& handle) {
    return handle && !file.writer.owner_before(handle) && !handle.owner_before(file.writer);
}

// How many bytes two stretches of `count` agree in from the start, and from the end; a block, then eight, at a time,
// since a record written back mostly differs from what it was in a few bytes.
constexpr std::size_t kComparedAtOnce = 64;

std::size_t sameAtStart(const char* one, const char* other, std::size_t count) {
    std::size_t same = 0;
    while (same + kComparedAtOnce <= count && std::memcmp(one + same, other + same, kComparedAtOnce) == 0)
        same += kComparedAtOnce;
    for (std::uint64_t a = 0, b = 0; same + sizeof a <= count; same += sizeof a) {
        std::memcpy(&a, one + same, sizeof a);
        std::memcpy(&b, other + same, sizeof b);
        if (a != b) break;
    }
    while (same < count && one[same] == other[same]) ++same;
    return same;
}

std::size_t sameAtEnd(const char* one, const char* other, std::size_t count) {
    std::size_t same = 0;
    while (same + kComparedAtOnce <= count && std::memcmp(one + count - same - kComparedAtOnce,
                                                          other + count - same - kComparedAtOnce, kComparedAtOnce) == 0)
        same += kComparedAtOnce;
    for (std::uint64_t a = 0, b = 0; same + sizeof a <= count; same += sizeof a) {
        std::memcpy(&a, one + count - same - sizeof a, sizeof a);
        std::memcpy(&b, other + count - same - sizeof b, sizeof b);
        if (a != b) break;
    }
    while (same < count && one[count - same - 1] == other[count - same - 1]) ++same;
    return same;
}

}  // namespace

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
    std::map<std::int64_t, std::int64_t> journaled;  // stretches, start to end, whose old bytes are in the journal
    bool lengthJournaled = false;
    bool changedOnDisk = false;
};

// Every read and write of the action comes here first, and nearly always finds the block's own entry.
inline UndoLog::Touched& UndoLog::touch(FileControlBlock& file, const FileHandle& handle) {
    if (file.touchedIn == serial_ && file.touched->handle == handle) return *file.touched;
    return touchAfresh(file, handle);
}

UndoLog::UndoLog(std::string_view folder) : journal_(folder), serial_(++lastSerial) {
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
    if (journal_.isLive()) {
        const PlayBack played = playBack(journal_);
        playedBack_ = played == PlayBack::Undone;
        if (playedBack_) noteCutOffUndone();
        if (played == PlayBack::Damaged || played == PlayBack::Failed) {
            start_ = played == PlayBack::Damaged ? Start::Damaged : Start::NoJournal;
            return;
        }
        removeLeftovers(journal_.folder());
    }
    journal_.begin();
    if (const auto onDisk = journal_.actionOnDisk()) startedAt_ = BooksMoment{*onDisk, unjournaledChanges()};
    actions()[journal_.folder()] = {this, platform::processId()};
}

UndoLog::~UndoLog() {
    if (start_ != Start::Ready) return;
    if (!over_) abandon();
    actions().erase(journal_.folder());
}

UndoLog* UndoLog::current(std::string_view folder) {
    const auto found = actions().find(platform::fullPath(folder));
    return found == actions().end() || found->second.owner != platform::processId() ? nullptr : found->second.action;
}

void UndoLog::watch(std::span<FileControlBlock> files) {
    for (FileControlBlock& file : files) file.undoLog = this;
}

void UndoLog::letGo(std::span<FileControlBlock> files) {
    for (FileControlBlock& file : files)
        if (file.undoLog == this) file.undoLog = nullptr;
}

UndoLog::Touched& UndoLog::touchAfresh(FileControlBlock& file, const FileHandle& handle) {
    Touched* found = lastTouched_ && lastTouched_->handle == handle ? lastTouched_ : nullptr;
    for (auto touched = touched_.begin(); !found && touched != touched_.end(); ++touched)
        if ((*touched)->handle == handle) found = touched->get();
    if (!found) {
        // Most files an action touches it only reads, so their names in the journal are found only when needed.
        auto& made = touched_.emplace_back(std::make_unique<Touched>(&file, handle, file.path));
        made->originalSize = made->diskSize = made->size = handle->size().value_or(-1);
        made->pages = pagesKeptFor(file, handle);
        found = made.get();
    }
    lastTouched_ = found;
    // A block keeps only its own file's entry, so that the entry can take itself back from it when it goes.
    if (found->file == &file) {
        file.touched = found;
        file.touchedIn = serial_;
    }
    return *found;
}

const FileHandle* UndoLog::heldHandle(const FileControlBlock& file) const {
    if (file.touchedIn != serial_) return nullptr;
    const Touched* const known = file.touched;
    return known && isWriterOf(file, known->handle) ? &known->handle : nullptr;
}

// The pages that the last action here kept of the file, when this one reaches it through the same open file as its
// writer, and nobody can have changed the books since; fresh ones otherwise.
std::shared_ptr<PageMemory> UndoLog::pagesKeptFor(FileControlBlock& file, const FileHandle& handle) {
    ParkedWriter* const parked = file.parked.get();
    if (parked && parked->pages && isWriterOf(file, handle)) {
        const auto stamp = handle->stamp();
        if (startedAt_ && stamp && parked->pages->keptAt(*stamp, *startedAt_)) return parked->pages;
        parked->pages.reset();
    }
    return std::make_shared<PageMemory>();
}

// After the commit: what the action knows of its files in the data folder is as they are on the disk, and stays
// known for the next action, unless this program changed a file meanwhile that the journal did not see.
void UndoLog::keepPages() {
    const auto onDisk = journal_.actionOnDisk();
    if (!startedAt_ || !onDisk || unjournaledChanges() != startedAt_->unjournaled) return;
    for (const auto& touched : touched_) {
        FileControlBlock& file = *touched->file;
        if (!file.parked || !isWriterOf(file, touched->handle) || touched->pages->bytesKept() > kMostKeptBetween ||
            platform::isAbsolutePath(journalName(*touched)))
            continue;
        const auto stamp = touched->handle->stamp();
        if (!stamp) continue;
        touched->pages->keep(*stamp, {*onDisk, startedAt_->unjournaled});
        file.parked->pages = touched->pages;
    }
}

void UndoLog::unlink(Touched& touched) {
    if (touched.file->touched == &touched) {
        touched.file->touched = nullptr;
        touched.file->touchedIn = 0;
    }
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

std::optional<std::int64_t> UndoLog::size(FileControlBlock& file, const FileHandle& handle) {
    const Touched& touched = touch(file, handle);
    if (touched.size < 0) return std::nullopt;
    return touched.size;
}

// Records are read a page at a time, and the pages kept. A long read goes straight to the disk.
bool UndoLog::readDisk(Touched& touched, std::int64_t offset, char* bytes, std::size_t count) {
    if (count == 0) return true;
    if (static_cast<std::int64_t>(count) > kLongRead) return touched.handle->readExactly(offset, bytes, count);
    return copyFromPages(touched, offset, bytes, count, IfMissing::Read);
}

// Copies bytes as on the disk from the pages kept, and reads the pages missing or gives up, as `missing` says. False
// when a page could not be had, or has not got them all.
bool UndoLog::copyFromPages(Touched& touched, std::int64_t offset, char* bytes, std::size_t count, IfMissing missing) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count);
    for (std::int64_t page = offset / kPage; page * kPage < end; ++page) {
        const std::int64_t from = std::max(offset, page * kPage), to = std::min(end, (page + 1) * kPage);
        const Page* had = missing == IfMissing::Read ? cachedPage(touched, page) : keptPage(touched, page);
        const char* kept = inPage(had, page, from, to);
        if (!kept) return false;
        std::memcpy(bytes + (from - offset), kept, static_cast<std::size_t>(to - from));
    }
    return true;
}

// The page as on the disk if it is kept; null otherwise.
const UndoLog::Page* UndoLog::keptPage(Touched& touched, std::int64_t page) {
    return touched.pages->find(page);
}

// The page as on the disk, read if it is not kept yet; null when it could not be read.
const UndoLog::Page* UndoLog::cachedPage(Touched& touched, std::int64_t page) {
    if (const Page* kept = touched.pages->find(page)) return kept;
    if (cached_ > kMostCached) {
        for (const auto& other : touched_) other->pages->clear();
        cached_ = 0;
    }
    const Page& read = touched.pages->add(page, std::min(kPage, touched.diskSize - page * kPage));
    if (!touched.handle->readExactly(page * kPage, read.bytes, static_cast<std::size_t>(read.length))) {
        touched.pages->drop(page);
        return nullptr;
    }
    cached_ += kPage;
    return &read;
}

bool UndoLog::readSeen(Touched& touched, std::int64_t offset, char* bytes, std::size_t count) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count);
    if (offset < 0 || end > touched.size) return false;
    if (count == 0) return true;

    // A record the action wrote already is most often read again whole from what it wrote.
    auto held = touched.heldBack.upper_bound(offset);
    if (held != touched.heldBack.begin()) --held;
    if (held != touched.heldBack.end() && held->first <= offset && endOf(*held) >= end) {
        std::memcpy(bytes, held->second.data() + (offset - held->first), count);
        return true;
    }

    const std::int64_t fromDisk =
        std::clamp<std::int64_t>(touched.diskSize - offset, 0, static_cast<std::int64_t>(count));
    if (!readDisk(touched, offset, bytes, static_cast<std::size_t>(fromDisk))) return false;

    // Nothing is written beyond the end, so what lies past the disk's end is all held back.
    for (; held != touched.heldBack.end() && held->first < end; ++held) {
        const std::int64_t from = std::max(offset, held->first), to = std::min(end, endOf(*held));
        if (from < to) std::memcpy(bytes + (from - offset), held->second.data() + (from - held->first), to - from);
    }
    return true;
}

bool UndoLog::read(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, void* bytes,
                   std::size_t count) {
    return readSeen(touch(file, handle), offset, static_cast<char*>(bytes), count);
}

const char* UndoLog::view(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, std::size_t count) {
    return seenInPlace(touch(file, handle), offset, count);
}

// Bytes as on the disk that lie whole in one page, in the page kept, read if need be; null otherwise.
const char* UndoLog::onDiskInPlace(Touched& touched, std::int64_t offset, std::size_t count) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count), page = offset / kPage;
    if (!liesInOnePage(offset, end, touched.diskSize)) return nullptr;
    return inPage(cachedPage(touched, page), page, offset, end);
}

// The same, only from a page already kept.
const char* UndoLog::keptInPlace(Touched& touched, std::int64_t offset, std::size_t count) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count), page = offset / kPage;
    if (!liesInOnePage(offset, end, touched.diskSize)) return nullptr;
    return inPage(keptPage(touched, page), page, offset, end);
}

const char* UndoLog::seenInPlace(Touched& touched, std::int64_t offset, std::size_t count) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count);
    if (count == 0 || offset < 0 || end > touched.size) return nullptr;

    auto held = touched.heldBack.upper_bound(offset);
    if (held != touched.heldBack.begin()) {
        const auto& before = *std::prev(held);
        if (endOf(before) >= end) return before.second.data() + (offset - before.first);
        if (endOf(before) > offset) return nullptr;
    }
    if (held != touched.heldBack.end() && held->first < end) return nullptr;
    return onDiskInPlace(touched, offset, count);
}

// Joins the new bytes to the stretches held back that they overlap or meet.
void UndoLog::lay(Touched& touched, std::int64_t offset, std::string_view bytes) {
    if (bytes.empty()) return;
    std::int64_t start = offset, end = offset + std::ssize(bytes);
    touched.size = std::max(touched.size, end);

    // Most writes fall within a stretch, or add to the end of one, and touch no other.
    auto within = touched.heldBack.upper_bound(offset);
    if (within != touched.heldBack.begin()) {
        auto& [at, held] = *std::prev(within);
        const std::int64_t heldEnd = at + std::ssize(held);
        if (offset <= heldEnd && (within == touched.heldBack.end() || within->first > end)) {
            if (end > heldEnd) {
                heldBack_ += end - heldEnd;
                held.resize(static_cast<std::size_t>(end - at));
            }
            std::memcpy(held.data() + (offset - at), bytes.data(), bytes.size());
            return;
        }
    }

    auto first = touched.heldBack.upper_bound(offset);
    if (first != touched.heldBack.begin() && endOf(*std::prev(first)) >= offset) --first;
    auto last = first;
    for (; last != touched.heldBack.end() && last->first <= end; ++last) {
        start = std::min(start, last->first);
        end = std::max(end, endOf(*last));
    }
    std::string joined(static_cast<std::size_t>(end - start), '\0');
    for (auto held = first; held != last; ++held)
        std::memcpy(joined.data() + (held->first - start), held->second.data(), held->second.size());
    std::memcpy(joined.data() + (offset - start), bytes.data(), bytes.size());
    heldBack_ += std::ssize(joined);
    for (auto held = first; held != last; ++held) heldBack_ -= std::ssize(held->second);
    touched.heldBack.erase(first, last);
    touched.heldBack.emplace(start, std::move(joined));
}

bool UndoLog::write(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, std::string_view bytes) {
    Touched& touched = touch(file, handle);
    if (touched.size < 0 || offset < 0 || offset > touched.size) return false;
    if (savepoints_ > 0 && !keepOverwritten(touched, offset, bytes)) return false;
    lay(touched, offset, bytes);
    if (heldBack_ < kMostHeldBack) return true;
    if (!spill()) return false;
    // What is put in place now starts on its way to the disk, so that the commit's flushes, which nobody can attend
    // to, wait for little more than the last of it.
    for (const auto& kept : touched_)
        if (kept->changedOnDisk) kept->handle->startFlush(0, platform::File::kToTheEnd);
    return true;
}

// The old bytes are read straight into the savepoints' store. Most savepoints keep a record or two, whose bytes cost
// less to keep whole than to compare; past kKeptWhole only the stretch that differs is kept, so that marking a million
// postings costs little memory.
bool UndoLog::keepOverwritten(Touched& touched, std::int64_t offset, std::string_view bytes) {
    const auto count = static_cast<std::size_t>(std::min(touched.size - offset, std::ssize(bytes)));
    const std::size_t start = overwritten_.size();
    if (const char* inPlace = seenInPlace(touched, offset, count)) {
        overwritten_.append(inPlace, count);
    } else {
        overwritten_.resize(start + count);
        if (!readSeen(touched, offset, overwritten_.data() + start, count)) {
            overwritten_.resize(start);
            return false;
        }
    }
    char* const old = overwritten_.data() + start;
    if (count < bytes.size()) steps_.push_back({touched.size, 0, &touched, Step::Kind::Grew});

    std::size_t begin = 0, end = count;
    if (start >= kKeptWhole) {
        begin = sameAtStart(old, bytes.data(), count);
        end = count - sameAtEnd(old + begin, bytes.data() + begin, count - begin);
        std::memmove(old, old + begin, end - begin);
        overwritten_.resize(start + (end - begin));
    }
    if (begin < end)
        steps_.push_back({offset + static_cast<std::int64_t>(begin), static_cast<std::uint32_t>(end - begin), &touched,
                          Step::Kind::Overwrote});
    return true;
}

// Notes the old bytes of what lies between offset and end and is not in the journal yet, as they are on the disk: from
// a page kept, or else from the run read at once, or else a page at a time.
bool UndoLog::noteOldBytes(Touched& touched, std::int64_t offset, std::int64_t end, Run& run) {
    auto& done = touched.journaled;
    auto next = done.upper_bound(offset);
    if (next != done.begin() && std::prev(next)->second >= offset) offset = std::max(offset, std::prev(next)->second);
    while (offset < end) {
        const std::int64_t gapEnd = next == done.end() ? end : std::min(end, next->first);
        if (offset < gapEnd) {
            const auto count = static_cast<std::size_t>(gapEnd - offset);
            std::string_view old;
            if (const char* kept = keptInPlace(touched, offset, count)) {
                old = {kept, count};
            } else if (const char* read = inRun(touched, run, offset, count)) {
                old = {read, count};
            } else if (const char* inPlace = onDiskInPlace(touched, offset, count)) {
                old = {inPlace, count};
            } else {
                oldBytes_.resize(count);
                if (!readDisk(touched, offset, oldBytes_.data(), count)) return false;
                old = oldBytes_;
            }
            journal_.note(JournalEntry::Kind::Bytes, journalName(touched), offset, old);
            done.emplace_hint(next, offset, gapEnd);
        }
        if (next == done.end()) break;
        offset = std::max(offset, next->second);
        ++next;
    }
    return true;
}

// Reads into run_ what lies on the disk under a run, from the pages kept when they have all of it.
bool UndoLog::readRun(Touched& touched, Run& run) {
    run.read = true;
    run.onDisk = std::clamp<std::int64_t>(touched.diskSize - run.offset, 0, run.length);
    run_.resize(static_cast<std::size_t>(run.length));
    const auto onDisk = static_cast<std::size_t>(run.onDisk);
    if (copyFromPages(touched, run.offset, run_.data(), onDisk, IfMissing::GiveUp) ||
        touched.handle->readExactly(run.offset, run_.data(), onDisk))
        return true;
    run.onDisk = 0;
    return false;
}

// Bytes as on the disk within a run, which is read the first time that it is asked; null when they are not in it.
const char* UndoLog::inRun(Touched& touched, Run& run, std::int64_t offset, std::size_t count) {
    if (run.length == 0 || (!run.read && !readRun(touched, run))) return nullptr;
    const bool within = offset >= run.offset && offset + static_cast<std::int64_t>(count) <= run.offset + run.onDisk;
    return within ? run_.data() + (offset - run.offset) : nullptr;
}

// Writes what is held back of a file, a run of stretches that lie close together as one: that changes the same pages,
// in one call in place of one a record.
bool UndoLog::putHeldInPlace(Touched& touched) {
    const auto& held = touched.heldBack;
    for (auto first = held.begin(); first != held.end();) {
        const auto end = endOfRun(held, first, touched.diskSize);
        std::string_view bytes = first->second;
        if (std::next(first) != end) {
            Run run{.offset = first->first, .length = endOf(*std::prev(end)) - first->first};
            if (!readRun(touched, run)) return false;
            for (auto stretch = first; stretch != end; ++stretch)
                std::memcpy(run_.data() + (stretch->first - first->first), stretch->second.data(),
                            stretch->second.size());
            bytes = run_;
        }
        if (!touched.handle->write(first->first, bytes)) return false;
        followDisk(touched, first->first, bytes);
        first = end;
    }
    return true;
}

// The pages kept follow what was written to the disk, and a last page grows with the file.
void UndoLog::followDisk(Touched& touched, std::int64_t offset, std::string_view bytes) {
    touched.diskSize = std::max(touched.diskSize, offset + std::ssize(bytes));
    touched.pages->follow(offset, bytes);
}

// Rule 1: the journal is sealed before anything held back is put in place.
bool UndoLog::spill() {
    // Room for the old bytes of everything held back, and for each file's old length and the seal, so that the batch
    // is not moved as it grows.
    std::size_t entries = touched_.size() + 1;
    for (const auto& touched : touched_) entries += touched->heldBack.size();
    journal_.expect(static_cast<std::size_t>(heldBack_) + entries * kRoomForAnEntry);
    for (const auto& touched : touched_) {
        const auto& held = touched->heldBack;
        for (auto first = held.begin(); first != held.end();) {
            // Old bytes that no kept page holds come from one read of the whole run.
            const auto end = endOfRun(held, first, touched->diskSize);
            Run run;
            if (std::next(first) != end)
                run = {.offset = first->first, .length = endOf(*std::prev(end)) - first->first};
            for (; first != end; ++first) {
                const std::int64_t last = endOf(*first);
                if (!noteOldBytes(*touched, first->first, std::min(last, touched->originalSize), run)) return false;
                if (last > touched->originalSize && !touched->lengthJournaled) {
                    journal_.note(JournalEntry::Kind::Length, journalName(*touched), touched->originalSize);
                    touched->lengthJournaled = true;
                }
            }
        }
    }
    if (!journal_.seal()) return false;

    for (const auto& touched : touched_) {
        if (touched->heldBack.empty() && touched->size >= touched->diskSize) continue;
        if (!putHeldInPlace(*touched)) return false;
        if (touched->size < touched->diskSize) {
            if (!touched->handle->resize(touched->size)) return false;
            touched->diskSize = touched->size;
            touched->pages->cutTo(touched->size);
        }
        touched->heldBack.clear();
        touched->changedOnDisk = true;
        touched->file->unflushed = true;
    }
    heldBack_ = 0;
    return true;
}

bool UndoLog::replacing(FileControlBlock& file, const FileHandle& handle) {
    if (!journalReplacing(platform::fullPath(file.path), handle != nullptr)) return false;
    FormerFile& former = formerFiles_.back();
    former.file = &file;
    former.handle = handle;
    // Whatever is known of the file now names the old one.
    retire(handle);
    if (handle && !retired_.empty() && retired_.back()->handle == handle) former.before = retired_.back().get();
    return true;
}

bool UndoLog::replacing(const std::string& path) {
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
    formerFiles_.push_back(std::move(former));
    if (savepoints_ > 0) steps_.push_back({0, 0, nullptr, Step::Kind::ReplacedFile});
    return true;
}

void UndoLog::keepReplaced(const FileHandle& handle, platform::File old) {
    formerFiles_.back().handle = handle;
    formerFiles_.back().open = std::move(old);
}

std::size_t UndoLog::openSavepoint() {
    ++savepoints_;
    return steps_.size();
}

void UndoLog::closeSavepoint(std::size_t mark, bool keep) {
    if (!keep && !over_) undoTo(mark);
    if (--savepoints_ > 0) return;
    steps_.clear();
    overwritten_.clear();
}

void UndoLog::undoTo(std::size_t mark) {
    const int open = std::exchange(savepoints_, 0);
    std::vector<FileControlBlock*> restored;
    for (; steps_.size() > mark; steps_.pop_back()) {
        const Step& step = steps_.back();
        switch (step.kind) {
            case Step::Kind::Grew:
                step.file->size = step.offset;
                std::erase_if(step.file->heldBack, [&](const auto& held) { return held.first >= step.offset; });
                if (!step.file->heldBack.empty()) {
                    auto& last = *std::prev(step.file->heldBack.end());
                    if (endOf(last) > step.offset)
                        last.second.resize(static_cast<std::size_t>(step.offset - last.first));
                }
                heldBack_ = 0;
                for (const auto& touched : touched_)
                    for (const auto& held : touched->heldBack) heldBack_ += std::ssize(held.second);
                break;
            case Step::Kind::Overwrote: {
                const std::size_t start = overwritten_.size() - step.length;
                lay(*step.file, step.offset, std::string_view(overwritten_).substr(start));
                overwritten_.resize(start);
                break;
            }
            case Step::Kind::ReplacedFile:
                putBack(formerFiles_.back(), true);
                if (formerFiles_.back().file) restored.push_back(formerFiles_.back().file);
                formerFiles_.pop_back();
                break;
        }
        if (step.file && std::ranges::find(restored, step.file->file) == restored.end())
            restored.push_back(step.file->file);
    }
    savepoints_ = open;
    for (FileControlBlock* file : restored) {
        ++file->changes;
        if (file->onRestored) file->onRestored();
    }
}

void UndoLog::retire(const FileHandle& handle) {
    if (!handle) return;
    const auto found = std::ranges::find(touched_, handle, &Touched::handle);
    if (found == touched_.end()) return;
    unlink(**found);
    retired_.push_back(std::move(*found));
    touched_.erase(found);
    lastTouched_ = nullptr;
}

// Gives the path its former file again, and the handles that named the replacement the former file.
void UndoLog::putBack(FormerFile& former, bool onDisk) {
    retire(former.handle);
    if (former.before) {
        const auto found = std::ranges::find(retired_, former.before, &std::unique_ptr<Touched>::get);
        touched_.push_back(std::move(*found));
        lastTouched_ = nullptr;
        retired_.erase(found);
    }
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

// Rule 4.
bool UndoLog::commit() {
    bool flushed = spill();
    for (const auto& touched : touched_)
        if (flushed && touched->changedOnDisk) flushed = touched->handle->flush();
    // The names that replacements gave are on the disk only once their folders are.
    std::vector<std::string> folders;
    for (const FormerFile& former : formerFiles_)
        if (std::string folder = platform::parentFolder(former.target);
            std::ranges::find(folders, folder) == folders.end())
            folders.push_back(std::move(folder));
    for (const std::string& folder : folders) flushed = flushed && platform::flushFolder(folder);
    if (!flushed || !journal_.voidAction()) {
        abandon();
        return false;
    }
    for (const auto& touched : touched_) touched->file->unflushed = false;
    for (const FormerFile& former : formerFiles_)
        if (!former.path.empty()) platform::removeFile(former.path);
    keepPages();
    forget();
    return true;
}

void UndoLog::abandon() {
    if (over_) return;
    std::vector<FileControlBlock*> restored;
    for (const auto& touched : touched_)
        if (touched->changedOnDisk || !touched->heldBack.empty()) restored.push_back(touched->file);
    // Pages that followed what the action wrote no longer match the disk once it is put back.
    for (const auto* all : {&touched_, &retired_})
        for (const auto& touched : *all) touched->pages->clear();
    for (const FormerFile& former : formerFiles_)
        if (former.file) restored.push_back(former.file);

    // Play-back puts the names back too; the handles are still to follow.
    const bool played = journal_.hasSealed();
    if (played) {
        // What was put in place is undone through the handles that wrote it, unless the file was replaced since.
        const auto opened = [&](std::string_view path) -> platform::File* {
            for (const FormerFile& former : formerFiles_)
                if (former.target == path) return nullptr;
            for (const auto& touched : touched_)
                if (touched->changedOnDisk && platform::fullPath(touched->file->path) == path)
                    return touched->handle.get();
            return nullptr;
        };
        // A failure to read or write once is worth another try; should the disk keep failing, the journal stays,
        // for whoever opens the books next.
        constexpr int kTries = 3;
        for (int tries = 0; tries < kTries && playBack(journal_, opened) == PlayBack::Failed; ++tries) {
        }
    }
    for (auto former = formerFiles_.rbegin(); former != formerFiles_.rend(); ++former) putBack(*former, !played);
    for (const FormerFile& former : formerFiles_)
        if (!former.path.empty() && platform::fileExists(former.path)) platform::removeFile(former.path);
    forget();
    std::ranges::sort(restored);
    restored.erase(std::ranges::unique(restored).begin(), restored.end());
    for (FileControlBlock* file : restored) {
        file->unflushed = false;
        ++file->changes;
        if (file->onRestored) file->onRestored();
    }
}

void UndoLog::forget() {
    over_ = true;
    for (const auto& touched : touched_) unlink(*touched);
    for (const auto& touched : retired_) unlink(*touched);
    touched_.clear();
    lastTouched_ = nullptr;
    retired_.clear();
    steps_.clear();
    overwritten_.clear();
    formerFiles_.clear();
    heldBack_ = cached_ = 0;
}

}  // namespace recfile
