// Drawing the series of a graph on its plot, whichever way that lies.
#pragma once

#include "graph/palette.h"
#include "graph/plot.h"

namespace graph {

void drawLines(platform::HDC dc, const Plot& plot, const AxisData& data, const Fills& fills);
void DrawHighLow(platform::HDC dc, const Plot& plot, const AxisData& data, const Fills& fills,
                 platform::COLORREF rangeColour);
// With sides, when the plot has depth.
void drawBars(platform::HDC dc, const Plot& plot, const AxisData& data, const Fills& fills);

}  // namespace graph
