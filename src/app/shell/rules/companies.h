// Creating, adding and deleting whole companies.
#pragma once

#include "app/shell/rules/books.h"
#include "app/shell/rules/progress.h"

namespace app {

constexpr int kEarliestStartYear = 1980;
constexpr int kLatestStartYear = 2058;

// The background of the dialogs at a first start, and whenever the 3-D look is chosen: the look's own light grey, so
// that the dialogs and the look's frames share one grey.
constexpr std::string_view kLook3DGrey = "192,192,192";

// The first unused COMPANY1, COMPANY2... beside the current company.
[[nodiscard]] std::string proposedCompanyFolder(std::string_view current);

// Whether a company may be created in the folder: one that is new or empty, and no company's.
Outcome checkNewCompanyFolder(std::string_view folder);

// Makes and registers a company whose record is `settings`, with the layouts and report definitions of the company in
// `current`. Names each stage to `progress`.
Outcome createCompany(std::string_view folder, const records::CompanyRecord& settings, std::string_view current,
                      Progress& progress);

// Registers a folder that already holds a company.
Outcome addCompany(std::string_view folder);

// Removes the company's own sub-folders, unless its data is missing already, and then its line in the register. It
// needs the books to itself. Whatever else lies in the folder stays, and is named in the detail of the outcome, one
// line each.
Outcome DeleteCompany(std::string_view folder);

// Gives a company that has never been started its first settings.
Outcome InitSetupDefaults(Books& books);

// The first company of the register that exists. When there is none, one is made in the program folder.
[[nodiscard]] std::optional<std::string> startingCompany();

// Writes the settings that a first start needs, unless they are there.
void writeFirstSettings();

}  // namespace app
