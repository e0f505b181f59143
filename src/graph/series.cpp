/*
 * Draws the values of a graph on axes into a plot that has already been laid out. The entry points
 * walk the categories and series and turn values into points or bars through Plot, so upright and
 * sideways graphs share the same code. The order of drawing matters, since what comes later covers
 * what came before: lines precede their markers, and the sides of a bar precede its front.
 */
#include "graph/series.h"

#include <array>

#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"

using namespace platform;

namespace graph {
namespace {

// Lines and markers in a solid pen one pixel wide of the series' colour; shaped markers are filled with its brush.
template <class Drawing>
void drawInColour(HDC dc, Fill fill, Drawing draw) {
    // Each selection is declared after the object it selects and so ends before it, as GDI must
    // not delete an object that is still selected.
    const Owned brush(createBrush(fill));
    const Selected inside(dc, brush);
    const Owned pen(CreatePen(PS_SOLID, 1, fill.colour));
    const Selected line(dc, pen);
    draw();
}

// The extra pixel centres the square on its point: a reach of 4 at x = 50 gives 46 to 55, 9 pixels
// wide.
RECT squareAround(POINT at, int reach) {
    return RECT{at.x, at.y, at.x + 1, at.y + 1}.inflated(reach, reach);
}

void drawPlus(HDC dc, POINT at, int reach) {
    const RECT box = squareAround(at, reach);
    drawLine(dc, {box.left, at.y}, {box.right, at.y});
    drawLine(dc, {at.x, box.top}, {at.x, box.bottom});
}

void drawMarker(HDC dc, const AxisData& data, int series, POINT at) {
    constexpr int kReach = 4, kShapeReach = 5, kDotReach = 2;
    enum Shape { Plus, Cross, Dot, ShapeCount };

    if (data.has(kAxisSquareMarkers)) return Rectangle(dc, squareAround(at, kReach));
    if (!data.has(kAxisShapedMarkers)) return drawPlus(dc, at, kReach);
    // The shapes come round every three series: 0 and 3 are pluses, 1 and 4 fall through to the
    // cross below, 2 and 5 are small squares.
    if (series % ShapeCount == Plus) return drawPlus(dc, at, kShapeReach);
    if (series % ShapeCount == Dot) return Rectangle(dc, squareAround(at, kDotReach));
    for (const int rise : {-kShapeReach, kShapeReach})
        drawLine(dc, {at.x - kShapeReach, at.y - rise}, {at.x + kShapeReach, at.y + rise});
}

void drawBar(HDC dc, const Plot& plot, const RECT& bar, Fill fill) {
    const Selected outline(dc, GetStockObject(BLACK_PEN));
    if (plot.depth != SIZE{}) {
        const Owned shade(createBrush({shaded(fill.colour), fill.hatch}));
        const Selected sides(dc, shade);
        const POINT corner{bar.right, bar.top};
        for (const POINT end : {POINT{bar.left, bar.top}, POINT{bar.right, bar.bottom}}) {
            // The top and the right side share the corner. A bar of no height has no right side
            // and one of no width has no top, so that face is passed over.
            if (end != corner) Polygon(dc, std::array{corner, end, plot.inFront(end), plot.inFront(corner)});
        }
    }
    const Owned brush(createBrush(fill));
    const Selected face(dc, brush);
    // Rectangle leaves out the right and bottom edges, so one is added to each to cover the bar's
    // own.
    Rectangle(dc, RECT{bar.left, bar.top, bar.right + 1, bar.bottom + 1}.moved(-plot.depth.cx, plot.depth.cy));
}

}  // namespace

void drawLines(HDC dc, const Plot& plot, const AxisData& data, const Fills& fills) {
    for (int series = 0; series < data.seriesCount(); ++series) {
        std::vector<POINT> points;
        for (int category = 0; category < data.shownCategories(); ++category) {
            // A missing value adds no point, so the line runs straight from the value before the
            // gap to the one after.
            if (const auto value = data.value(series, category))
                points.push_back(plot.at(category * plot.pitch, plot.up(*value)));
        }
        drawInColour(dc, fills(series), [&] {
            if (!data.has(kAxisMarkersOnly) && points.size() > 1) Polyline(dc, points);
            for (const POINT point : points) drawMarker(dc, data, series, point);
        });
    }
}

// The last of a category's three values has the first colour and shape.
void DrawHighLow(HDC dc, const Plot& plot, const AxisData& data, const Fills& fills, COLORREF rangeColour) {
    constexpr int kLast = kHighLowValues - 1;
    for (int category = 0; category < data.shownCategories() && data.highLowValue(category, kLast); ++category) {
        const auto point = [&](int which) {
            return plot.at(category * plot.pitch, plot.up(*data.highLowValue(category, which)));
        };
        if (!data.has(kAxisMarkersOnly)) {
            const Owned pen(CreatePen(PS_SOLID, 1, rangeColour));
            const Selected line(dc, pen);
            drawLine(dc, point(0), point(kLast));
        }
        for (int series = 0; series <= kLast; ++series) {
            drawInColour(dc, fills(series), [&] { drawMarker(dc, data, series, point(kLast - series)); });
        }
    }
}

// A bar hides the side of the one to its left, or the top of the one below it.
void drawBars(HDC dc, const Plot& plot, const AxisData& data, const Fills& fills) {
    const int count = data.shownCategories() * data.seriesCount();
    for (int turn = 0; turn < count; ++turn) {
        // Places count the series within each category: with 3 series, place 4 is category 1,
        // series 1. Sideways the places run down the wall, so the lowest bar is drawn first.
        const int place = plot.horizontal ? count - 1 - turn : turn;
        const int category = place / data.seriesCount(), series = place % data.seriesCount();
        if (const auto value = data.value(series, category))
            drawBar(dc, plot, plot.bar(category, series, data.seriesCount(), *value), fills(series));
    }
}

}  // namespace graph
