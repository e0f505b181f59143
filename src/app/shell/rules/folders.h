// The sub-folders of a company.
#pragma once

#include <array>

#include "app/shell/rules/books.h"

namespace app {

enum class FolderKind { Data = 1, Reports, Criteria, Letter, Memo, Invoices, Bitmap };

constexpr std::array<std::string_view, 7> kCompanySubfolders{kDataFolder, "REPORTS",  "CRITERIA", "LETTER",
                                                             "MEMO",      "INVOICES", "BITMAP"};

[[nodiscard]] std::string companyFolder(std::string_view company, FolderKind kind);
[[nodiscard]] std::string CompanyFolderPath(const Books& books, std::string_view fileName, FolderKind kind);
[[nodiscard]] bool IsCompanySubfolder(std::string_view name);

// What to tell the user when a data file could not be written, or read.
Outcome writeFailure(Books& books, DataFile file);
Outcome readFailure(Books& books, DataFile file);

// Tries writing among the data files, and gives the reason if that cannot be done.
[[nodiscard]] std::optional<Msg> obstacleToWriting(const Books& books);

// The file that holds the company record of the company in a folder.
[[nodiscard]] std::string setupFileOf(std::string_view company);

}  // namespace app
