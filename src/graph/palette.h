// The colours of series and slices.
#pragma once

#include <functional>

#include "graph/graph.h"

namespace graph {

struct Fill {
    COLORREF colour = 0;
    int hatch = kSolid;
};

// The fill of a series or slice, by its index.
using Fills = std::function<Fill(int index)>;

[[nodiscard]] COLORREF defaultColour(int index);

// The same hue and saturation at half the brightness: for sides that face away from the light.
[[nodiscard]] constexpr COLORREF shaded(COLORREF colour) {
    return RGB(GetRValue(colour) / 2, GetGValue(colour) / 2, GetBValue(colour) / 2);
}

// The caller deletes it.
[[nodiscard]] HBRUSH createBrush(Fill fill);

}  // namespace graph
