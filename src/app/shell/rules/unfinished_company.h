// What a company creation leaves on the disk until it is finished, so that a creation cut off by a kill leaves
// nothing that the next creation in the same folder refuses, and nothing of the user's is taken for it.
//
// A company is made in a staging folder beside its own, which is renamed into place as a whole once it is complete.
// Until the company is registered, its data folder also holds a mark saying that it is unfinished.
#pragma once

#include <string>
#include <string_view>

namespace app {

// The staging folder beside `folder`, hidden, whose name no other part of the program uses.
[[nodiscard]] std::string stagingFolderOf(std::string_view folder);

// Puts the mark in a complete company made in the staging folder, before it is renamed into place.
[[nodiscard]] bool markUnfinished(std::string_view folder);
// Takes the mark away once the company is registered.
bool markFinished(std::string_view folder);

// Whether the folder holds only what a creation cut short left there: nothing but the company's own sub-folders,
// with the mark among them. The caller checks that no register line names the folder.
[[nodiscard]] bool isUnfinishedCompany(std::string_view folder);
// Whether the staging folder holds nothing but what a creation makes there.
[[nodiscard]] bool isUnfinishedStaging(std::string_view staging);

// Removes what a creation left: the own sub-folders, and the folder itself when `withFolder`.
bool removeUnfinished(std::string_view folder, bool withFolder);

}  // namespace app
