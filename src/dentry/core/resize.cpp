#include "dentry/core/resize.h"

#include <array>

namespace dentry {

namespace {

// How far each edge moves, in halves of the dialog's growth.
constexpr std::array<platform::RECT, kResizeCodeCount> kHalves{{
    {0, 0, 0, 0},  // Fixed
    {0, 0, 0, 2},  // Taller
    {0, 2, 0, 2},  // Down
    {0, 0, 2, 0},  // Wider
    {1, 0, 1, 0},  // HalfAcross
    {2, 0, 2, 0},  // Across
    {0, 2, 2, 2},  // WiderDown
    {0, 0, 2, 2},  // Fill
    {1, 2, 1, 2},  // HalfAcrossDown
    {2, 0, 2, 2},  // AcrossTaller
    {2, 2, 2, 2},  // AcrossDown
    {0, 0, 1, 2},  // LeftHalf
    {1, 0, 2, 2},  // RightHalf
    {0, 1, 2, 2},  // LowerHalf
    {0, 0, 2, 1},  // UpperHalf
}};

const platform::RECT& halvesOf(ResizeCode code) {
    const auto index = static_cast<std::size_t>(code);
    return kHalves[index < kHalves.size() ? index : 0];
}

}  // namespace

bool growsVertically(ResizeCode code) {
    return halvesOf(code).bottom != 0;
}

bool growsHorizontally(ResizeCode code) {
    return halvesOf(code).right != 0;
}

platform::RECT resized(platform::RECT control, ResizeCode code, platform::SIZE before, platform::SIZE after) {
    // Halving the whole growth, rather than each step of it, keeps odd pixels from adding up.
    const auto across = [&](int halves) { return after.cx * halves / 2 - before.cx * halves / 2; };
    const auto down = [&](int halves) { return after.cy * halves / 2 - before.cy * halves / 2; };
    const platform::RECT& halves = halvesOf(code);
    return {control.left + across(halves.left), control.top + down(halves.top), control.right + across(halves.right),
            control.bottom + down(halves.bottom)};
}

}  // namespace dentry
