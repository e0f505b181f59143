#include "app/shell/rules/folders.h"

#include <algorithm>

#include "app/res/texts/common.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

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

std::string setupFileOf(std::string_view company) {
    return joinPath(companyFolder(company, FolderKind::Data), recfile::dataFileName(DataFile::Setup));
}

}  // namespace app
