/*
 * Keeps the list of company folders in a text file that several programs may edit. Each edit goes
 * through change(), which takes the lock, reads the file again, edits a copy of the list and
 * replaces the file only if the copy differs. The queries take no lock and answer from the list as
 * it was last read.
 */
#include "app/shell/rules/company_register.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

// Written after the last line. It is itself a control character, so read() erases it and skips the
// empty piece that is left.
constexpr char kEndOfFile = 26;

// Without the cast, an accented letter would be negative where char is signed, and would be erased
// from folder names as a control character.
bool isControlCharacter(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

std::string withFinalSlash(std::string folder) {
    if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
    return folder;
}

// No value means that the setup file could not be opened; an empty name means that it opened but
// was too short to hold one.
std::optional<std::string> companyNameIn(std::string_view folder) {
    const File setup(setupFileOf(folder), Access::Read);
    if (!setup) return std::nullopt;
    Name name;
    return setup.readExactly(offsetof(CompanyRecord, name), &name, sizeof name) ? name.str() : "";
}

constexpr std::int64_t kChangeLockByte = 0;
constexpr auto kWait = std::chrono::seconds(2);
constexpr auto kPause = std::chrono::milliseconds(10);

// While it lives, no other program changes the register. The register itself is replaced whole, so the lock is on a
// file beside it that stays.
class ChangingRegister {
public:
    ChangingRegister() {
        if (!makeFolders(programFolder())) return;
        lock_ = File(joinPath(programFolder(), "COMPANY.LCK"), Access::Shared);
        const auto giveUp = std::chrono::steady_clock::now() + kWait;
        // The deadline is tested only after a failed try, so the lock is tried at least once, then
        // about every 10 ms for 2 seconds.
        while (lock_ && !(held_ = lock_.lockByte(kChangeLockByte, LockKind::Exclusive))) {
            if (std::chrono::steady_clock::now() > giveUp) return;
            std::this_thread::sleep_for(kPause);
        }
    }

    explicit operator bool() const { return held_; }

private:
    File lock_;
    bool held_ = false;
};

}  // namespace

CompanyRegister::CompanyRegister() {
    read();
}

void CompanyRegister::read() {
    folders_.clear();
    const auto contents = readFile(path());
    // A missing file may be created, but one that exists and cannot be read must not be replaced,
    // or its lines would be lost.
    readable_ = contents || !fileExists(path());
    if (!contents) return;
    for (const std::string_view piece : split(*contents, '\n')) {
        std::string line(piece);
        std::erase_if(line, isControlCharacter);
        if (!trimmed(line).empty()) folders_.push_back(withFinalSlash(std::string(trimmedRight(line))));
    }
}

bool CompanyRegister::lists(std::string_view folder) const {
    return std::any_of(folders_.begin(), folders_.end(),
                       [folder](const std::string& listed) { return isSameFolder(listed, folder); });
}

bool CompanyRegister::add(std::string_view folder) {
    // A line break would turn one folder into two lines at the next read.
    if (std::any_of(folder.begin(), folder.end(), isControlCharacter)) return false;
    return change([this, folder](std::vector<std::string>& folders) {
        // lists() looks at folders_, which change() has just read and copied, so both lists still
        // agree here.
        if (!lists(folder)) folders.push_back(withFinalSlash(fullPath(folder)));
    });
}

bool CompanyRegister::remove(std::string_view folder) {
    return change([folder](std::vector<std::string>& folders) {
        std::erase_if(folders, [folder](const std::string& listed) { return isSameFolder(listed, folder); });
    });
}

bool CompanyRegister::tidy() {
    return change([](std::vector<std::string>& folders) {
        std::erase_if(folders, [](const std::string& listed) { return !fileExists(setupFileOf(listed)); });
    });
}

// Read afresh under the lock, so that a line another program added or removed meanwhile is kept as it left it.
bool CompanyRegister::change(const std::function<void(std::vector<std::string>&)>& edit) {
    const ChangingRegister alone;
    if (!alone) return false;
    read();
    if (!readable_) return false;
    auto folders = folders_;
    edit(folders);
    // An edit that changes nothing, such as adding a listed folder, succeeds without a write.
    return folders == folders_ || store(std::move(folders));
}

std::string CompanyRegister::path() {
    return joinPath(programFolder(), "COMPANY.");
}

bool CompanyRegister::store(std::vector<std::string> folders) {
    std::string contents;
    for (const std::string& folder : folders) contents += folder + "\r\n";
    if (!readable_ || !replaceFile(path(), contents + kEndOfFile)) return false;
    folders_ = std::move(folders);
    return true;
}

bool CheckCompanyRegister(std::string_view folder) {
    return CompanyRegister().add(folder);
}

bool isSameFolder(std::string_view one, std::string_view other) {
    return fullPath(one) == fullPath(other) || isSameFile(one, other);
}

std::vector<ListedCompany> otherCompanies(std::string_view current) {
    const CompanyRegister listed;
    std::vector<ListedCompany> others;
    for (const std::string& folder : listed.folders()) {
        if (!isSameFolder(folder, current)) others.push_back({fullPath(folder), companyNameIn(folder)});
    }
    return others;
}

}  // namespace app
