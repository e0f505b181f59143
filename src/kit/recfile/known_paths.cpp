#include "kit/recfile/known_paths.h"

#include <map>
#include <mutex>

#include "platform/base/paths.h"

namespace recfile {

std::string knownFullPath(std::string_view path) {
    // Never destroyed, since an action in a static may end after it would have been.
    static auto* const known = new std::map<std::string, std::string, std::less<>>;
    static auto* const guard = new std::mutex;
    std::lock_guard lock(*guard);
    if (const auto found = known->find(path); found != known->end()) return found->second;
    return known->emplace(std::string(path), platform::fullPath(path)).first->second;
}

}  // namespace recfile
