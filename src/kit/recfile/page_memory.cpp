/*
 * Keeps file pages in a map by page number, with their bytes carved from larger blocks. Pages let
 * go of by drop() or cutTo() go to a spare list that takePage() uses before fresh memory. find()
 * and add() remember the last page, and whatever erases pages must forget it, or find() would
 * return a dangling pointer.
 */
#include "kit/recfile/page_memory.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "kit/recfile/journal.h"

namespace recfile {
namespace {

// Pages are had a block at a time, small enough to come from the heap and not each from the system.
constexpr std::int64_t kPagesToABlock = 15;

std::atomic<std::uint64_t> unjournaled = 0;

}  // namespace

bool noteUnjournaledChange() {
    ++unjournaled;
    return endRuns();
}

std::uint64_t unjournaledChanges() {
    return unjournaled;
}

const PageMemory::Page* PageMemory::find(std::int64_t number) {
    if (number == lastNumber_) return last_;
    const auto found = pages_.find(number);
    if (found == pages_.end()) return nullptr;
    lastNumber_ = number;
    return last_ = &found->second;
}

// The number must not be kept already, since emplace would then leave the old page and its length
// as they are.
PageMemory::Page& PageMemory::add(std::int64_t number, std::int64_t length) {
    Page& added = pages_.emplace(number, Page{takePage(), length}).first->second;
    lastNumber_ = number;
    return *(last_ = &added);
}

void PageMemory::drop(std::int64_t number) {
    const auto found = pages_.find(number);
    if (found == pages_.end()) return;
    spare_.push_back(found->second.bytes);
    pages_.erase(found);
    last_ = nullptr;
    lastNumber_ = -1;
}

void PageMemory::follow(std::int64_t offset, std::string_view bytes) {
    const std::int64_t end = offset + std::ssize(bytes);
    // For 200 bytes at offset 4000, page 0 takes bytes 4000 to 4095 and page 1 the other 104,
    // where those pages are kept.
    for (std::int64_t number = offset / kPage; number * kPage < end; ++number) {
        const auto found = pages_.find(number);
        if (found == pages_.end()) continue;
        Page& kept = found->second;
        const std::int64_t from = std::max(offset, number * kPage), to = std::min(end, (number + 1) * kPage);
        kept.length = std::max(kept.length, to - number * kPage);
        std::memcpy(kept.bytes + (from - number * kPage), bytes.data() + (from - offset), to - from);
    }
}

void PageMemory::cutTo(std::int64_t size) {
    std::erase_if(pages_, [&](const auto& kept) {
        // Cut to 5000, page 0 ends at 4096 and stays; page 1 would end at 8192, so it goes
        // although part of it is still in the file.
        const bool beyond = (kept.first + 1) * kPage > size;
        if (beyond) spare_.push_back(kept.second.bytes);
        return beyond;
    });
    last_ = nullptr;
    lastNumber_ = -1;
}

void PageMemory::clear() {
    pages_.clear();
    last_ = nullptr;
    lastNumber_ = -1;
    // The spare pointers lead into these blocks, so both go together, and the zero makes
    // takePage() start a new block.
    blocks_.clear();
    spare_.clear();
    leftInBlock_ = 0;
}

char* PageMemory::takePage() {
    if (!spare_.empty()) {
        char* const spare = spare_.back();
        spare_.pop_back();
        return spare;
    }
    if (leftInBlock_ == 0) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kPagesToABlock * kPage));
        leftInBlock_ = kPagesToABlock;
    }
    // With 15 left this gives page 0 of the block, with 1 left page 14.
    return blocks_.back().get() + (kPagesToABlock - leftInBlock_--) * kPage;
}

}  // namespace recfile
