// How a view shares its room between its legend and its graphs. It needs no window.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace graph {

[[nodiscard]] platform::RECT placeLegend(LegendPosition position, platform::SIZE legend, const platform::RECT& view);

// What is left of the view beside a legend.
[[nodiscard]] platform::RECT GraphArea(platform::RECT view, LegendPosition position, const platform::RECT& legend);

// In rows of two, but an odd last graph, and each of just two, has a row to itself.
[[nodiscard]] std::vector<platform::RECT> tileGraphs(int count, const platform::RECT& area);

}  // namespace graph
