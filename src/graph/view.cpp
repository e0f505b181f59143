/*
 * Runs a window of graphs: makes the graphs and the legend, shares out the room, paints the
 * background and copies a graph to the clipboard. The child windows themselves serve as the list
 * of graphs, which graphs() gathers anew at each use, so no second list has to be kept in step. A
 * graph or legend is made, tied to its window and then laid out. Colours come from the legend if
 * there is one.
 */
#include "graph/view.h"

#include "common/windows.h"
#include "graph/arrangement.h"
#include "platform/desktop/clipboard.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace platform;

namespace graph {

void drawShadow(HDC dc, const RECT& caster, COLORREF colour) {
    const RECT cast = caster.moved(kShadowWidth, kShadowWidth);
    // The two strips form an L without overlapping: with a shadow 4 wide, a box from (10, 10) to
    // (110, 60) gets x 110 to 114 beside it and x 14 to 114 below.
    FillRect(dc, {caster.right, cast.top, cast.right, caster.bottom}, colour);
    FillRect(dc, {cast.left, caster.bottom, cast.right, cast.bottom}, colour);
}

Result CGraphView::createLegend(const LegendDescription& description, HINSTANCE instance) {
    legend_ = std::make_shared<CLegend>(description, *font_);
    if (!legend_->create(window_, instance)) return Result::NoWindow;
    SetWindowData(legend_->window(), legend_);
    layOut();
    return Result::Ok;
}

Result CGraphView::CreateGraph(GraphParams& params, HINSTANCE instance) {
    const auto graph = makeGraph(params.flags, params.description ? *params.description : GraphDescription{}, *font_);
    if (!graph) return Result::NotMade;
    graph->flags = params.flags;
    graph->window = params.graph = CreateWindow(
        {.lpszClass = kGraphClass, .style = WS_CHILD | WS_BORDER, .hwndParent = window_, .hInstance = instance});
    if (!graph->window) return Result::NoWindow;

    // This has to precede layOut, which finds the graphs through their windows and would otherwise
    // leave this one out.
    SetWindowData(graph->window, graph);
    layOut();
    if (params.flags & kGraphShown) ShowWindow(graph->window, SW_SHOW);
    return Result::Ok;
}

std::vector<std::shared_ptr<CGraph>> CGraphView::graphs() const {
    std::vector<std::shared_ptr<CGraph>> found;
    for (const HWND child : childWindows(window_)) {
        if (auto graph = GetWindowData<CGraph>(child)) found.push_back(std::move(graph));
    }
    return found;
}

Fills CGraphView::fills() const {
    return [legend = legend_](int index) { return legend ? legend->fillOf(index) : Fill{defaultColour(index)}; };
}

void CGraphView::layOut() const {
    RECT area = GetClientRect(window_);
    // The legend is laid out first, since its rectangle decides what is left for the graphs.
    if (legend_) legend_->Relayout();
    if (legend_ && legend_->liesInView()) area = GraphArea(area, legend_->position(), rectInParent(legend_->window()));

    const auto all = graphs();
    const std::vector<RECT> places = tileGraphs(static_cast<int>(all.size()), area);
    for (std::size_t index = 0; index < all.size(); ++index) MoveWindow(all[index]->window, places[index]);
    InvalidateRect(window_);
}

void CGraphView::EraseBackground(HDC dc) const {
    common::FillClientWithColour(window_, dc, background_);
    if (legend_ && legend_->castsShadow()) drawShadow(dc, rectInParent(legend_->window()), kBlack);
    for (const auto& graph : graphs()) {
        if (!(graph->flags & kGraphNoShadow)) drawShadow(dc, rectInParent(graph->window), kBlack);
    }
}

void CGraphView::OnViewCommand(UINT message, LPARAM lParam) {
    if (message == kViewBackground) {
        background_ = static_cast<COLORREF>(lParam);
        InvalidateRect(window_);
    } else if (const auto all = graphs();
               message == kViewCopy && static_cast<std::size_t>(LOWORD(lParam)) < all.size()) {
        // The low word counts graphs from 0 in the order they were made; a number past the last
        // does nothing.
        CopyToClipboard(*all[LOWORD(lParam)]);
    }
}

void CGraphView::CopyToClipboard(CGraph& graph) const {
    const RECT client = GetClientRect(graph.window);
    const SIZE legend = legend_ ? legend_->size(Medium::Clipboard) : SIZE{};
    // Room for both side by side: a graph of 400 by 300 and a legend of 120 by 340 make a picture
    // of 520 by 340.
    const RECT whole{0, 0, client.right + legend.cx, std::max(client.bottom, legend.cy)};

    const ClientDC screen(graph.window);
    // Made to match the screen, because a new memory context holds a monochrome bitmap, and one
    // made to match that would have no colours.
    const Owned picture(CreateCompatibleBitmap(screen, whole.right, whole.bottom));
    const Owned dc(CreateCompatibleDC(screen));
    if (!picture || !dc) return;

    SelectObject(dc, picture.get());
    FillRect(dc, whole, kWhite);
    graph.draw(dc, fills(), Medium::Clipboard);
    if (legend_) legend_->draw(dc, {client.right, 0, whole.right, whole.bottom}, Medium::Clipboard);
    setClipboardBitmap(picture);
}

}  // namespace graph
