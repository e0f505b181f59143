// How a line graph draws its series: lines and markers in one solid pen, a pixel wide, of the series' own colour.
#include <gtest/gtest.h>

#include "graph/series.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "support/operator/operator.h"

using namespace platform;

namespace graph {
namespace {

constexpr SIZE kSize{200, 240};
constexpr COLORREF kYellow = RGB(255, 255, 0);

TEST(LineGraphSeries, DrawInTheSeriesColourOnly) {
    const std::pair<const char*, DWORD> kinds[] = {{"small pluses", 0},
                                                   {"squares", kAxisSquareMarkers},
                                                   {"shapes", kAxisShapedMarkers},
                                                   {"markers only", kAxisMarkersOnly | kAxisSquareMarkers}};
    support::Operator user;
    // Equal values make the line level. A sloping one could cover more than one pixel of a column,
    // and its depth could not be counted below.
    std::int32_t values[] = {100, 100, 100, 100};
    for (const auto& [name, options] : kinds) {
        const GraphDescription description{
            .maximum = 300, .step = 100, .categoryCount = 4, .options = options, .seriesCount = 1, .values = values};
        const AxisData data(description);
        const Plot plot = layOutPlot(AxisKind::Lines, data, kSize, {});
        // Declared in this order because they are undone in reverse: the picture is deselected
        // first, then deleted, and the device context goes last.
        const Owned screen(CreateCompatibleDC({}));
        const Owned picture(CreateCompatibleBitmap(screen, kSize.cx, kSize.cy));
        const Selected selected(screen, picture);
        // A new bitmap's contents are undefined, and the count of other colours relies on a white
        // ground.
        PatBlt(screen, {0, 0, kSize.cx, kSize.cy}, WHITENESS);
        drawLines(screen, plot, data, [](int) { return Fill{kYellow}; });

        int drawn = 0, other = 0;
        std::vector<int> rows;
        for (int y = 0; y < kSize.cy; ++y) {
            for (int x = 0; x < kSize.cx; ++x) {
                const COLORREF colour = GetPixel(screen, x, y);
                drawn += colour == kYellow;
                // Catches outlines in another colour and blended edges alike.
                other += colour != kYellow && colour != kWhite;
            }
        }
        EXPECT_GT(drawn, 20) << name;
        EXPECT_EQ(other, 0) << name;

        // Halfway between the first two categories the line is one pixel deep.
        const int between = plot.at(plot.pitch / 2, 0).x;
        // This column lies clear of the markers, which sit at the categories, so what is yellow
        // here belongs to the line.
        int deep = 0;
        for (int y = 0; y < kSize.cy; ++y) deep += GetPixel(screen, between, y) == kYellow;
        // With markers only, no line may cross the column at all.
        EXPECT_EQ(deep, options & kAxisMarkersOnly ? 0 : 1) << name;
    }
}

}  // namespace
}  // namespace graph
