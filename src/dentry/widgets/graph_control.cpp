/*
 * Hosts a view of the graph library, its legend and one graph inside a control window, with the
 * content supplied by a callback. Creation only attaches an empty GraphControl; bindGraph stores
 * the callback and opens the view, and without a view rebuilding and refreshing do nothing. A
 * rebuild destroys the graph and creates another from a fresh description, while a refresh sends
 * new settings to the existing windows. The window procedure turns the control's messages into
 * these calls.
 */
#include "dentry/widgets/graph_control.h"

#include <utility>

#include "dentry/services.h"
#include "dentry/widgets/colours.h"
#include "dentry/widgets/hosting.h"
#include "dentry/widgets/procedures.h"
#include "graph/graph.h"
#include "platform/draw/colours.h"
#include "platform/window/window.h"

using namespace platform;

namespace dentry {
namespace {

using namespace graph;

using Settings = std::initializer_list<std::pair<Message, LPARAM>>;

// SendMessage returns only when the message has been handled, so the settings take effect in the
// order of the list.
void sendAll(HWND window, Settings settings) {
    for (const auto& [message, value] : settings) SendMessage(window, message, 0, value);
}

// Whatever a setting depends on comes before it.
void sendDescription(HWND graph, DWORD kind, const GraphDescription& d) {
    // The kind is a set of flags: line and bar graphs share the axis messages, pies have their
    // own. With none of these bits nothing is sent.
    if (kind & (kLineGraph | kBarGraph | k3DBarGraph)) {
        sendAll(graph, {{kAxisOptions, d.options},
                        {kAxisBaseSeries, d.baseSeries},
                        {kAxisMinimum, d.minimum},
                        {kAxisMaximum, d.maximum},
                        {kAxisStep, d.step},
                        {kAxisCategoryCount, d.categoryCount},
                        {kAxisCategoryLabels, toParam(d.categoryLabels)},
                        {kAxisCategoryTitle, toParam(d.categoryTitle)},
                        {kAxisValueTitle, toParam(d.valueTitle)},
                        {kAxisTitle, toParam(d.title)},
                        {kAxisSubtitle, toParam(d.subtitle)},
                        {kAxisSeriesCount, d.seriesCount},
                        {kAxisValues, toParam(d.values)}});
    } else if (kind & (kPieGraph | k3DPieGraph)) {
        sendAll(graph, {{kPieOptions, d.options},
                        {kPieTitle, toParam(d.title)},
                        {kPieSubtitle, toParam(d.subtitle)},
                        {kPieSliceCount, d.sliceCount},
                        {kPieValues, toParam(d.values)}});
    }
}

// Nothing is painted until the messages have all been handled, so the changes show as one.
struct GraphControl {
    HWND window;
    GraphCallback callback = nullptr;
    // Empty until open() has succeeded, which is why rebuild() and refresh() test it first.
    HWND view;
    HWND legend;
    HWND graph;

    // A missing callback counts as a refusal, and so does any answer other than 1.
    bool ask(GraphOperation operation, void* block = nullptr) const {
        return callback && callback(window, operation, block) == 1;
    }

    void open() {
        LegendDescription rows{.position = LegendPosition::TopRight};
        GraphViewParams params{.parent = window, .legendDescription = &rows};
        // The steps stop at the first refusal, so the callback is not asked to describe a view
        // unless it agreed to open.
        if (!ask(kGraphOpen) || !ask(kDescribeView, &params) || CREATEGRAPHVIEW(params) != Result::Ok) return;

        view = params.view;
        legend = params.legend;
        SendMessage(view, kViewBackground, 0,
                    KESTCOLORSON(window) ? GETGLOBALCOLOR(kColourBackground, window) : GetSysColor(COLOR_WINDOW));
        ShowWindow(view, SW_SHOW);
        ShowWindow(legend, SW_SHOW);
        rebuild();
    }

    void rebuild() {
        if (!view) return;
        // The handle is cleared as the old graph goes, so if the callback then refuses, the
        // control holds no graph instead of a dead handle.
        DestroyWindow(std::exchange(graph, {}));
        GraphDescription description;
        GraphParams params{.view = view, .flags = kGraphShown, .description = &description};
        if (ask(kDescribeGraph, &params) && CREATEGRAPH(params) == Result::Ok) graph = params.graph;
    }

    void refresh() const {
        if (!view) return;
        LegendDescription rows;
        GraphViewParams viewParams{.legendDescription = &rows};
        // With zero items or no texts the legend stays as it was, so it cannot be emptied this
        // way.
        if (ask(kRefreshLegend, &viewParams) && rows.itemCount != 0 && rows.itemTexts) {
            sendAll(legend, {{kLegendItemCount, rows.itemCount},
                             {kLegendItemTexts, toParam(rows.itemTexts)},
                             {kLegendVisibleRows, rows.visibleRows}});
        }
        GraphDescription description;
        GraphParams params{.description = &description};
        if (ask(kRefreshGraph, &params)) sendDescription(graph, params.flags, description);
    }
};

}  // namespace

void bindGraph(HWND window, GraphCallback callback) {
    const auto control = GetWindowData<GraphControl>(window);
    if (!control) return;
    // open() asks the callback at once, so it has to be in place first.
    control->callback = callback;
    control->open();
}

LRESULT GRAPHWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) SetWindowData(window, std::make_shared<GraphControl>(GraphControl{window}));
    const auto control = GetWindowData<GraphControl>(window);
    // Messages that arrive before WM_CREATE, such as WM_NCCREATE, find no GraphControl. Treated as
    // WM_NULL they reach the default branch, which still passes on the real message.
    switch (control ? message : WM_NULL) {
        // Windows sends WM_DESTROY to a parent before its children, so child windows still exist
        // when the callback hears of the end.
        case WM_DESTROY: control->ask(kGraphClose); return 0;
        case WM_SIZE: MoveWindow(control->view, GetClientRect(window)); return 1;
        case WM_ERASEBKGND: return 0;
        case WM_NCHITTEST: return HTTRANSPARENT;
        case kGraphRebuild: control->rebuild(); return 0;
        case kGraphRefresh: control->refresh(); return 0;
        case kGraphGetView: return toParam(control->view);
        case kGraphGetLegend: return toParam(control->legend);
        case kGraphGetGraph: return toParam(control->graph);
        case kSliceDoubleClicked:
        case kLegendDoubleClicked: return SendMessage(GetParent(window), message, wParam, lParam);
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace dentry
