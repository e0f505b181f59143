// Views, legends and graphs in real windows, alone and inside the framework's graph control.
#include "dentry/widgets/graph_control.h"
#include "graph/graph.h"
#include "platform/base/files.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace graph {
namespace {

using namespace dentry::builder;

constexpr int kControl = 970;

// What the control's callback answers with, and what its dialog has heard.
struct Script {
    // Three series of four values. They must stay declared before the description, which takes a
    // pointer to them as it is initialized, and must not be resized while that pointer is in use.
    std::vector<std::int32_t> values{120, 260, -70, 180, 60, 150, 40, 90, 200, 90, 110, 30};
    DWORD kind = kPieGraph;
    LegendDescription legend{LegendPosition::TopRight, 4, "North\0South\0East\0West", kLegendSelectable};
    GraphDescription description{-100,
                                 300,
                                 100,
                                 4,
                                 kAxisGrid | kAxisLabelsAtEdge,
                                 "Quarter",
                                 "Sales",
                                 "Title",
                                 "Subtitle",
                                 3,
                                 "Q1\0Q2\0Q3\0Q4",
                                 values.data()};
    std::vector<std::pair<UINT, LPARAM>> heard;
};

// The control asks for its contents through describe(), which answers from the Script members. A
// test therefore changes those members first and then has the control rebuild or refresh.
class Graphs : public support::TestClient, public Script {
protected:
    // The callbacks are plain functions and carry no object, so they reach the test through the
    // current client, which has to be a Graphs.
    static Graphs& self() { return static_cast<Graphs&>(current()); }

    static int describe(HWND, int operation, void* block) {
        if (operation == dentry::kDescribeView || operation == dentry::kRefreshLegend)
            *static_cast<GraphViewParams*>(block)->legendDescription = self().legend;
        if (operation == dentry::kDescribeGraph || operation == dentry::kRefreshGraph) {
            // Added to the flags already there, not put in their place.
            static_cast<GraphParams*>(block)->flags |= self().kind;
            *static_cast<GraphParams*>(block)->description = self().description;
        }
        return 1;
    }

    void openDialog() {
        // The plus turns the lambda into a plain function pointer. One listener serves both
        // messages, so heard keeps them in the order they came.
        const int hear = function(+[](const dentry::Event& event) {
            self().heard.emplace_back(event.message, event.lParam);
            return 1;
        });
        dialog = open(Dialog(10, "Graph", Kind::Modeless)
                          .on(kSliceDoubleClicked, hear)
                          .on(kLegendDoubleClicked, hear)
                          .add(dentry::builder::graph(kControl, function(describe), 480, 320)));
    }

    HWND part(UINT request) const { return HWND::from(dialog.send(kControl, request)); }
    // Asked for anew each time, because a rebuild may put another window in its place.
    HWND picture() const { return part(dentry::kGraphGetGraph); }

    // The members are set before the message goes out, since describe() reads them while the
    // control rebuilds. Settling then lets the new graph paint before its pixels are counted.
    void rebuild(DWORD newKind, DWORD options) {
        kind = newKind;
        description.options = options;
        dialog.send(kControl, dentry::kGraphRebuild);
        user.settle();
    }

    // Counts exact matches only, so a blended shade of the colour is left out.
    int pixelsOf(COLORREF colour) const {
        const ClientDC dc(picture());
        const RECT client = GetClientRect(picture());
        int count = 0;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) count += GetPixel(dc, x, y) == colour;
        }
        return count;
    }

    dentry::Form dialog;
};

// Also leaves a picture of each kind in the gallery, for people to look at.
TEST_F(Graphs, EveryKindDrawsItsSeriesInTheLegendsColours) {
    constexpr DWORD kFramed = kAxisGrid | kAxisLabelsAtEdge, kSideways = kAxisGrid | kAxisHorizontal;
    constexpr COLORREF kBlue = RGB(61, 124, 192);
    const std::tuple<const char*, DWORD, DWORD> kinds[] = {
        {"line", kLineGraph | kBarGraph, kFramed | kAxisSquareMarkers},
        {"line-sideways", kLineGraph, kSideways | kAxisShapedMarkers},
        {"high-low", kLineGraph, kAxisHighLow | kAxisShapedMarkers},
        {"high-low-sideways", kLineGraph, kSideways | kAxisHighLow | kAxisSquareMarkers},
        {"bar", kBarGraph, kAxisGrid},
        {"bar-sideways", kBarGraph, kSideways},
        {"3d-bar", k3DBarGraph, kFramed},
        {"3d-bar-sideways", k3DBarGraph, kSideways},
        {"pie", kPieGraph, 0},
        {"3d-pie", k3DPieGraph, kPieValueLabels},
        {"3d-pie-plain", k3DPieGraph, kPieLabelsOnRim | kPieClearLabels | kPieNoOutlines},
    };
    const std::string gallery = GALLERY_FOLDER;
    ASSERT_TRUE(makeFolders(gallery));
    openDialog();
    // Set once, before the first rebuild: the legend's colour has to carry over to each graph that
    // follows.
    SendMessage(part(dentry::kGraphGetLegend), kLegendRowColour, 0, kBlue);
    SendMessage(part(dentry::kGraphGetLegend), kLegendRowHatch, 3, HS_DIAGCROSS);

    for (const auto& [name, flags, options] : kinds) {
        description.sliceCount = 4;
        // Pies start at the fourth value and show 180, 60, 150 and 40, which passes over the
        // negative -70.
        description.values = values.data() + (flags & (kPieGraph | k3DPieGraph) ? 3 : 0);
        rebuild(flags, options);
        EXPECT_GT(pixelsOf(kBlue), 10) << name;
        user.screenshot(gallery + "/graph-" + name + ".png", dialog);
    }
    // Each rebuild must take the old graph away, or the windows would pile up.
    EXPECT_EQ(user.controlsOfClass(kGraphClass).size(), 1U);
}

