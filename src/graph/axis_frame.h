// The frame of a graph on axes: walls, grid, axes, ticks, labels and titles.
#pragma once

#include "graph/plot.h"
#include "graph/texts.h"
#include "platform/draw/colours.h"

namespace graph {

struct FrameLook {
    TextStyle bottomLabels;
    TextStyle sideLabels;
    Caption categoryTitle;
    Caption valueTitle;
    Caption title;
    Caption subtitle;
    COLORREF axisColour = kBlack;
    COLORREF gridColour = kDarkGrey;
    COLORREF plotColour = kLightGrey;
};

// Gives the plot, for the series to be drawn on.
Plot drawFrame(HDC dc, SIZE size, AxisKind kind, const AxisData& data, const FrameLook& look);

}  // namespace graph
