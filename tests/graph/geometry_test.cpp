// The parts of the graph library that need no window.
#include <gtest/gtest.h>

#include "graph/arrangement.h"
#include "graph/palette.h"
#include "graph/pie.h"
#include "graph/plot.h"

using namespace platform;

namespace graph {
namespace {

// Leaves a plot of 160 by 200 for flat upright bars.
constexpr SIZE kSize{185, 225};

Plot plotOf(AxisKind kind, const GraphDescription& description, SIZE size = kSize) {
    return layOutPlot(kind, AxisData(description), size, {});
}

TEST(Palette, WrapsAndShades) {
    EXPECT_EQ(defaultColour(33), RGB(15, 33, 48));
    EXPECT_EQ(defaultColour(34), RGB(15, 32, 49));
    EXPECT_EQ(shaded(defaultColour(0)), RGB(127, 0, 0));
}

// Three categories of three bars, each 17 wide, make slots of 51 and a wall of 153, less than the
// 160 there is. The third bar of the second slot starts at 15 + 51 + 34 = 100. The range of 400
// shares 200 pixels, so zero lies 50 above the floor, at 160, and a negative bar hangs down from
// there.
TEST(Plot, SharesEachSlotBetweenTheSeries) {
    const Plot plot =
        plotOf(AxisKind::Bars, {.minimum = -100, .maximum = 300, .step = 100, .categoryCount = 3, .seriesCount = 3});
    EXPECT_EQ(plot.wall, (RECT{15, 10, 168, 210}));
    EXPECT_EQ(plot.bar(1, 2, 3, 300), (RECT{100, 10, 117, 160}));
    EXPECT_EQ(plot.bar(0, 0, 3, -100), (RECT{15, 160, 32, 210}));

    const Plot sideways = plotOf(AxisKind::Bars, {.minimum = -100,
                                                  .maximum = 300,
                                                  .step = 100,
                                                  .categoryCount = 2,
                                                  .options = kAxisHorizontal,
                                                  .seriesCount = 1});
    // Values now run across 160 pixels, 0.4 to the unit: zero is at 15 + 40 = 55 and 100 ends at
    // 95.
    EXPECT_EQ(sideways.bar(0, 0, 1, 100), (RECT{55, 10, 95, 110}));
}

TEST(Plot, LimitsTheDepthOfWideBars) {
    const auto depth = [](int categories) {
        return plotOf(AxisKind::DeepBars, {.categoryCount = categories, .seriesCount = 1}, {410, 300}).depth;
    };
    EXPECT_EQ(depth(1), (SIZE{20, 20}));
    EXPECT_EQ(depth(4), (SIZE{20, 20}));
    EXPECT_EQ(depth(20), (SIZE{9, 4}));
}

TEST(Plot, PlacesTheLargestValues) {
    // The range is 4,000,000,000, more than 32 bits with a sign can hold. 1,000,000,000 lies three
    // quarters of the way up, at 150 of 200.
    const Plot plot = plotOf(AxisKind::Lines, {-2'000'000'000, 2'000'000'000, 1'000'000'000, 1});
    EXPECT_EQ(plot.up(1'000'000'000), 150);
    EXPECT_EQ(plot.pitch, 160);
}

TEST(AxisData, SubtractsTheBaseSeriesAndScrolls) {
    // Three series of three categories. The base is counted from 1, so 1, 2, 3 is taken from the
    // others and drops out.
    std::int32_t values[] = {5, 6, 7, 1, 2, 3, 0, 0, INT32_MIN};
    AxisData data(
        {.categoryCount = 3, .options = kAxisSubtractBase, .seriesCount = 3, .values = values, .baseSeries = 2});
    EXPECT_EQ(data.seriesCount(), 2);
    // The subtraction is done in the caller's own array: 5 less 1.
    EXPECT_EQ(values[0], 4);
    // The lowest value less 3 stays at the limit and does not wrap round.
    EXPECT_EQ(data.value(1, 2), INT32_MIN);
    EXPECT_EQ(data.value(2, 0), std::nullopt);
    EXPECT_EQ(data.scrollState(), ScrollState::Whole);

    data.visibleCategories = 1;
    data.scrollBy(9);
    EXPECT_EQ(data.scrollState(), ScrollState::AtEnd);
    data.scrollBy(-1);
    EXPECT_EQ(data.scrollState(), ScrollState::Between);
    // Scrolling by 9 stops at the last category and one step back leaves the second in view, so
    // category 0 is now 0 less 2.
    EXPECT_EQ(data.value(1, 0), -2);
}

TEST(Pie, FindsTheSliceUnderAPoint) {
    // The sum exceeds a signed 32-bit number, and the zero gets no slice.
    const std::int32_t values[] = {1'000'000'000, 0, 1'000'000'000, 2'000'000'000};
    const std::vector<Slice> slices = slicesOf(values);
    ASSERT_EQ(slices.size(), 3U);
    EXPECT_EQ(slices[2].percentage, 50);
    EXPECT_EQ(slices[2].labelRadius, 60);

    const Disc flat = layOutDisc(PieKind::Flat, {0, 0, 200, 200});
    EXPECT_EQ(flat.sliceAt({100, 50}, slices), 0);
    // The answer is the place in the values, not among the slices: the second slice gives 2
    // because the zero before it still counts.
    EXPECT_EQ(flat.sliceAt({60, 60}, slices), 2);
    EXPECT_EQ(flat.sliceAt({100, 170}, slices), 3);
    // The tilted disc is flatter, so the same point lies outside it.
    EXPECT_EQ(layOutDisc(PieKind::Tilted, {0, 0, 200, 200}).sliceAt({100, 170}, slices), std::nullopt);
}

TEST(Arrangement, TilesInRowsOfTwo) {
    const RECT view{0, 0, 415, 315};
    EXPECT_EQ(tileGraphs(1, view), (std::vector<RECT>{{10, 10, 400, 300}}));
    EXPECT_EQ(tileGraphs(2, view), (std::vector<RECT>{{10, 10, 400, 150}, {10, 160, 400, 300}}));
    // An odd last graph takes the full width. The upper two share 390 less a gap of 10, so each is
    // 190 wide.
    EXPECT_EQ(tileGraphs(3, view), (std::vector<RECT>{{10, 10, 200, 150}, {210, 10, 400, 150}, {10, 160, 400, 300}}));
}

}  // namespace
}  // namespace graph
