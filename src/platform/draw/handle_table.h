// Gives objects their handles.
#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "platform/base/types.h"

namespace platform::drawing {

// The objects of one kind. A freed handle rests a long while before it names anything again.
template <class H, class T>
class Table {
public:
    // Never destroyed: libraries release their objects while the program ends.
    static Table& instance() {
        static Table& table = *new Table;
        return table;
    }

    H add(std::shared_ptr<T> object) {
        const bool full = slots_.size() > std::numeric_limits<WORD>::max();
        if (!object || (full && freed_.empty())) return {};
        if (!full && freed_.size() < kRestingHandles) {
            slots_.push_back({std::move(object)});
            return {static_cast<WORD>(slots_.size() - 1)};
        }
        const WORD index = freed_.front();
        freed_.pop_front();
        slots_[index] = {std::move(object)};
        return {index};
    }

    H addPermanent(std::shared_ptr<T> object) {
        const H handle = add(std::move(object));
        slots_[handle.index].permanent = true;
        return handle;
    }

    std::shared_ptr<T> find(H handle) const {
        return handle.index < slots_.size() ? slots_[handle.index].object : nullptr;
    }

    bool remove(H handle) {
        if (!find(handle)) return false;
        if (slots_[handle.index].permanent) return true;
        slots_[handle.index] = {};
        freed_.push_back(handle.index);
        return true;
    }

private:
    static constexpr std::size_t kFirstHandle = 32;
    static constexpr std::size_t kRestingHandles = 4096;

    struct Slot {
        std::shared_ptr<T> object;
        bool permanent = false;
    };

    std::vector<Slot> slots_{kFirstHandle};
    std::deque<WORD> freed_;
};

}  // namespace platform::drawing
