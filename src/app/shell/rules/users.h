// Who may use a company: the built-in supervisor, and the named users of its user file.
#pragma once

#include "app/shell/rules/books.h"

namespace app {

constexpr std::string_view kSupervisorName = "SUPERVISOR";

struct User {
    std::string name;
    std::string password;  // in the clear
    records::AccessRights rights{};
    records::UserSettingsBlock settings;

    // The user file has no room for these, so a named user starts with the company's and keeps them until log-off.
    records::Byte wallpaperPosition = 0;
    records::Byte wallpaperShown = 0;

    [[nodiscard]] bool isSupervisor() const;
};

// With every right, the company's password, and a copy of the settings in the company record.
[[nodiscard]] User supervisorOf(const records::CompanyRecord& company);

// Nothing when the file cannot be read. A company without the file has no users.
[[nodiscard]] std::optional<std::vector<User>> LoadUserList(Books& books);
// Replaces the file whole.
Outcome SaveUserList(Books& books, const std::vector<User>& users);

// 0 when there is no such user. Names are compared ignoring case.
[[nodiscard]] records::RecordNo FindUserRecord(Books& books, std::string_view name);
[[nodiscard]] std::optional<std::size_t> findUser(const std::vector<User>& users, std::string_view name);

// By the record on disk. One that cannot be read counts as having a password.
[[nodiscard]] bool CompanyPasswordSet(Books& books);

// The log-on with named users, where letter case does not count. Changes `loggedOn` only when it succeeds.
Outcome CheckLogon(Books& books, std::string_view name, std::string_view password, User& loggedOn);

Outcome changePassword(Books& books, User& user, std::string_view password);

// Writes a named user's settings to the user file. The supervisor's are saved with the company record.
Outcome saveSettingsOf(Books& books, const User& user);

}  // namespace app
