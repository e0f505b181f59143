// A list of living objects, oldest first, which it does not own. It is a vector of pointers rather than a chain of
// links, so its objects carry no links of their own and it is walked like any other vector.
#pragma once

#include <vector>

namespace common {

template <class T>
using ObjectList = std::vector<T*>;

template <class T>
void ListAppend(ObjectList<T>& list, T* object) {
    list.push_back(object);
}

// False when the object is not in the list.
template <class T>
bool ListRemove(ObjectList<T>& list, T* object) {
    return std::erase(list, object) > 0;
}

}  // namespace common
