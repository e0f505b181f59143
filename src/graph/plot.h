// Where everything lies in a graph on axes: lines, bars and 3-D bars, upright or on their side. It needs no window.
#pragma once

#include "graph/axis_data.h"

namespace graph {

enum class AxisKind { Lines, Bars, DeepBars };

// The room that the texts around the plot take, in pixels.
struct TextRoom {
    int titles = 0;       // above
    int bottomTitle = 0;  // the titles of the axes, with their gaps
    int sideTitle = 0;
    int sideLabels = 0;  // the widest
    int labelHeight = 0;
    int lastBottomLabel = 0;  // its width, half of which may lie beyond the plot
};

// Places are given by how far `along` the categories and how far `up` the scale they are, whichever way it lies.
struct Plot {
    platform::RECT wall;  // the back wall; its right and bottom edges lie on the axes
    bool horizontal = false;
    int pitch = 0;  // from one category to the next
    int spans = 0;  // how many pitches long the plot is
    int row = 0;    // from one tick to the next
    int intervals = 0;
    int zero = 0;          // how far up the zero line is
    platform::SIZE depth;  // of 3-D bars, whose fronts stand left of and below the wall
    std::int64_t range = 0;

    int length() const { return spans * pitch; }
    int height() const { return intervals * row; }
    int up(std::int64_t value) const;

    platform::POINT at(int along, int up) const {
        return horizontal ? platform::POINT{wall.left + up, wall.top + along}
                          : platform::POINT{wall.left + along, wall.bottom - up};
    }
    platform::POINT inFront(platform::POINT onWall) const { return {onWall.x - depth.cx, onWall.y + depth.cy}; }

    // On the wall, with all four edges its own.
    platform::RECT bar(int category, int series, int seriesCount, std::int64_t value) const;
};

[[nodiscard]] Plot layOutPlot(AxisKind kind, const AxisData& data, platform::SIZE size, const TextRoom& room);

}  // namespace graph
