/*
 * Turns the scale and the sizes of the texts into pixel positions for lines and bars. layOutPlot
 * settles the margins first, then rounds the pitch and the row down to whole pixels, and cuts the
 * wall to fit them. The resulting Plot then places values: up gives the height of a value, and bar
 * builds a rectangle from it.
 */
#include "graph/plot.h"

#include <algorithm>

using namespace platform;

namespace graph {
namespace {

constexpr int kOuterMargin = 10;  // above and to the right
constexpr int kAxisMargin = 15;   // to the left and below, where the ticks are
constexpr int kFullDepth = 20;
constexpr std::int64_t kFarAway = 100'000;

// Values far off the scale are held within 100,000 pixels, so that the result fits an int with
// room for later sums.
int withinReach(std::int64_t pixels) {
    return static_cast<int>(std::clamp(pixels, -kFarAway, kFarAway));
}

SIZE depthOfBar(int width, bool horizontal) {
    return {width / 2, horizontal ? width / 2 : width / 4};
}

// The depth decides the margins, which decide the width of a bar, which decides the depth: so it is first estimated.
SIZE estimatedDepth(int categories, int series, SIZE size, const TextRoom& room, bool horizontal) {
    const int length = horizontal
                           ? size.cy - room.titles - room.labelHeight - room.bottomTitle - kOuterMargin - kAxisMargin
                           : size.cx - room.sideLabels - kOuterMargin;
    return depthOfBar(std::max(length, 0) / categories / series, horizontal);
}

int rightMargin(AxisKind kind, const TextRoom& room, SIZE depth, bool horizontal) {
    const bool labelOverhangs = horizontal || kind == AxisKind::Lines;
    return kOuterMargin + std::max(depth.cx, labelOverhangs ? room.lastBottomLabel / 2 : 0);
}

}  // namespace

int Plot::up(std::int64_t value) const {
    // With a zero line at 50, a height of 400 and a range of 200, a value of 75 lies 150 above
    // zero, at 200. An empty range puts every value on the zero line.
    return zero + (range > 0 ? withinReach(value * height() / range) : 0);
}

RECT Plot::bar(int category, int series, int seriesCount, std::int64_t value) const {
    const int width = pitch / seriesCount;
    const int start = category * pitch + series * width;
    // A negative value, or a plot on its side, can swap the corners, so they are put in order
    // below.
    const POINT one = at(start, zero), other = at(start + width, up(value));
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x), std::max(one.y, other.y)};
}

Plot layOutPlot(AxisKind kind, const AxisData& data, SIZE size, const TextRoom& room) {
    const bool horizontal = data.has(kAxisHorizontal);
    const int categories = std::max(data.shownCategories(), 1);
    const int series = kind == AxisKind::Lines ? 1 : std::max(data.seriesCount(), 1);

    SIZE depth = kind == AxisKind::DeepBars ? estimatedDepth(categories, series, size, room, horizontal) : SIZE{};
    const bool fullDepth = kind == AxisKind::DeepBars && (categories == 1 || depth.cx > kFullDepth);
    if (fullDepth) depth = {kFullDepth, kFullDepth};

    const int left = depth.cx + room.sideTitle + room.sideLabels + kAxisMargin;
    const int bottom = size.cy - (depth.cy + room.bottomTitle + room.labelHeight + kAxisMargin);
    const int across = std::max(size.cx - left - rightMargin(kind, room, depth, horizontal), 0);
    const int down = std::max(bottom - room.titles - kOuterMargin, 0);

    Plot plot{.horizontal = horizontal, .range = data.scale.maximum - data.scale.minimum};
    // Lines run from the first point to the last, so 5 categories span 4 pitches; bars need a
    // pitch for each category.
    plot.spans = kind == AxisKind::Lines ? std::max(categories - 1, 1) : categories;
    // Rounding to a multiple of the series gives bars of equal whole width: 100 pixels for 3
    // series become 99, or 33 each.
    plot.pitch = (horizontal ? down : across) / plot.spans / series * series;

    // Ticks that would lie closer than a pixel are as good as none.
    const std::int64_t intervals = data.scale.intervals();
    plot.row = intervals > 0 ? static_cast<int>((horizontal ? across : down) / intervals) : 0;
    if (plot.row > 0) {
        plot.intervals = static_cast<int>(intervals);
        // A minimum of -40 with a step of 20 and rows of 30 pixels puts zero 60 up the scale; a
        // minimum of 40 puts it 60 before the wall begins.
        plot.zero = withinReach(-(data.scale.minimum / data.scale.step) * plot.row);
    }

    const SIZE wall = horizontal ? SIZE{plot.height(), plot.length()} : SIZE{plot.length(), plot.height()};
    plot.wall = {left, bottom - wall.cy, left + wall.cx, bottom};
    if (kind == AxisKind::DeepBars) plot.depth = fullDepth ? depth : depthOfBar(plot.pitch / series, horizontal);
    return plot;
}

}  // namespace graph
