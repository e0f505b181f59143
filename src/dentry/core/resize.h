// How a control follows the size of its dialog.
#pragma once

#include "platform/base/types.h"

namespace dentry {

enum class ResizeCode {
    Fixed,
    Taller,
    Down,
    Wider,
    HalfAcross,
    Across,
    WiderDown,
    Fill,
    HalfAcrossDown,
    AcrossTaller,
    AcrossDown,
    LeftHalf,
    RightHalf,
    LowerHalf,
    UpperHalf,
};
constexpr int kResizeCodeCount = 15;

bool growsVertically(ResizeCode code);
bool growsHorizontally(ResizeCode code);

// Where a control goes when its dialog, which was `before` larger than designed, becomes `after` larger.
platform::RECT resized(platform::RECT control, ResizeCode code, platform::SIZE before, platform::SIZE after);

}  // namespace dentry
