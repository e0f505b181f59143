#include "kit/recfile/seen_files.h"

#include <algorithm>
#include <cstring>

#include "platform/base/paths.h"

namespace recfile {
namespace {

// Bytes read are kept for reading again and for their old bytes, up to this, in pages.
constexpr std::int64_t kMostCached = 16 << 20;
constexpr std::int64_t kPage = PageMemory::kPage;
constexpr std::int64_t kLongRead = 4 * kPage;
// Held stretches whose pages meet are written as one, up to this length.
constexpr std::int64_t kLongestJoinedWrite = 1 << 20;
// What a file's pages may take, kept from one action to the next, beyond which they are let go of.
constexpr std::int64_t kMostKeptBetween = 4 << 20;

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

}  // namespace

SeenFiles::Touched& SeenFiles::touchAfresh(FileControlBlock& file, const FileHandle& handle) {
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

const FileHandle* SeenFiles::heldHandle(const FileControlBlock& file) const {
    if (file.touchedIn != serial_) return nullptr;
    const Touched* const known = file.touched;
    return known && isWriterOf(file, known->handle) ? &known->handle : nullptr;
}

// The pages that the last action here kept of the file, when this one reaches it through the same open file as its
// writer, and nobody can have changed the books since; fresh ones otherwise.
std::shared_ptr<PageMemory> SeenFiles::pagesKeptFor(FileControlBlock& file, const FileHandle& handle) {
    ParkedWriter* const parked = file.parked.get();
    if (parked && parked->pages && isWriterOf(file, handle)) {
        const auto stamp = handle->stamp();
        if (startedAt_ && stamp && parked->pages->keptAt(*stamp, *startedAt_)) return parked->pages;
        parked->pages.reset();
    }
    return std::make_shared<PageMemory>();
}

void SeenFiles::keepPages(std::optional<std::uint64_t> journaledOnDisk, const std::function<bool(Touched&)>& inFolder) {
    if (!startedAt_ || !journaledOnDisk || unjournaledChanges() != startedAt_->unjournaled) return;
    for (const auto& touched : touched_) {
        FileControlBlock& file = *touched->file;
        if (!file.parked || !isWriterOf(file, touched->handle) || touched->pages->bytesKept() > kMostKeptBetween ||
            !inFolder(*touched))
            continue;
        const auto stamp = touched->handle->stamp();
        if (!stamp) continue;
        touched->pages->keep(*stamp, {*journaledOnDisk, startedAt_->unjournaled});
        file.parked->pages = touched->pages;
    }
}

void SeenFiles::clearPages() {
    for (const auto* all : {&touched_, &retired_})
        for (const auto& touched : *all) touched->pages->clear();
}

void SeenFiles::unlink(Touched& touched) {
    if (touched.file->touched == &touched) {
        touched.file->touched = nullptr;
        touched.file->touchedIn = 0;
    }
}

// Records are read a page at a time, and the pages kept. A long read goes straight to the disk.
bool SeenFiles::readDisk(Touched& touched, std::int64_t offset, char* bytes, std::size_t count) {
    if (count == 0) return true;
    if (static_cast<std::int64_t>(count) > kLongRead) return touched.handle->readExactly(offset, bytes, count);
    return copyFromPages(touched, offset, bytes, count, IfMissing::Read);
}

// Copies bytes as on the disk from the pages kept, and reads the pages missing or gives up, as `missing` says. False
// when a page could not be had, or has not got them all.
bool SeenFiles::copyFromPages(Touched& touched, std::int64_t offset, char* bytes, std::size_t count,
                              IfMissing missing) {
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
const SeenFiles::Page* SeenFiles::keptPage(Touched& touched, std::int64_t page) {
    return touched.pages->find(page);
}

// The page as on the disk, read if it is not kept yet; null when it could not be read.
const SeenFiles::Page* SeenFiles::cachedPage(Touched& touched, std::int64_t page) {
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

bool SeenFiles::read(Touched& touched, std::int64_t offset, char* bytes, std::size_t count) {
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

const char* SeenFiles::onDiskInPlace(Touched& touched, std::int64_t offset, std::size_t count) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count), page = offset / kPage;
    if (!liesInOnePage(offset, end, touched.diskSize)) return nullptr;
    return inPage(cachedPage(touched, page), page, offset, end);
}

// The same, only from a page already kept.
const char* SeenFiles::keptInPlace(Touched& touched, std::int64_t offset, std::size_t count) {
    const std::int64_t end = offset + static_cast<std::int64_t>(count), page = offset / kPage;
    if (!liesInOnePage(offset, end, touched.diskSize)) return nullptr;
    return inPage(keptPage(touched, page), page, offset, end);
}

const char* SeenFiles::seenInPlace(Touched& touched, std::int64_t offset, std::size_t count) {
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
void SeenFiles::lay(Touched& touched, std::int64_t offset, std::string_view bytes) {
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

bool SeenFiles::holdsAny() const {
    return std::ranges::any_of(touched_, [](const auto& touched) { return !touched->heldBack.empty(); });
}

void SeenFiles::recountHeld() {
    heldBack_ = 0;
    for (const auto& touched : touched_)
        for (const auto& held : touched->heldBack) heldBack_ += std::ssize(held.second);
}

bool SeenFiles::giveOldBytes(Touched& touched, const OldBytes& to) {
    const auto& held = touched.heldBack;
    for (auto first = held.begin(); first != held.end();) {
        // Old bytes that no kept page holds come from one read of the whole run.
        const auto end = endOfRun(held, first, touched.diskSize);
        Run run;
        if (std::next(first) != end) run = {.offset = first->first, .length = endOf(*std::prev(end)) - first->first};
        for (; first != end; ++first) {
            const std::int64_t last = endOf(*first);
            if (!giveOldBytes(touched, first->first, std::min(last, touched.originalSize), run, to)) return false;
            if (last > touched.originalSize && !touched.lengthJournaled) {
                to.grows();
                touched.lengthJournaled = true;
            }
        }
    }
    return true;
}

// Gives the old bytes of what lies between offset and end and was not given yet, as they are on the disk: from
// a page kept, or else from the run read at once, or else a page at a time.
bool SeenFiles::giveOldBytes(Touched& touched, std::int64_t offset, std::int64_t end, Run& run, const OldBytes& to) {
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
            to.keep(offset, old);
            done.emplace_hint(next, offset, gapEnd);
        }
        if (next == done.end()) break;
        offset = std::max(offset, next->second);
        ++next;
    }
    return true;
}

// Reads into run_ what lies on the disk under a run, from the pages kept when they have all of it.
bool SeenFiles::readRun(Touched& touched, Run& run) {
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
const char* SeenFiles::inRun(Touched& touched, Run& run, std::int64_t offset, std::size_t count) {
    if (run.length == 0 || (!run.read && !readRun(touched, run))) return nullptr;
    const bool within = offset >= run.offset && offset + static_cast<std::int64_t>(count) <= run.offset + run.onDisk;
    return within ? run_.data() + (offset - run.offset) : nullptr;
}

// Writes what is held back of a file, a run of stretches that lie close together as one: that changes the same pages,
// in one call in place of one a record.
bool SeenFiles::putHeldInPlace(Touched& touched) {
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
void SeenFiles::followDisk(Touched& touched, std::int64_t offset, std::string_view bytes) {
    touched.diskSize = std::max(touched.diskSize, offset + std::ssize(bytes));
    touched.pages->follow(offset, bytes);
}

bool SeenFiles::putInPlace(Touched& touched) {
    if (!putHeldInPlace(touched)) return false;
    if (touched.size < touched.diskSize) {
        if (!touched.handle->resize(touched.size)) return false;
        touched.diskSize = touched.size;
        touched.pages->cutTo(touched.size);
    }
    for (const auto& held : touched.heldBack) heldBack_ -= std::ssize(held.second);
    touched.heldBack.clear();
    touched.changedOnDisk = true;
    touched.flushed = false;
    touched.file->unflushed = true;
    return true;
}

SeenFiles::Touched* SeenFiles::retire(const FileHandle& handle) {
    if (!handle) return nullptr;
    if (const auto found = std::ranges::find(touched_, handle, &Touched::handle); found != touched_.end()) {
        unlink(**found);
        retired_.push_back(std::move(*found));
        touched_.erase(found);
        lastTouched_ = nullptr;
    }
    return !retired_.empty() && retired_.back()->handle == handle ? retired_.back().get() : nullptr;
}

void SeenFiles::bringBack(Touched* retired) {
    const auto found = std::ranges::find(retired_, retired, &std::unique_ptr<Touched>::get);
    touched_.push_back(std::move(*found));
    lastTouched_ = nullptr;
    retired_.erase(found);
}

void SeenFiles::forget() {
    for (const auto& touched : touched_) unlink(*touched);
    for (const auto& touched : retired_) unlink(*touched);
    touched_.clear();
    lastTouched_ = nullptr;
    retired_.clear();
    heldBack_ = cached_ = 0;
}

}  // namespace recfile
