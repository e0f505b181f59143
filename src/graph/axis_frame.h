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
    platform::COLORREF axisColour = platform::kBlack;
    platform::COLORREF gridColour = platform::kDarkGrey;
    platform::COLORREF plotColour = platform::kLightGrey;
};

// Gives the plot, for the series to be drawn on.
Plot drawFrame(platform::HDC dc, platform::SIZE size, AxisKind kind, const AxisData& data, const FrameLook& look);

}  // namespace graph