// The first part has no expectations of its own. It passes if the graph survives painting with
// settings that ask for more than was described, such as 99 categories where there are four.
TEST_F(Graphs, DrawOnlyWhatExists) {
    openDialog();
    const std::pair<Message, int> changes[] = {
        {kAxisStep, 0},           {kAxisStep, 1000},     {kAxisMaximum, INT32_MAX}, {kAxisCategoryCount, 0},
        {kAxisCategoryCount, 99}, {kAxisSeriesCount, 0}, {kAxisSeriesCount, 9},     {kPieSliceCount, 99}};
    description.seriesCount = 2;
    for (const DWORD flags : {kLineGraph, kBarGraph, k3DBarGraph, k3DPieGraph}) {
        for (const auto& [message, value] : changes) {
            // Starts each change from a fresh graph, so that it does not build on the one before.
            rebuild(flags, kAxisGrid | kAxisHighLow);
            SendMessage(picture(), message, 0, value);
            user.settle();
        }
    }

    // One value fills the pie, and a sliver after it does not.
    for (const std::int32_t last : {0, 1}) {
        // The third share is nothing, or one part in about 1,000,000,000, too thin to show. In
        // both cases the middle value's yellow must fill the disc.
        std::int32_t shares[] = {0, 1'000'000'000, last};
        description = {.values = shares, .sliceCount = 3};
        rebuild(kPieGraph, kPieNoLabels);
        EXPECT_GT(pixelsOf(RGB(255, 255, 0)), 30'000);
    }
}

TEST_F(Graphs, DoubleClicksReachTheDialog) {
    std::int32_t shares[] = {1, 0, 3};
    description = {.options = kPieSelectable, .values = shares, .sliceCount = 3};
    legend.visibleRows = 2;
    openDialog();

    const RECT client = GetClientRect(picture());
    // The first point lies in the lower part of the disc, in the slice of the value 3. The second
    // is in the corner, outside the disc, and must send nothing.
    user.doubleClick(picture(), {client.right / 2, client.bottom * 3 / 4}).doubleClick(picture(), {2, 2});

    const HWND rows = part(dentry::kGraphGetLegend);
    SendMessage(rows, WM_VSCROLL, SB_BOTTOM);
    user.doubleClick(rows, {10, 8}).doubleClick(rows, {10, GetClientRect(rows).bottom - 1});
    // The slice is reported as 2, its place in the values with the zero counted. The legend's top
    // row also gives 2 after scrolling, so rows are numbered from the start of the list and not
    // from the first one in view.
    EXPECT_EQ(heard, (decltype(heard){{kSliceDoubleClicked, 2}, {kLegendDoubleClicked, 2}, {kLegendDoubleClicked, 4}}));

    // With room for all rows the scroll bar has to go, and the refresh makes the control ask
    // describe() for the new legend.
    legend.visibleRows = legend.itemCount;
    dialog.send(kControl, dentry::kGraphRefresh);
    EXPECT_EQ(SendMessage(rows, kLegendGetScrollBar), 0);
}

TEST_F(Graphs, NeedAViewAndAKind) {
    GraphViewParams view{.parent = frame, .flags = kViewNoLegend};
    // Asserted, because the graph tried below needs this view.
    ASSERT_EQ(CREATEGRAPHVIEW(view), Result::Ok);
    EXPECT_FALSE(view.legend);

    GraphParams kindless{.view = view.view, .description = &description};
    GraphParams homeless{.view = frame, .flags = kBarGraph, .description = &description};
    // A real view but no kind in the flags; the next has a kind, but names a window that is not a
    // view. Each failure has its own result.
    EXPECT_EQ(CREATEGRAPH(kindless), Result::NotMade);
    EXPECT_EQ(CREATEGRAPH(homeless), Result::NoSuchView);
}

}  // namespace
}  // namespace graph
