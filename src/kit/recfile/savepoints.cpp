// An action's savepoints: what each write since the outermost one opened did away with, so that closing one unkept
// puts the action back as it was when that one opened.
#include <algorithm>
#include <cstring>
#include <utility>

#include "kit/recfile/undo_log.h"
#include "platform/base/invariant.h"

namespace recfile {
namespace {

// Savepoints keep what writes overwrite whole up to this many bytes, and then only the stretches that differ.
constexpr std::size_t kKeptWhole = 256 << 10;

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

std::size_t UndoLog::openSavepoint() {
    INVARIANT(isOpen());
    ++savepoints_;
    return steps_.size();
}

// A savepoint is kept only while its action is open: once that is over there is nothing left to keep it in. One left
// unkept after its action was put back has nothing left to undo.
void UndoLog::closeSavepoint(std::size_t mark, bool keep) {
    INVARIANT(savepoints_ > 0 && (isOpen() || !keep));
    if (!keep && isOpen()) undoTo(mark);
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
                seen_.recountHeld();
                break;
            case Step::Kind::Overwrote: {
                const std::size_t start = overwritten_.size() - step.length;
                seen_.lay(*step.file, step.offset, std::string_view(overwritten_).substr(start));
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

// The old bytes are read straight into the savepoints' store. Most savepoints keep a record or two, whose bytes cost
// less to keep whole than to compare; past kKeptWhole only the stretch that differs is kept, so that marking a million
// postings costs little memory.
bool UndoLog::keepOverwritten(Touched& touched, std::int64_t offset, std::string_view bytes) {
    const auto count = static_cast<std::size_t>(std::min(touched.size - offset, std::ssize(bytes)));
    const std::size_t start = overwritten_.size();
    if (const char* inPlace = seen_.seenInPlace(touched, offset, count)) {
        overwritten_.append(inPlace, count);
    } else {
        overwritten_.resize(start + count);
        if (!seen_.read(touched, offset, overwritten_.data() + start, count)) {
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

}  // namespace recfile
