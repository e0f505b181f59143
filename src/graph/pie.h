// The geometry of a pie, flat or tilted, whose slices run anticlockwise from three o'clock. It needs no window.
#pragma once

#include <optional>
#include <vector>

#include "graph/graph.h"

namespace graph {

enum class PieKind { Flat, Tilted };

struct Slice {
    int index = 0;  // among all the values, those of 0 too
    std::int32_t value = 0;
    double start = 0;  // as fractions of a turn
    double end = 0;
    double percentage = 0;
    int labelRadius = 0;  // in hundredths of the pie's: staggered, so that labels keep apart
};

// A value of 0 has no slice, and nor has any when they add up to 0.
[[nodiscard]] std::vector<Slice> slicesOf(std::span<const std::int32_t> values);

// The top of a pie. A tilted one has a second, shaded disc below it.
struct Disc {
    platform::POINT centre;
    int radius = 0;
    double tilt = 1;  // its height as a part of its width
    int thickness = 0;

    platform::RECT box() const;
    platform::POINT at(double turn, int distance) const;
    bool contains(platform::POINT point) const;
    // A point on the line between two slices belongs to the earlier.
    std::optional<int> sliceAt(platform::POINT point, std::span<const Slice> slices) const;
};

// The largest that fits the area.
[[nodiscard]] Disc layOutDisc(PieKind kind, const platform::RECT& area);

}  // namespace graph
