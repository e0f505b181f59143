// The graph library, as its callers see it. Make a view, make graphs in it, and then change either by messages:
//
//     GraphViewParams view{.parent = window, .flags = kViewShown, .legendDescription = &legend};
//     CREATEGRAPHVIEW(view);
//     GraphParams bars{.view = view.view, .flags = kGraphShown | kBarGraph, .description = &description};
//     CREATEGRAPH(bars);
//
// Texts and values are copied. A list of texts is one zero-terminated text after another. Destroying a window removes
// its view or graph.
#pragma once

#include <span>
#include <string>

#include "platform/base/types.h"

namespace graph {

constexpr std::string_view kViewClass = "~CGraphView";
constexpr std::string_view kGraphClass = "~CGraph";
constexpr std::string_view kLegendClass = "~CLegend";

enum class LegendPosition { TopLeft = 1, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };
constexpr platform::DWORD kLegendNoShadow = 0x1;
constexpr platform::DWORD kLegendSelectable = 0x2;

struct LegendDescription {
    LegendPosition position{};  // any other value is the bottom right
    int itemCount = 0;
    const char* itemTexts = nullptr;
    platform::DWORD flags = 0;
    platform::HWND host;  // when given, the legend stands at this window's origin instead of in the view
    int visibleRows = 0;  // when fewer than the items, they scroll
};

constexpr platform::DWORD kViewShown = 0x1;
constexpr platform::DWORD kViewNoLegend = 0x2;

struct GraphViewParams {
    platform::HWND parent;  // with none, the view covers the screen
    platform::HWND view;    // out
    platform::HWND legend;  // out
    platform::DWORD flags = 0;
    LegendDescription* legendDescription = nullptr;
};

// The flags of a graph. Of several kinds, the first counts.
constexpr platform::DWORD kGraphShown = 0x01;
constexpr platform::DWORD kGraphNoShadow = 0x02;
constexpr platform::DWORD kLineGraph = 0x04;
constexpr platform::DWORD kBarGraph = 0x08;
constexpr platform::DWORD kPieGraph = 0x10;
constexpr platform::DWORD k3DPieGraph = 0x20;
constexpr platform::DWORD k3DBarGraph = 0x40;

// The options of a graph on axes.
constexpr platform::DWORD kAxisGrid = 0x01;
constexpr platform::DWORD kAxisLabelsAtEdge = 0x02;  // instead of along the zero line
constexpr platform::DWORD kAxisSubtractBase = 0x04;  // from the other series, in the caller's own values
constexpr platform::DWORD kAxisHorizontal = 0x08;
constexpr platform::DWORD kAxisMarkersOnly = 0x10;  // these four are for line graphs
constexpr platform::DWORD kAxisSquareMarkers = 0x20;
constexpr platform::DWORD kAxisHighLow = 0x40;
constexpr platform::DWORD kAxisShapedMarkers = 0x80;

// The options of a pie.
constexpr platform::DWORD kPieNoLabels = 0x01;
constexpr platform::DWORD kPieValueLabels = 0x02;  // instead of percentages
constexpr platform::DWORD kPieLabelsOnRim = 0x04;
constexpr platform::DWORD kPieClearLabels = 0x08;
constexpr platform::DWORD kPieNoOutlines = 0x10;
constexpr platform::DWORD kPieSelectable = 0x20;

// A pie takes only the options, the slice count, the values and the two titles.
struct GraphDescription {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t step = 0;
    int categoryCount = 0;
    platform::DWORD options = 0;
    const char* categoryTitle = nullptr;
    const char* valueTitle = nullptr;
    const char* title = nullptr;
    const char* subtitle = nullptr;
    int seriesCount = 0;
    const char* categoryLabels = nullptr;
    std::int32_t* values = nullptr;  // series after series; for high-low, three to each category
    int baseSeries = 0;              // from 1
    int visibleCategories = 0;       // 0 for all
    int sliceCount = 0;
};

struct GraphParams {
    platform::HWND view;
    platform::HWND graph;  // out
    platform::DWORD flags = 0;
    GraphDescription* description = nullptr;
};

enum class Result { Ok, NotMade, NoWindow, NoSuchView, NoClasses };

// The first view opens the library, if nothing has.
Result OPENGRAPHLIBRARY(platform::HINSTANCE instance);
Result CLOSEGRAPHLIBRARY();
Result SETGRAPHLIBRARYINSTANCE(platform::HINSTANCE instance);

[[nodiscard]] Result CREATEGRAPHVIEW(GraphViewParams& params);
[[nodiscard]] Result CREATEGRAPH(GraphParams& params);

// Each carries its value in lParam. Send a count before what it counts, and the options before the values.
enum Message : platform::UINT {
    kViewBackground = 1025,
    kViewCopy,  // the graph of that index and the legend, to the clipboard

    kLegendFont = 1125,
    kLegendPosition,
    kLegendBackground,
    kLegendFlags,
    kLegendItemCount,
    kLegendItemTexts,
    kLegendVisibleRows,
    kLegendGetScrollBar,

    // wParam: the row. Its colour and hatch are also those of the series or slice of that index.
    kLegendRowText = 1225,
    kLegendRowColour,
    kLegendRowHatch,  // HS_..., or kSolid

    kGraphBackground = 1325,
    kGraphFlags,
    kGraphGetBackground,

    kAxisOptions = 1425,
    kAxisMinimum,
    kAxisMaximum,
    kAxisStep,
    kAxisCategoryLabels,
    kAxisCategoryCount,
    kAxisLabelFont,
    kAxisBottomLabelColour,
    kAxisSideLabelColour,
    kAxisLineColour,
    kAxisGridColour,
    kAxisPlotColour,
    kAxisCaptionFont,  // of the titles of the two axes
    kAxisCategoryTitle,
    kAxisValueTitle,
    kAxisCaptionColour,
    kAxisTitleFont,
    kAxisTitle,
    kAxisTitleColour,
    kAxisSubtitleFont,
    kAxisSubtitle,
    kAxisSubtitleColour,
    kAxisSeriesCount,
    kAxisValues,
    kAxisBaseSeries,
    kAxisRangeColour,
    kAxisVisibleCategories,
    kAxisScrollBack,  // wParam: how many categories, or 0 for one
    kAxisScrollForward,
    kAxisGetScrollState,

    kPieOptions = 1625,
    kPieLabelFont,
    kPieLabelColour,
    kPieLabelBackground,
    kPieSliceCount,
    kPieValues,
    kPieTitleFont,
    kPieTitle,
    kPieTitleColour,
    kPieSubtitleFont,
    kPieSubtitle,
    kPieSubtitleColour,

    // To the window that holds the view. wParam: the graph or legend; lParam: the index.
    kSliceDoubleClicked = 5684,
    kLegendDoubleClicked,
};
static_assert(kAxisGetScrollState == 1454 && kPieSubtitleColour == 1636);

constexpr int kSolid = -1;
enum class ScrollState { Whole, AtStart, AtEnd, Between };

// The two strips of the shadow that a graph or legend casts.
constexpr int kShadowWidth = 5;
void drawShadow(platform::HDC dc, const platform::RECT& caster, platform::COLORREF colour);

}  // namespace graph
