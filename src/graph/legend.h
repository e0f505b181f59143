// The legend of a view: a row for each series or slice, which also gives that its colour.
#pragma once

#include "graph/graph_object.h"
#include "graph/texts.h"

namespace graph {

class CLegend {
public:
    CLegend(const LegendDescription& description, HFONT font);

    [[nodiscard]] bool create(HWND view, HINSTANCE instance);

    HWND window() const { return window_; }
    HWND view() const { return view_; }
    LegendPosition position() const { return position_; }
    bool liesInView() const { return !host_; }
    bool castsShadow() const { return liesInView() && !(flags_ & kLegendNoShadow); }
    Fill fillOf(int index) const;

    SIZE size(Medium medium) const;
    void Relayout();
    void draw(HDC dc, const RECT& area, Medium medium) const;

    LRESULT command(UINT message, WPARAM wParam, LPARAM lParam);
    void Scroll(WPARAM request, int thumb);
    bool HitTest(POINT point) const;
    void OnDoubleClick(POINT point) const;

private:
    struct Row {
        std::string text;
        Fill fill;
    };

    void setRows(const char* texts);
    void fitScrollBar();
    bool scrolls() const { return visibleRows_ > 0 && visibleRows_ < itemCount_; }
    int rowHeight(HDC dc) const;

    HWND window_;
    HWND view_;
    HWND host_;
    HWND scrollBar_;
    TextStyle text_;
    LegendPosition position_;
    DWORD flags_;
    COLORREF background_ = kLightGrey;
    int itemCount_;
    int visibleRows_;
    int firstRow_ = 0;
    std::vector<Row> rows_;
};

}  // namespace graph
