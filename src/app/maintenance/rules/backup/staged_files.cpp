/*
 * Stages restored files under temporary names and swaps them in together. For each file begin(),
 * write() and finish() run in that order, and commit() follows once after the last. files_ carries
 * the state between them: which temporary file is still to be renamed, and which replaced file
 * still has a second name to go back to. The destructor removes whatever names are left there.
 */
#include "app/maintenance/rules/backup/staged_files.h"

#include <algorithm>

#include "app/shell/rules/folders.h"
#include "kit/recfile/rollback.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app::backup {

using namespace platform;

// Builds the target name by name, so "DATA\A.DAT" is checked at DATA before A.DAT is added. One
// refused name refuses the whole path.
std::optional<std::string> safeTarget(std::string_view destination, std::string_view relativePath) {
    std::string path = pathFromText(relativePath);
    std::ranges::replace(path, '\\', '/');
    const bool namesDrive = path.find(':') == 1;
    if (namesDrive) return std::nullopt;

    std::string target(destination);
    for (const std::string_view name : split(path, '/')) {
        // A company's own folder may have been moved to another disk. No other link is followed.
        const bool followsLink = target != destination && isLink(target) && !IsCompanySubfolder(fileName(target));
        if (!isBareFileName(name) || followsLink) return std::nullopt;
        target = joinPath(target, name);
    }
    return target;
}

StagedFiles::~StagedFiles() {
    for (const Staged& file : files_) {
        if (!file.temporary.empty()) removeFile(file.temporary);
        if (!file.former.empty()) removeFile(file.former);
    }
    // Parents were recorded before their children, so going backwards empties each folder before
    // its parent's turn.
    std::for_each(madeFolders_.rbegin(), madeFolders_.rend(), removeEmptyFolder);
}

// Goes up to the first folder that exists and records each one made on the way back, parents
// first.
bool StagedFiles::makeFolder(const std::string& folder) {
    if (folderExists(folder)) return true;
    if (folder.empty() || !makeFolder(parentFolder(folder)) || !makeFolders(folder)) return false;
    madeFolders_.push_back(folder);
    return true;
}

bool StagedFiles::begin(const std::string& target) {
    const std::string folder = parentFolder(fullPath(target));
    if (folderExists(target) || !makeFolder(folder)) return false;
    const auto temporary = makeTemporaryFile(folder, "~", kStagedExtension);
    if (!temporary) return false;

    // Recorded before it is opened, so that the destructor removes the temporary file even if
    // opening fails.
    files_.push_back({target, *temporary});
    current_ = File(*temporary, Access::Update);
    behind_ = {};
    return static_cast<bool>(current_);
}

bool StagedFiles::write(std::int64_t offset, std::string_view bytes) {
    return current_.write(offset, bytes) && behind_.wrote(current_, offset + std::ssize(bytes));
}

bool StagedFiles::finish(std::optional<LocalTime> modified, bool readOnly) {
    const bool flushed = current_.flush();
    // Closed before the permissions and the time are set by name.
    current_ = File();

    // Not every kind of disk keeps these, and the contents are what matters.
    const Staged& file = files_.back();
    (void)copyPermissions(file.target, file.temporary);
    (void)setReadOnly(file.temporary, readOnly);
    if (modified) (void)setModifiedTime(file.temporary, *modified);
    return flushed;
}

bool StagedFiles::holds(std::string_view target) const {
    return std::ranges::any_of(files_, [&](const Staged& file) { return file.target == target; });
}

std::optional<std::string> StagedFiles::commit() {
    const auto stuck = std::ranges::find_if_not(files_, [this](Staged& file) { return swapIn(file); });
    if (stuck == files_.end()) return std::nullopt;
    // Undoes the files before the stuck one, whose own target was never renamed over. Backwards
    // matters when a target was staged twice: the later copy's former file is the earlier copy,
    // and the original has to come back last.
    std::for_each(std::make_reverse_iterator(stuck), files_.rend(), swapOut);
    return stuck->target;
}

bool StagedFiles::swapIn(Staged& file) const {
    // A file that another program is writing is not taken from under it.
    const File old(file.target, Access::Update);
    // The former file gets a second name instead of being moved, so the target exists throughout.
    // A read-only target cannot be opened for update, and that alone does not count as being in
    // use.
    if (fileExists(file.target)) {
        file.former = file.temporary + std::string(kStagedExtension);
        if ((!old && !isReadOnly(file.target)) || !linkFile(file.target, file.former)) return false;
    }
    // The action has to know of the replacement before the rename makes it.
    if ((!booksFolder_.empty() && !recfile::joinReplacement(booksFolder_, file.target)) ||
        !renameFile(file.temporary, file.target))
        return false;
    file.temporary.clear();
    return true;
}

// Should even this fail, the former file is kept under its second name.
void StagedFiles::swapOut(Staged& file) {
    // No former name means that the target did not exist before, so undoing is removing it.
    if (file.former.empty())
        removeFile(file.target);
    else
        (void)renameFile(file.former, file.target);
    file.former.clear();
}

}  // namespace app::backup
