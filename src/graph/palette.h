// The colours of series and slices.
#pragma once

#include <functional>

#include "graph/graph.h"

namespace graph {

struct Fill {
    platform::COLORREF colour = 0;
    int hatch = kSolid;
};

// The fill of a series or slice, by its index.
using Fills = std::function<Fill(int index)>;

[[nodiscard]] platform::COLORREF defaultColour(int index);

// The same hue and saturation at half the brightness: for sides that face away from the light.
[[nodiscard]] constexpr platform::COLORREF shaded(platform::COLORREF colour) {
    return platform::RGB(platform::GetRValue(colour) / 2, platform::GetGValue(colour) / 2,
                         platform::GetBValue(colour) / 2);
}

// The caller deletes it.
[[nodiscard]] platform::HBRUSH createBrush(Fill fill);

}  // namespace graph
