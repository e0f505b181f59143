// A list of living objects, oldest first, which it does not own.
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
