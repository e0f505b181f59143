/*
 * Reads and writes the named users of a company, checks log-ons, and changes passwords and
 * settings. The supervisor is made up from the company record and not looked up in the user file,
 * so each operation first decides which of the two it concerns. A User carries its password in the
 * clear; it is unscrambled on loading and scrambled again on saving. A change to one named user
 * finds the record again by name and edits what is on disk, not what was loaded at log-on.
 */
#include "app/shell/rules/users.h"

#include <algorithm>
#include <utility>

#include "app/res/texts/users.h"
#include "app/shell/rules/folders.h"
#include "app/shell/rules/passwords.h"
#include "app/shell/rules/rights.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using platform::equalIgnoringCase;

// Changes a named user's record on disk.
template <class Edit>
Outcome editUserRecord(Books& books, std::string_view name, Edit edit) {
    return asOneAction(books, [&] {
        recfile::FileControlBlock& file = books[DataFile::Access];
        // Taken before the search, so that one hold spans finding, reading and writing the record.
        // Whether it succeeded is tested below, before anything is read for editing.
        const recfile::FileHandle held = holdForWriting(file);
        const RecordNo number = FindUserRecord(books, name);
        UserRecord record;
        if (!held || !READREC(file, number, record)) return writeFailure(books, DataFile::Access);
        // The edit works on the record just read, so the fields it leaves alone go back as they
        // were on disk.
        edit(record);
        return WRITEREC(file, number, record) ? done() : writeFailure(books, DataFile::Access);
    });
}

Outcome changeCompanyPassword(Books& books, std::string_view password) {
    return asOneAction(books, [&] {
        // The company record is saved whole, so it is loaded afresh first. Otherwise the save
        // could put back older values of its other fields.
        if (!books.loadCompany()) return readFailure(books, DataFile::Setup);
        // The old password is kept so that a failed save can restore it, and the record in memory
        // does not claim a password that was not stored.
        const StoredPassword before = std::exchange(books.company.password, storedPassword(password));
        if (!books.saveCompany()) {
            books.company.password = before;
            return writeFailure(books, DataFile::Setup);
        }
        books.noteChange({LedgerType::Company, ChangeAction::SettingsChanged});
        return done();
    });
}

}  // namespace

bool User::isSupervisor() const {
    // Goes by the name alone, whatever rights the user holds.
    return equalIgnoringCase(name, kSupervisorName);
}

User supervisorOf(const CompanyRecord& company) {
    User supervisor{std::string(kSupervisorName), plainPassword(company.password), everyRight()};
    // The values are given by position and must follow the order of the fields in the settings
    // block. The wallpaper is set separately below.
    supervisor.settings = {company.screenOptions, company.criteria, company.spareOption, company.groupBankItems};
    supervisor.settings.wallpaper.setUnpadded(company.wallpaper);
    supervisor.wallpaperPosition = company.wallpaperPosition;
    supervisor.wallpaperShown = company.wallpaperShown;
    return supervisor;
}

std::optional<std::vector<User>> LoadUserList(Books& books) {
    std::vector<User> users;
    // A missing file is an empty list and not a failure, so CheckLogon then answers that the name
    // is invalid, not that the file cannot be read.
    if (!platform::fileExists(books[DataFile::Access].path)) return users;
    const auto stored = recfile::readAll<UserRecord>(books[DataFile::Access]);
    if (!stored) return std::nullopt;
    for (const UserRecord& record : *stored) {
        users.push_back({record.name.str(), plainPassword(record.password), record.rights, record.settings,
                         books.company.wallpaperPosition, books.company.wallpaperShown});
    }
    return users;
}

Outcome SaveUserList(Books& books, const std::vector<User>& users) {
    std::vector<UserRecord> stored;
    for (const User& user : users) {
        // The order of the list becomes the order of the records, on which FindUserRecord relies.
        stored.push_back({Text<33>(user.name), storedPassword(user.password), user.rights, user.settings});
    }
    return asOneAction(books, [&] {
        return replaceAll(books[DataFile::Access], stored) ? done() : writeFailure(books, DataFile::Access);
    });
}

RecordNo FindUserRecord(Books& books, std::string_view name) {
    // A file that cannot be read gives 0 here, just as an unknown name does. A caller that must
    // tell them apart has to use LoadUserList.
    const std::vector<User> users = LoadUserList(books).value_or(std::vector<User>());
    const auto index = findUser(users, name);
    // Records are numbered from 1, so the first user, at index 0, is record 1. This holds because
    // LoadUserList keeps every record, in file order.
    return index ? static_cast<RecordNo>(*index) + 1 : 0;
}

std::optional<std::size_t> findUser(const std::vector<User>& users, std::string_view name) {
    const auto found = std::find_if(users.begin(), users.end(),
                                    [name](const User& user) { return equalIgnoringCase(user.name, name); });
    return found == users.end() ? std::nullopt : std::optional<std::size_t>(found - users.begin());
}

Outcome CheckLogon(Books& books, std::string_view name, std::string_view password, User& loggedOn) {
    // The supervisor is assumed until the name says otherwise. The user file is not opened for a
    // supervisor, who can therefore log on even when it cannot be read.
    User claimed = supervisorOf(books.company);
    if (!equalIgnoringCase(name, kSupervisorName)) {
        const auto users = LoadUserList(books);
        if (!users) return readFailure(books, DataFile::Access);
        const auto index = findUser(*users, name);
        if (!index) return refused(msg::InvalidLogonName);
        claimed = (*users)[*index];
    }
    if (!equalIgnoringCase(claimed.password, password)) return refused(msg::InvalidPassword);
    loggedOn = std::move(claimed);
    return done();
}

bool CompanyPasswordSet(Books& books) {
    CompanyRecord stored;
    // Read into a record of its own, so the company record in memory is neither relied on nor
    // changed.
    return !READREC(books[DataFile::Setup], 1, stored) || !plainPassword(stored.password).empty();
}

Outcome changePassword(Books& books, User& user, std::string_view password) {
    const auto store = [password](UserRecord& record) { record.password = storedPassword(password); };
    const Outcome outcome =
        user.isSupervisor() ? changeCompanyPassword(books, password) : editUserRecord(books, user.name, store);
    // The user in memory follows only once the change is stored, so after a failure the old
    // password still stands in both places.
    if (outcome) user.password = password;
    return outcome;
}

Outcome saveSettingsOf(Books& books, const User& user) {
    // With no named users in force, or for the supervisor, there is nothing to write here, and
    // that counts as success.
    if (!books.company.namedUsers || user.isSupervisor()) return done();
    // A user who has been deleted since logging on has nowhere to keep settings.
    if (const auto users = LoadUserList(books); users && !findUser(*users, user.name)) return done();
    // Also reached when the list could not be read, which leaves editUserRecord to give the
    // outcome. Only the settings are replaced, so a password or rights changed on disk since
    // log-on are kept.
    return editUserRecord(books, user.name, [&user](UserRecord& record) { record.settings = user.settings; });
}

}  // namespace app
