// Taking paths apart, finding what they name, and the folders where the program keeps things.
// Either slash separates; a path is in the system's own encoding (see textFromPath).
#pragma once

#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] std::string joinPath(std::string_view folder, std::string_view name);
[[nodiscard]] std::string parentFolder(std::string_view path);
[[nodiscard]] std::string_view fileName(std::string_view path);

// What follows the last dot of the file's name, without the dot.
[[nodiscard]] std::string_view fileExtension(std::string_view path);
[[nodiscard]] std::string_view withoutExtension(std::string_view path);

[[nodiscard]] bool isAbsolutePath(std::string_view path);

// True for a name that cannot lead out of the folder it is joined to.
[[nodiscard]] bool isBareFileName(std::string_view name);

// The path as the system spells it: forward slashes, drive "A:" replaced by the backups folder, and each name that
// exists only in another letter case replaced by that. Every file call of this layer goes through it.
[[nodiscard]] std::string resolvePath(std::string_view path);

// Resolved, absolute, and without ".", ".." or a slash at the end.
[[nodiscard]] std::string fullPath(std::string_view path);

[[nodiscard]] std::string homeFolder();
[[nodiscard]] std::string userDataFolder();  // where the desktop's programs keep their data
[[nodiscard]] std::string programFolder();   // the company register, printer settings and companies
[[nodiscard]] std::string settingsFolder();  // KEST.INI
[[nodiscard]] std::string backupsFolder();   // drive "A:"
[[nodiscard]] std::string temporaryFolder();
[[nodiscard]] std::string libraryFolder();  // our own libraries
[[nodiscard]] std::string shippedFolder();  // help, starter layouts and other read-only files

}  // namespace platform
