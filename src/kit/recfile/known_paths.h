// The full paths of a company's files and folders, as the disk resolves them. Resolving a path looks at the disk, which
// costs more than the rest of an action's work on a file; a company's files and folders keep their names, so each path
// is resolved once in the program's life.
#pragma once

#include <string>
#include <string_view>

namespace recfile {

[[nodiscard]] std::string knownFullPath(std::string_view path);

}  // namespace recfile
