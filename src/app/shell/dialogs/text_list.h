// A list view of prepared texts, as withHiddenList() describes it. The cells of a row are joined by tabs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dentry/form.h"

namespace app {

class TextList {
public:
    explicit TextList(dentry::Form dialog) : dialog_(dialog) {}

    // Row n has the item n + 1. Selects the first.
    void fill(const std::vector<std::string>& rows) const;
    void setRow(int row, std::string_view text) const;
    std::optional<int> current() const;

private:
    dentry::Form dialog_;
};

// Lists the other companies by name and folder, and gives the folders in the order of the rows.
enum class MissingCompanies { Listed, LeftOut };
std::vector<std::string> FillCompanyList(dentry::Form dialog, MissingCompanies missing);

}  // namespace app
