#include "app/shell/rules/unfinished_company.h"

#include <algorithm>
#include <vector>

#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"

namespace app {
namespace {

using namespace platform;

// The mark's text is checked whole, so that a file of the user's that happens to bear the name is not taken for it.
constexpr std::string_view kMarkName = "UNFINISH.NEW";
constexpr std::string_view kMarkText = "This company is being created, and is not registered yet.\n";
constexpr std::string_view kStagingSuffix = ".company-being-made";

std::string markOf(std::string_view folder) {
    return joinPath(companyFolder(folder, FolderKind::Data), kMarkName);
}

bool isOwnSubfolder(const FolderEntry& entry) {
    return entry.kind == FolderEntry::Kind::Folder && !entry.isLink &&
           std::ranges::find(kCompanySubfolders, std::string_view(entry.name)) != kCompanySubfolders.end();
}

// The own sub-folders, or nothing when anything else is there.
std::optional<std::vector<std::string>> ownSubfoldersOnly(std::string_view folder) {
    const auto entries = listFolder(folder);
    if (!entries) return std::nullopt;
    std::vector<std::string> own;
    for (const FolderEntry& entry : *entries) {
        if (!isOwnSubfolder(entry)) return std::nullopt;
        own.push_back(joinPath(folder, entry.name));
    }
    return own;
}

}  // namespace

std::string stagingFolderOf(std::string_view folder) {
    const std::string full = fullPath(folder);
    return joinPath(parentFolder(full), "." + std::string(fileName(full)) + std::string(kStagingSuffix));
}

bool markUnfinished(std::string_view folder) {
    return replaceFile(markOf(folder), kMarkText);
}

bool markFinished(std::string_view folder) {
    return removeFile(markOf(folder));
}

bool isUnfinishedCompany(std::string_view folder) {
    const auto own = ownSubfoldersOnly(folder);
    if (!own || own->empty()) return false;
    return readFile(markOf(folder)) == std::string(kMarkText);
}

// The staging folder is the creation's own, so whatever it made in its own sub-folders is the creation's.
bool isUnfinishedStaging(std::string_view staging) {
    return ownSubfoldersOnly(staging).has_value();
}

bool removeUnfinished(std::string_view folder, bool withFolder) {
    const auto own = ownSubfoldersOnly(folder);
    if (!own) return false;
    for (const std::string& subfolder : *own) removeTree(subfolder);
    return !withFolder || removeEmptyFolder(folder);
}

}  // namespace app
