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

#include "common/messages.h"
#include "platform/base/types.h"

namespace graph {

using namespace platform;

constexpr std::string_view kViewClass = "~CGraphView";
constexpr std::string_view kGraphClass = "~CGraph";
constexpr std::string_view kLegendClass = "~CLegend";

enum class LegendPosition { TopLeft = 1, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };
constexpr DWORD kLegendNoShadow = 0x1;
constexpr DWORD kLegendSelectable = 0x2;

struct LegendDescription {
    LegendPosition position{};  // any other value is the bottom right
    int itemCount = 0;
    const char* itemTexts = nullptr;
    DWORD flags = 0;
    HWND host;            // when given, the legend stands at this window's origin instead of in the view
    int visibleRows = 0;  // when fewer than the items, they scroll
};

constexpr DWORD kViewShown = 0x1;
constexpr DWORD kViewNoLegend = 0x2;

struct GraphViewParams {
    HWND parent;  // with none, the view covers the screen
    HWND view;    // out
    HWND legend;  // out
    DWORD flags = 0;
    LegendDescription* legendDescription = nullptr;
};

// The flags of a graph. Of several kinds, the first counts.
constexpr DWORD kGraphShown = 0x01;
constexpr DWORD kGraphNoShadow = 0x02;
constexpr DWORD kLineGraph = 0x04;
constexpr DWORD kBarGraph = 0x08;
constexpr DWORD kPieGraph = 0x10;
constexpr DWORD k3DPieGraph = 0x20;
constexpr DWORD k3DBarGraph = 0x40;

// The options of a graph on axes.
constexpr DWORD kAxisGrid = 0x01;
constexpr DWORD kAxisLabelsAtEdge = 0x02;  // instead of along the zero line
constexpr DWORD kAxisSubtractBase = 0x04;  // from the other series, in the caller's own values
constexpr DWORD kAxisHorizontal = 0x08;
constexpr DWORD kAxisMarkersOnly = 0x10;  // these four are for line graphs
constexpr DWORD kAxisSquareMarkers = 0x20;
constexpr DWORD kAxisHighLow = 0x40;
constexpr DWORD kAxisShapedMarkers = 0x80;

// The options of a pie.
constexpr DWORD kPieNoLabels = 0x01;
constexpr DWORD kPieValueLabels = 0x02;  // instead of percentages
constexpr DWORD kPieLabelsOnRim = 0x04;
constexpr DWORD kPieClearLabels = 0x08;
constexpr DWORD kPieNoOutlines = 0x10;
constexpr DWORD kPieSelectable = 0x20;

// A pie takes only the options, the slice count, the values and the two titles.
struct GraphDescription {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t step = 0;
    int categoryCount = 0;
    DWORD options = 0;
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
    HWND view;
    HWND graph;  // out
    DWORD flags = 0;
    GraphDescription* description = nullptr;
};

enum class Result { Ok, NotMade, NoWindow, NoSuchView, NoClasses };

// The first view opens the library, if nothing has.
Result OPENGRAPHLIBRARY(HINSTANCE instance);
Result CLOSEGRAPHLIBRARY();
Result SETGRAPHLIBRARYINSTANCE(HINSTANCE instance);

[[nodiscard]] Result CREATEGRAPHVIEW(GraphViewParams& params);
[[nodiscard]] Result CREATEGRAPH(GraphParams& params);

// The messages to views, legends and graphs, and the two it sends their holder, are the enum Message of
// common/messages.h.

constexpr int kSolid = -1;
enum class ScrollState { Whole, AtStart, AtEnd, Between };

// The two strips of the shadow that a graph or legend casts.
constexpr int kShadowWidth = 5;
void drawShadow(HDC dc, const RECT& caster, COLORREF colour);

}  // namespace graph
