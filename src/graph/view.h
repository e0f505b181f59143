// A view: the window that holds graphs and, usually, their legend. Its window owns it.
#pragma once

#include "graph/legend.h"
#include "platform/draw/objects.h"

namespace graph {

// The font of every text that has been given no other. It lives as long as any view does.
using SharedFont = std::shared_ptr<platform::Owned<platform::HFONT>>;

class CGraphView {
public:
    CGraphView(platform::HWND window, SharedFont font) : window_(window), font_(std::move(font)) {}

    Result createLegend(const LegendDescription& description, platform::HINSTANCE instance);
    Result CreateGraph(GraphParams& params, platform::HINSTANCE instance);

    platform::HWND legendWindow() const { return legend_ ? legend_->window() : platform::HWND{}; }
    Fills fills() const;

    void layOut() const;
    void EraseBackground(platform::HDC dc) const;
    void OnViewCommand(platform::UINT message, platform::LPARAM lParam);

private:
    // In the order in which they were made.
    std::vector<std::shared_ptr<CGraph>> graphs() const;
    void CopyToClipboard(CGraph& graph) const;

    platform::HWND window_;
    SharedFont font_;
    platform::COLORREF background_ = platform::kLightGrey;
    std::shared_ptr<CLegend> legend_;
};

}  // namespace graph
