// Settings files of sections and keys, whose names are compared ignoring case.
// A file named without a folder lives in the settings folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr std::string_view kSettingsFile = "KEST.INI";

[[nodiscard]] std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                                  std::string_view otherwise, std::string_view file = kSettingsFile);
[[nodiscard]] int GetPrivateProfileInt(std::string_view section, std::string_view key, int otherwise,
                                       std::string_view file = kSettingsFile);

// Without a value the key is removed. The rest of the file stays as it was written.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                               std::string_view file = kSettingsFile);
bool removeProfileSection(std::string_view section, std::string_view file = kSettingsFile);

// The same for the settings that are not any one program's, kept in WIN.INI.
[[nodiscard]] int GetProfileInt(std::string_view section, std::string_view key, int otherwise);

}  // namespace platform
