// What the library keeps of its one meter.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

namespace dentry {

struct MeterState {
    platform::HWND window;
    platform::HWND owner;  // disabled while the meter is up
    std::int64_t maxParts = 0;
    std::int64_t nextPump = 0;  // by the tick count
    bool cancelAllowed = false;
    bool cancelled = false;  // stays set until the next meter starts
};

}  // namespace dentry
