/*
 * Prepares the ground on which a graph paints, answers the messages common to graphs, and turns
 * creation flags into an object of the right class. Drawing has a fixed outer part, draw, which
 * clips and fills the client area and then hands over to the derived class's Paint.
 */
#include "graph/graph_object.h"

#include "common/windows.h"
#include "graph/axis_graph.h"
#include "graph/pie_graph.h"
#include "platform/draw/dc.h"
#include "platform/window/window.h"

using namespace platform;

namespace graph {

void CGraph::draw(HDC dc, const Fills& fills, Medium medium) {
    // The clipping and background mode set below end with this scope, so the caller can go on
    // drawing in the same DC.
    const SavedDC saved(dc);
    const RECT client = GetClientRect(window);
    IntersectClipRect(dc, client);
    common::FillClientWithColour(window, dc, medium == Medium::Clipboard ? kWhite : background_);
    SetBkMode(dc, TRANSPARENT);
    Paint(dc, {client.width(), client.height()}, fills, medium);
}

LRESULT CGraph::OnGraphCommand(UINT message, WPARAM, LPARAM lParam) {
    if (message == kGraphBackground) background_ = static_cast<COLORREF>(lParam);
    if (message == kGraphFlags) flags = static_cast<DWORD>(lParam);
    return message == kGraphGetBackground ? background_ : 0;
}

std::shared_ptr<CGraph> makeGraph(DWORD flags, const GraphDescription& description, HFONT font) {
    if (flags & kLineGraph) return std::make_shared<CAxisGraph>(AxisKind::Lines, description, font);
    if (flags & kBarGraph) return std::make_shared<CAxisGraph>(AxisKind::Bars, description, font);
    if (flags & kPieGraph) return std::make_shared<CPieGraph>(PieKind::Flat, description, font);
    if (flags & k3DPieGraph) return std::make_shared<CPieGraph>(PieKind::Tilted, description, font);
    if (flags & k3DBarGraph) return std::make_shared<CAxisGraph>(AxisKind::DeepBars, description, font);
    return nullptr;
}

void notifyHolder(HWND sender, Message message, int index) {
    // The first parent is normally the view and the second its holder. For a legend with a host
    // window, the steps start at that host, so its parent gets the message.
    SendMessage(GetParent(GetParent(sender)), message, toParam(sender), index);
}

}  // namespace graph
