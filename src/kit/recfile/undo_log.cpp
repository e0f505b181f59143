#include "kit/recfile/undo_log.h"

#include <algorithm>
#include <set>

#include "platform/base/text.h"

namespace recfile {

UndoLog::~UndoLog() {
    for (const FormerFile& former : formerFiles_)
        if (!former.backupPath.empty()) platform::removeFile(former.backupPath);
}

bool UndoLog::rememberWrite(FileControlBlock& file, const FileHandle& handle, std::int64_t offset,
                            std::string_view bytes) {
    const auto size = handle->size();
    if (!size) return false;

    std::string old(static_cast<std::size_t>(std::clamp<std::int64_t>(*size - offset, 0, std::ssize(bytes))), '\0');
    if (!old.empty() && !handle->readExactly(offset, old.data(), old.size())) return false;

    const std::uint16_t changed = placeOf(file, handle);
    if (old.size() < bytes.size()) steps_.push_back({*size, 0, changed, Step::Kind::Grew});

    // Only the stretch that differs is kept, so that marking a million postings costs little memory.
    std::size_t begin = 0;
    std::size_t end = old.size();
    while (begin < end && old[begin] == bytes[begin]) ++begin;
    while (begin < end && old[end - 1] == bytes[end - 1]) --end;
    if (begin == end) return true;

    overwritten_.append(old, begin, end - begin);
    steps_.push_back({offset + static_cast<std::int64_t>(begin), static_cast<std::uint32_t>(end - begin), changed,
                      Step::Kind::Overwrote});
    return true;
}

bool UndoLog::rememberFile(FileControlBlock& file, const FileHandle& handle) {
    FormerFile former;
    if (handle) {
        former.backupPath = platform::format("%s.%zu.$$$", file.path.c_str(), formerFiles_.size());
        if (!platform::linkFile(file.path, former.backupPath)) return false;
    }
    formerFiles_.push_back(std::move(former));
    steps_.push_back({0, 0, placeOf(file, handle), Step::Kind::ReplacedFile});
    return true;
}

void UndoLog::keepReplaced(const FileHandle& handle, platform::File old) {
    changed_[steps_.back().changed].handle = handle;
    formerFiles_.back().open = std::move(old);
}

void UndoLog::undoTo(std::size_t mark) {
    std::set<FileControlBlock*> restored;
    for (; steps_.size() > mark; steps_.pop_back()) {
        undo(steps_.back());
        restored.insert(changed_[steps_.back().changed].file);
    }
    for (const FileControlBlock* file : restored)
        if (file->onRestored) file->onRestored();
}

std::uint16_t UndoLog::placeOf(FileControlBlock& file, const FileHandle& handle) {
    auto place =
        std::ranges::find_if(changed_, [&](const Changed& c) { return c.file == &file && c.handle == handle; });
    if (place == changed_.end()) place = changed_.insert(place, {&file, handle});
    return static_cast<std::uint16_t>(place - changed_.begin());
}

// None of this needs more room on the disk. Should it fail all the same, the remaining steps are still worth undoing.
void UndoLog::undo(const Step& step) {
    const Changed& changed = changed_[step.changed];
    switch (step.kind) {
        case Step::Kind::Grew: (void)changed.handle->resize(step.offset); break;
        case Step::Kind::ReplacedFile: restoreFile(changed); break;
        case Step::Kind::Overwrote: {
            const std::size_t start = overwritten_.size() - step.length;
            (void)changed.handle->write(step.offset, std::string_view(overwritten_).substr(start));
            overwritten_.resize(start);
            break;
        }
    }
}

void UndoLog::restoreFile(const Changed& changed) {
    FormerFile former = std::move(formerFiles_.back());
    formerFiles_.pop_back();
    FileControlBlock& file = *changed.file;
    file.reader.reset();

    if (former.backupPath.empty()) {
        platform::removeFile(file.path);
        file.writer.reset();
        return;
    }
    // Renaming one name of a file onto another leaves both, which is the case when the replacement never happened.
    if (platform::renameFile(former.backupPath, file.path)) platform::removeFile(former.backupPath);

    // Where the disk has no links the backup was a copy, which must be opened afresh.
    if (former.open) *changed.handle = std::move(former.open);
    if (platform::File copy(file.path, platform::Access::Update); copy) *changed.handle = std::move(copy);
    file.writer = changed.handle;
}

}  // namespace recfile
