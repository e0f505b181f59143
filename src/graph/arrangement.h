// How a view shares its room between its legend and its graphs. It needs no window.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace graph {

[[nodiscard]] RECT placeLegend(LegendPosition position, SIZE legend, const RECT& view);

// What is left of the view beside a legend.
[[nodiscard]] RECT GraphArea(RECT view, LegendPosition position, const RECT& legend);

// In rows of two, but an odd last graph, and each of just two, has a row to itself.
[[nodiscard]] std::vector<RECT> tileGraphs(int count, const RECT& area);

}  // namespace graph
