#include "app/shell/rules/companies.h"

#include <algorithm>
#include <span>

#include "app/res/texts/company.h"
#include "app/res/texts/labels.h"
#include "app/shell/rules/company_files.h"
#include "app/shell/rules/company_register.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/unfinished_company.h"
#include "app/shell/rules/users.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/writer_check.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

constexpr std::string_view kLayoutExtensions[] = {"LYT", "SAL", "PUR", "PLB", "SLB", "BMP", "OLD", "NEW"};
constexpr std::string_view kDefinitionExtensions[] = {"REP"};
constexpr std::string_view kDataExtensions[] = {"DTA"};
constexpr std::string_view kFirstCompanyName = msg::FirstCompanyName.text;

std::vector<std::string> filesIn(std::string_view folder, std::span<const std::string_view> extensions) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>())) {
        const auto isItsOwn = [&entry](std::string_view e) { return equalIgnoringCase(fileExtension(entry.name), e); };
        if (entry.kind == FolderEntry::Kind::File && std::any_of(extensions.begin(), extensions.end(), isItsOwn)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

bool isTaken(std::string_view path) {
    return fileExists(path) || folderExists(path);
}

// The name stays within eight characters.
std::string freeCompanyFolder(std::string_view parent, int firstNumber) {
    for (int number = firstNumber;; ++number) {
        const char* stem = number < 10 ? "COMPANY" : number < 100 ? "COMPNY" : "COMPN";
        const std::string folder = joinPath(parent, stem + std::to_string(number));
        if (!isTaken(folder)) return folder;
    }
}

bool makeCompanyFolders(std::string_view folder) {
    return std::all_of(kCompanySubfolders.begin(), kCompanySubfolders.end(),
                       [folder](std::string_view name) { return makeFolders(joinPath(folder, name)); });
}

bool copyFiles(std::string_view from, std::string_view to, std::span<const std::string_view> extensions, Msg stage,
               Progress& progress) {
    progress.stage(stage.text);
    if (isSameFolder(from, to)) return true;
    for (const std::string& name : filesIn(from, extensions)) {
        progress.stage(std::string(stage.text) + " - " + textFromPath(name));
        if (!copyFile(joinPath(from, name), joinPath(to, name))) return false;
    }
    return true;
}

// Without `settings`, the company keeps those that its files are created with.
bool writeDataFiles(std::string_view folder, std::string_view name, const CompanyRecord* settings) {
    const recfile::WritingOutsideAnAction making(recfile::OutsideAnAction::NewBooks);
    Books made;
    made.setFolder(folder);
    if (!CreateCompanyFiles(made.files, name) || !made.loadCompany()) return false;
    if (settings) made.company = *settings;
    made.company.name = name;
    return made.saveCompany() && flushFiles(made.files);
}

// Where a deletion puts the data folder first, in one rename, so that the books are either whole or gone.
constexpr std::string_view kDeletedDataFolder = "~TOLDATA.$$$";

// The company made its sub-folders under these very names; a folder that only resembles one is not its own. A
// deletion that was cut off leaves its data folder under the name it put it aside by.
bool isOwnSubfolder(const FolderEntry& entry) {
    return entry.kind == FolderEntry::Kind::Folder &&
           (std::ranges::find(kCompanySubfolders, std::string_view(entry.name)) != kCompanySubfolders.end() ||
            entry.name == kDeletedDataFolder);
}

struct Removal {
    std::optional<std::string> stuck;  // the first path that could not be removed
    std::vector<std::string> left;     // what was not the company's, from the company's folder
};

// Everything in an own sub-folder is the company's, but for folders that are not its own. A link is removed, never
// followed.
void removeOwnSubfolders(const std::string& folder, bool withFiles, const std::string& shownAs, Removal& removal) {
    const auto entries = listFolder(folder);
    if (!entries) {
        removal.stuck = folder;
        return;
    }
    for (const FolderEntry& entry : *entries) {
        if (removal.stuck) return;
        const std::string path = joinPath(folder, entry.name);
        const std::string shown = shownAs.empty() ? entry.name : shownAs + "/" + entry.name;
        const bool isFolder = entry.kind == FolderEntry::Kind::Folder;
        if (isOwnSubfolder(entry) && !entry.isLink) {
            removeOwnSubfolders(path, true, shown, removal);
        } else if ((isOwnSubfolder(entry) || (withFiles && !isFolder)) && !removeFile(path)) {
            removal.stuck = path;
        } else if (!isOwnSubfolder(entry) && (isFolder || !withFiles)) {
            removal.left.push_back(textFromPath(shown));
        }
    }
    removeEmptyFolder(folder);
}

// A start that is cut short leaves no half-made company under the real name.
bool createFirstCompany(const std::string& folder) {
    const std::string unfinished = folder + ".NEW";
    Progress unseen;
    removeTree(unfinished);
    const bool made = makeCompanyFolders(unfinished) &&
                      copyFiles(joinPath(shippedFolder(), "layouts"), companyFolder(unfinished, FolderKind::Letter),
                                kLayoutExtensions, msg::CopyingLayouts, unseen) &&
                      writeDataFiles(unfinished, kFirstCompanyName, nullptr) && renameFile(unfinished, folder);
    if (!made) removeTree(unfinished);
    return made;
}

}  // namespace

std::string proposedCompanyFolder(std::string_view current) {
    const std::string folder = fullPath(current);
    const bool isNearTheRoot = std::count(folder.begin(), folder.end(), '/') < 2;
    return freeCompanyFolder(isNearTheRoot ? folder : parentFolder(folder), 1);
}

Outcome checkNewCompanyFolder(std::string_view folder) {
    if (!isAbsolutePath(folder)) return refused(msg::NoValidDataPath);
    std::string existing = fullPath(folder);
    while (!isTaken(existing) && existing != parentFolder(existing)) existing = parentFolder(existing);
    if (!folderExists(existing)) return refused(msg::NoValidDataPath);

    // What a creation cut short left is no company's, and the next creation clears it.
    const bool isListed = CompanyRegister().lists(folder);
    if (!isListed && isUnfinishedCompany(folder)) return done();

    // A folder that already holds data files is refused even when no company lists it: they may be the books of a
    // company that was moved or whose register line was lost, and a new company would wipe them.
    const std::string data = companyFolder(folder, FolderKind::Data);
    const bool isInUse = isListed || (folderExists(data) && !filesIn(data, kDataExtensions).empty());
    if (isInUse) return refused(msg::FolderInUse);

    // Whatever is there already is the user's, and a company's own folders must not be mistaken for it.
    if (!folderExists(folder)) return done();
    const auto entries = listFolder(folder);
    if (!entries) return refused(msg::NoValidDataPath);
    return entries->empty() ? done() : refused(msg::FolderNotEmpty, textFromPath(fullPath(folder)));
}

namespace {

// Makes the whole company, unregistered and marked unfinished, in a folder of its own.
Outcome makeCompany(std::string_view folder, const CompanyRecord& settings, std::string_view current,
                    Progress& progress) {
    progress.stage(msg::CreatingFolders.text);
    if (!makeCompanyFolders(folder)) return refused(msg::NoValidDataPath);

    const auto copy = [&](FolderKind kind, std::span<const std::string_view> extensions, Msg stage) {
        return copyFiles(companyFolder(current, kind), companyFolder(folder, kind), extensions, stage, progress);
    };
    if (!copy(FolderKind::Letter, kLayoutExtensions, msg::CopyingLayouts) ||
        !copy(FolderKind::Reports, kDefinitionExtensions, msg::CopyingReports)) {
        return failed(msg::CannotCopyLayouts);
    }

    progress.stage(msg::InitialisingFiles.text);
    if (!writeDataFiles(folder, settings.name.str(), &settings) || !markUnfinished(folder))
        return failed(msg::CannotInitialiseFiles);
    return done();
}

// Clears what an earlier creation cut short left in the staging folder and in the company's own.
Outcome clearUnfinished(std::string_view folder, std::string_view staging) {
    if (folderExists(staging) && !(isUnfinishedStaging(staging) && removeTree(staging)))
        return refused(msg::FolderNotEmpty, textFromPath(staging));
    if (isUnfinishedCompany(folder) && !removeUnfinished(folder, false)) return failed(msg::NoValidDataPath);
    return done();
}

// The company comes into its folder whole, in one rename, and only then is it registered. Until its mark goes, a
// creation that is cut off leaves it for the next one to clear.
Outcome placeAndRegister(std::string_view folder, std::string_view staging, std::string_view current) {
    const bool folderWasNew = !folderExists(folder);
    if (!renameFile(staging, folder)) {
        removeTree(staging);
        return refused(msg::NoValidDataPath);
    }
    CompanyRegister listed;
    const bool placed = flushFolder(parentFolder(fullPath(folder)));
    if (!placed || !listed.add(current) || !listed.add(folder)) {
        removeUnfinished(folder, folderWasNew);
        return placed ? failed(msg::CannotWriteRegister) : refused(msg::NoValidDataPath);
    }
    // A mark left in a registered company is harmless: only an unregistered folder is ever taken for unfinished.
    markFinished(folder);
    return done();
}

}  // namespace

Outcome createCompany(std::string_view folder, const CompanyRecord& settings, std::string_view current,
                      Progress& progress) {
    if (const Outcome allowed = checkNewCompanyFolder(folder); !allowed) return allowed;
    const std::string staging = stagingFolderOf(folder);
    if (const Outcome cleared = clearUnfinished(folder, staging); !cleared) return cleared;
    if (!makeFolders(parentFolder(staging))) return refused(msg::NoValidDataPath);
    if (const Outcome made = makeCompany(staging, settings, current, progress); !made) {
        removeTree(staging);
        return made;
    }
    return placeAndRegister(folder, staging, current);
}

Outcome addCompany(std::string_view folder) {
    if (!fileExists(setupFileOf(folder))) return refused(msg::NoDataInPath);
    CompanyRegister listed;
    if (listed.lists(folder)) return refused(msg::AlreadyListed);

    const File setup(setupFileOf(folder), Access::Read);
    CompanyRecord company;
    if (!setup || setup.size() != std::int64_t{sizeof company} || !setup.readExactly(0, &company, sizeof company) ||
        company.mark != CompanyRecord::kMark) {
        return refused(msg::InvalidDataFiles);
    }
    return listed.add(folder) ? done() : failed(msg::CannotWriteRegister);
}

namespace {

// Takes the books away in one rename, once no other copy has them open, and puts that on the disk before anything else
// is removed: cut off before it, the company is whole; after it, the company has no books, and deleting it again
// removes what is left.
Outcome putBooksAside(const std::string& company) {
    Books books;
    books.setFolder(company);
    const BooksAlone alone(books, msg::DeletingAlone);
    if (!alone) return alone.begun();
    const std::string data = books.dataFolder();
    if (!renameFile(data, joinPath(company, kDeletedDataFolder)) || !flushFolder(company))
        return failed(msg::UnableToDeleteFile, textFromPath(data));
    return done();
}

}  // namespace

Outcome DeleteCompany(std::string_view folder) {
    if (isSameFolder(folder, programFolder())) return refused(msg::NotFromProgramFolder);
    const std::string path = fullPath(folder);
    Removal removal;
    const bool hasBooks = fileExists(setupFileOf(path));
    if (hasBooks)
        if (Outcome asideFirst = putBooksAside(path); !asideFirst) return asideFirst;
    if (hasBooks || folderExists(joinPath(path, kDeletedDataFolder))) {
        removeOwnSubfolders(path, false, "", removal);
        if (removal.stuck) return failed(msg::UnableToDeleteFile, textFromPath(*removal.stuck));
    }
    if (!CompanyRegister().remove(folder)) return failed(msg::CannotWriteRegister);
    Outcome deleted = done();
    for (const std::string& name : removal.left) deleted.detail += (deleted.detail.empty() ? "" : "\n") + name;
    return deleted;
}

Outcome InitSetupDefaults(Books& books) {
    if (books.company.initialised) return done();
    return asOneAction(books, [&] {
        CompanyRecord& company = books.company;
        company.initialised = true;
        company.namedUsers = company.outstandingItemsOnly = false;
        ScreenOptions& screen = company.screenOptions;
        screen.updateOptions.fill(true);
        screen.toolbarCards = screen.dialogCards = screen.controlCards = screen.look3d = true;
        company.groupStatementItems = company.firstRunMark = company.spareOption = company.groupBankItems = true;
        if (!books.saveCompany()) return writeFailure(books, DataFile::Setup);
        return SaveUserList(books, {});
    });
}

std::optional<std::string> startingCompany() {
    const CompanyRegister listed;
    for (const std::string& folder : listed.folders()) {
        if (fileExists(setupFileOf(folder))) return folder;
    }
    const std::string unlisted = joinPath(programFolder(), "COMPANY0");
    if (fileExists(setupFileOf(unlisted))) return unlisted;

    const std::string folder = freeCompanyFolder(programFolder(), 0);
    return createFirstCompany(folder) ? std::optional(folder) : std::nullopt;
}

void writeFirstSettings() {
    if (GetPrivateProfileString(msg::ApplicationName.text, "RGB", "").empty()) {
        WritePrivateProfileString(msg::ApplicationName.text, "RGB", kLook3DGrey);
    }
    // Left to itself a preview shows the whole page, which on most screens is too small to read.
    if (GetPrivateProfileString(msg::ApplicationName.text, "PZoom", "").empty()) {
        WritePrivateProfileString(msg::ApplicationName.text, "PZoom", "0.5");
    }
}

}  // namespace app
