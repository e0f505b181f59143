// A view: the window that holds graphs and, usually, their legend. Its window owns it.
#pragma once

#include "graph/legend.h"
#include "platform/draw/objects.h"

namespace graph {

// The font of every text that has been given no other. It lives as long as any view does.
using SharedFont = std::shared_ptr<Owned<HFONT>>;

class CGraphView {
public:
    CGraphView(HWND window, SharedFont font) : window_(window), font_(std::move(font)) {}

    Result createLegend(const LegendDescription& description, HINSTANCE instance);
    Result CreateGraph(GraphParams& params, HINSTANCE instance);

    HWND legendWindow() const { return legend_ ? legend_->window() : HWND{}; }
    Fills fills() const;

    void layOut() const;
    void EraseBackground(HDC dc) const;
    void OnViewCommand(UINT message, LPARAM lParam);

private:
    // In the order in which they were made.
    std::vector<std::shared_ptr<CGraph>> graphs() const;
    void CopyToClipboard(CGraph& graph) const;

    HWND window_;
    SharedFont font_;
    COLORREF background_ = kLightGrey;
    std::shared_ptr<CLegend> legend_;
};

}  // namespace graph
