// The company register: the file in the program folder that lists every company's folder, one to a line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class CompanyRegister {
public:
    // Reads the file. One that does not exist is an empty register.
    CompanyRegister();

    [[nodiscard]] const std::vector<std::string>& folders() const { return folders_; }
    [[nodiscard]] bool lists(std::string_view folder) const;

    // Each reads the file afresh and replaces it whole, while no other program may change it. They fail, and leave
    // it alone, when it could not be read, or another program was changing it for all of a wait.
    [[nodiscard]] bool add(std::string_view folder);
    [[nodiscard]] bool remove(std::string_view folder);
    [[nodiscard]] bool tidy();  // drops the folders that hold no company

    [[nodiscard]] static std::string path();

private:
    void read();
    bool change(const std::function<void(std::vector<std::string>&)>& edit);
    bool store(std::vector<std::string> folders);

    std::vector<std::string> folders_;
    bool readable_ = true;
};

// Makes sure that the register lists a company.
[[nodiscard]] bool CheckCompanyRegister(std::string_view folder);

[[nodiscard]] bool isSameFolder(std::string_view one, std::string_view other);

struct ListedCompany {
    std::string folder;
    std::optional<std::string> name;  // none when its data is missing
};

// Every registered company but the one in `current`.
[[nodiscard]] std::vector<ListedCompany> otherCompanies(std::string_view current);

}  // namespace app
