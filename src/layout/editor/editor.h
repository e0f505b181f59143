// The layout editor: the word processor, with a list of variables to insert.
#pragma once

#include <string_view>

namespace editor {

// Edits the file, and returns when the user has closed the word processor. False when that or the variables are not
// to be had.
bool LOADWRITEFILE(std::string_view path, int showCommand);

}  // namespace editor
