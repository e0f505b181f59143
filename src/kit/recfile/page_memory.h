// The pages of one file as they lie on the disk, that actions keep for reading again and for the journal. An action's
// pages outlive it for the next action of this program on the same open file, unless somebody may have changed the
// file in the meantime.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/files.h"

namespace recfile {

// What the books had been through when pages were kept: the number that the journal's header bore, which every
// action that changes the books moves on, and how many changes this program had made to any company file outside an
// action, which no journal counts.
struct BooksMoment {
    std::uint64_t journaled = 0;
    std::uint64_t unjournaled = 0;
    bool operator==(const BooksMoment&) const = default;
};

// Counts a change to a company file that no action journals, before it is made: pages kept from before it may be out of
// date, and the runs of actions that did not wait for the disk go to it first. False when they could not; then the
// change must not be made.
[[nodiscard]] bool noteUnjournaledChange();
[[nodiscard]] std::uint64_t unjournaledChanges();

class PageMemory {
public:
    static constexpr std::int64_t kPage = 4096;

    // kPage bytes, of which the last page of a file fills only `length`.
    struct Page {
        char* bytes;
        std::int64_t length = 0;
    };

    PageMemory() = default;
    PageMemory(const PageMemory&) = delete;
    PageMemory& operator=(const PageMemory&) = delete;

    // The page kept, or null.
    [[nodiscard]] const Page* find(std::int64_t number);
    // Room for the page, which the caller fills with `length` bytes, or gives back with drop() when it cannot.
    [[nodiscard]] Page& add(std::int64_t number, std::int64_t length);
    void drop(std::int64_t number);
    // Follows bytes written to the disk at that offset, in the pages kept.
    void follow(std::int64_t offset, std::string_view bytes);
    // Lets go of the pages that reach beyond a file cut short to `size`.
    void cutTo(std::int64_t size);
    void clear();

    [[nodiscard]] std::int64_t bytesKept() const { return std::ssize(pages_) * kPage; }

    // Which file it was, as it stood, and the books' moment, when an action ended with the pages as on the disk; the
    // next action may take them over only when all three are the same.
    void keep(platform::FileStamp file, BooksMoment moment) { kept_ = Kept{file, moment}; }
    [[nodiscard]] bool keptAt(const platform::FileStamp& file, BooksMoment moment) const {
        return kept_ && kept_->file == file && kept_->moment == moment;
    }

private:
    struct Kept {
        platform::FileStamp file;
        BooksMoment moment;
    };

    [[nodiscard]] char* takePage();

    std::unordered_map<std::int64_t, Page> pages_;  // by number
    Page* last_ = nullptr;                          // the one found last, which the next read most often wants
    std::int64_t lastNumber_ = -1;
    std::vector<std::unique_ptr<char[]>> blocks_;  // the memory of the pages
    std::vector<char*> spare_;                     // pages let go of, to be used again
    std::int64_t leftInBlock_ = 0;
    std::optional<Kept> kept_;
};

}  // namespace recfile
