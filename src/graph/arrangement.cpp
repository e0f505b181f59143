/*
 * Divides a view by plain arithmetic: placeLegend puts the legend at an edge or corner, GraphArea
 * cuts its strip off the view, and tileGraphs splits the remaining area among the graphs. They are
 * meant to be used in that order, each taking the previous result.
 */
#include "graph/arrangement.h"

using namespace platform;

namespace graph {
namespace {

using enum LegendPosition;

constexpr int kMargin = 10;

}  // namespace

// Starts from the bottom right corner and overrides x or y for the other positions. Only the
// view's size counts, not its origin: a legend 100 wide at the top of a view 400 wide starts at x
// = 150.
RECT placeLegend(LegendPosition position, SIZE legend, const RECT& view) {
    const SIZE spare{view.width() - legend.cx, view.height() - legend.cy};
    POINT at{spare.cx - kMargin - kShadowWidth, spare.cy - kMargin - kShadowWidth};
    if (position == TopLeft || position == Left || position == BottomLeft) at.x = kMargin;
    if (position == Top || position == Bottom) at.x = spare.cx / 2;
    if (position == TopLeft || position == Top || position == TopRight) at.y = kMargin;
    if (position == Left || position == Right) at.y = spare.cy / 2;
    return {at.x, at.y, at.x + legend.cx, at.y + legend.cy};
}

// Corner positions give up a strip at the side, not above or below; the default covers Right and
// both right corners.
RECT GraphArea(RECT view, LegendPosition position, const RECT& legend) {
    switch (position) {
        case TopLeft:
        case Left:
        case BottomLeft: view.left = legend.right + kShadowWidth; break;
        case Top: view.top = legend.bottom + kShadowWidth; break;
        case Bottom: view.bottom = legend.top; break;
        default: view.right = legend.left;
    }
    return view;
}

// With three graphs in a usable 400 by 300, the first two get cells of 200 by 150 and the third
// one of 400 by 150. A count of 0 makes `rows` 0, but the loop that divides by it never runs.
std::vector<RECT> tileGraphs(int count, const RECT& area) {
    // Each graph leaves a margin to its right and below, of which the last needs only its shadow's width.
    const int width = area.width() - kMargin - kShadowWidth, height = area.height() - kMargin - kShadowWidth;
    const int perRow = count > 2 ? 2 : 1;
    const int rows = (count + perRow - 1) / perRow;

    std::vector<RECT> places;
    for (int index = 0; index < count; ++index) {
        const bool alone = perRow == 1 || (index == count - 1 && index % perRow == 0);
        const SIZE cell{alone ? width : width / perRow, height / rows};
        const RECT first{area.left + kMargin, area.top + kMargin, area.left + cell.cx, area.top + cell.cy};
        places.push_back(first.moved(index % perRow * cell.cx, index / perRow * cell.cy));
    }
    return places;
}

}  // namespace graph
