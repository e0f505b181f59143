#include "app/shell/rules/company_register.h"

#include <algorithm>

#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using namespace platform;

constexpr char kEndOfFile = 26;

bool isControlCharacter(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

std::string withFinalSlash(std::string folder) {
    if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
    return folder;
}

std::optional<std::string> companyNameIn(std::string_view folder) {
    const File setup(setupFileOf(folder), Access::Read);
    if (!setup) return std::nullopt;
    Name name;
    return setup.readExactly(offsetof(CompanyRecord, name), &name, sizeof name) ? name.str() : "";
}

}  // namespace

CompanyRegister::CompanyRegister() {
    const auto contents = readFile(path());
    if (!contents) {
        readable_ = !fileExists(path());
        return;
    }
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
    if (lists(folder)) return true;
    if (std::any_of(folder.begin(), folder.end(), isControlCharacter)) return false;
    auto more = folders_;
    more.push_back(withFinalSlash(fullPath(folder)));
    return store(std::move(more));
}

bool CompanyRegister::remove(std::string_view folder) {
    auto kept = folders_;
    std::erase_if(kept, [folder](const std::string& listed) { return isSameFolder(listed, folder); });
    return store(std::move(kept));
}

bool CompanyRegister::tidy() {
    auto kept = folders_;
    std::erase_if(kept, [](const std::string& listed) { return !fileExists(setupFileOf(listed)); });
    return store(std::move(kept));
}

std::string CompanyRegister::path() {
    return joinPath(programFolder(), "COMPANY.");
}

bool CompanyRegister::store(std::vector<std::string> folders) {
    std::string contents;
    for (const std::string& folder : folders) contents += folder + "\r\n";
    if (!readable_ || !makeFolders(programFolder()) || !replaceFile(path(), contents + kEndOfFile)) return false;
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
