#include "app/shell/rules/folders.h"

#include <algorithm>

#include "app/res/texts/common.h"
#include "kit/recfile/writer_check.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app {

using platform::joinPath;

std::string companyFolder(std::string_view company, FolderKind kind) {
    return joinPath(company, kCompanySubfolders[static_cast<std::size_t>(kind) - 1]);
}

std::string CompanyFolderPath(const Books& books, std::string_view fileName, FolderKind kind) {
    return joinPath(companyFolder(books.folder(), kind), fileName);
}

bool IsCompanySubfolder(std::string_view name) {
    return std::any_of(kCompanySubfolders.begin(), kCompanySubfolders.end(),
                       [name](std::string_view known) { return platform::equalIgnoringCase(name, known); });
}

Outcome writeFailure(Books& books, DataFile file) {
    return failed(msg::UnableToWriteFile, platform::textFromPath(books[file].path));
}

Outcome readFailure(Books& books, DataFile file) {
    return failed(msg::ErrorReadingFile, platform::textFromPath(books[file].path));
}

std::optional<Msg> obstacleToWriting(const Books& books) {
    const std::string folder = companyFolder(books.folder(), FolderKind::Data);
    if (!platform::folderExists(folder)) return std::nullopt;
    if (platform::freeSpace(folder) == 0) return msg::DiskIsFull;

    const auto isReadOnly = [](const recfile::FileControlBlock& file) { return platform::isReadOnly(file.path); };
    const recfile::WritingOutsideAnAction trying(recfile::OutsideAnAction::TrialFile);
    platform::ReplacementFile trial(joinPath(folder, "TRIAL"));
    if (!trial.ok() || std::ranges::any_of(books.files.blocks, isReadOnly)) return msg::CompanyIsReadOnly;
    return trial.overwrite(0, "x") ? std::nullopt : std::optional(msg::DiskIsFull);
}

std::string setupFileOf(std::string_view company) {
    return joinPath(companyFolder(company, FolderKind::Data), recfile::dataFileName(DataFile::Setup));
}

}  // namespace app
