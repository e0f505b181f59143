/*
 * Takes paths apart as plain text, turns the spellings that the program uses into paths that exist
 * on the disk, and works out the program's folders. The user's folders come from the environment,
 * read anew at each call, with a fallback for each; the shipped ones are found from where this
 * library was loaded. Resolving a path on the backup drive needs the backups folder, so the two
 * halves depend on each other.
 */
#include "platform/base/paths.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kBackupDrive = "A:";
constexpr std::string_view kOurFolder = "tolbane";

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool isOnBackupDrive(std::string_view path) {
    return equalIgnoringCase(path.substr(0, kBackupDrive.size()), kBackupDrive);
}

// Stops at one character, so that the root "/" is not cut down to an empty path.
std::string_view withoutFinalSeparators(std::string_view path) {
    while (path.size() > 1 && kSeparators.find(path.back()) != std::string_view::npos) path.remove_suffix(1);
    return path;
}

// The exact spelling wins over any other. Where nothing matches, or the folder cannot be listed,
// the name comes back as given, so a file about to be made keeps its spelling.
std::string nameInAnyCase(const std::string& folder, std::string_view name) {
    if (exists(joinPath(folder, name))) return std::string(name);

    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end; entry.increment(error))
        if (std::string found = entry->path().filename(); equalIgnoringCase(found, name)) return found;
    return std::string(name);
}

std::string folderNamedBy(const char* variable, std::string otherwise) {
    const char* value = std::getenv(variable);
    // A relative value is ignored like a missing one, since it would change meaning with the
    // working directory.
    return value && *value == '/' ? value : std::move(otherwise);
}

// The folder that holds bin/, lib/ and share/, in a build and in an installation alike.
std::string prefixFolder() {
    const std::string above = parentFolder(libraryFolder());
    // Both /usr/lib/tolbane and /usr/lib give /usr.
    return fileName(libraryFolder()) == kOurFolder ? parentFolder(above) : above;
}

}  // namespace

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && kSeparators.find(path.back()) == std::string_view::npos) path += '/';
    return path += name;
}

std::string parentFolder(std::string_view path) {
    path = withoutFinalSeparators(path);
    // "/a/b/" gives "/a", "/a" gives "/", and a lone "a" gives an empty path, since npos + 1 is 0.
    return std::string(withoutFinalSeparators(path.substr(0, path.find_last_of(kSeparators) + 1)));
}

std::string_view fileName(std::string_view path) {
    return path.substr(path.find_last_of(kSeparators) + 1);
}

std::string_view fileExtension(std::string_view path) {
    const std::string_view name = fileName(path);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

std::string_view withoutExtension(std::string_view path) {
    // The dot is looked for in the file's name first, so "data.d/list" stays whole; then the last
    // dot of the path must be the name's own, and "data.d/a.b.c" gives "data.d/a.b".
    return fileName(path).find('.') == std::string_view::npos ? path : path.substr(0, path.rfind('.'));
}

bool isAbsolutePath(std::string_view path) {
    // "A:LIST" counts without a slash, because resolvePath puts it in the backups folder whatever
    // the working directory is.
    return path.find_first_of(kSeparators) == 0 || isOnBackupDrive(path);
}

bool isBareFileName(std::string_view name) {
    // A backslash is refused too, as resolvePath may turn it into a slash, and a null character
    // because the system would end the path there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string resolvePath(std::string_view path) {
    std::string native(path);
    if (isOnBackupDrive(path)) native = joinPath(backupsFolder(), path.substr(kBackupDrive.size()));
    // Must come before the backslashes are replaced: a file whose name really holds one is then
    // still found.
    if (exists(native)) return native;

    std::ranges::replace(native, '\\', '/');
    std::string resolved = native.starts_with('/') ? "/" : "";
    // Goes from the top down, since each folder has to be found in its true spelling before the
    // next name can be looked for in it. With /srv/data/LIST.TXT on the disk, "/srv/DATA\list.txt"
    // becomes that path.
    for (const std::string_view name : split(native, '/'))
        if (!name.empty()) resolved = joinPath(resolved, nameInAnyCase(resolved, name));
    return resolved;
}

std::string fullPath(std::string_view path) {
    std::error_code error;
    // ".." is taken out of the text alone, without following links. Normalizing can leave a final
    // slash, as "/a/b/." gives "/a/b/", so that is cut off last.
    return std::string(withoutFinalSeparators(fs::absolute(resolvePath(path), error).lexically_normal().native()));
}

std::string homeFolder() {
    return folderNamedBy("HOME", temporaryFolder());
}

std::string userDataFolder() {
    return folderNamedBy("XDG_DATA_HOME", joinPath(homeFolder(), ".local/share"));
}

std::string programFolder() {
    return joinPath(userDataFolder(), kOurFolder);
}

std::string settingsFolder() {
    return joinPath(folderNamedBy("XDG_CONFIG_HOME", joinPath(homeFolder(), ".config")), kOurFolder);
}

std::string backupsFolder() {
    return joinPath(programFolder(), "backups");
}

std::string temporaryFolder() {
    return folderNamedBy("TMPDIR", "/tmp");
}

std::string libraryFolder() {
    static const std::string folder = [] {
        Dl_info thisLibrary{};
        // The address of any object in this library would do: dladdr tells which loaded file holds
        // it. The answer is kept, as that file's name may be relative and a later change of
        // working directory would alter it. Nothing called in here may call libraryFolder, whose
        // static is still being made.
        dladdr(&kOurFolder, &thisLibrary);
        return parentFolder(fullPath(thisLibrary.dli_fname));
    }();
    return folder;
}

std::string shippedFolder() {
    return joinPath(joinPath(prefixFolder(), "share"), kOurFolder);
}

}  // namespace platform
