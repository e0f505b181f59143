// The legend of a view: a row for each series or slice, which also gives that its colour.
#pragma once

#include "graph/graph_object.h"
#include "graph/texts.h"

namespace graph {

// Made in two steps: the constructor only stores the description and its rows, and create then
// makes the window and any scroll bar. Relayout has to follow before the window has its real size
// and place.
class CLegend {
public:
    CLegend(const LegendDescription& description, platform::HFONT font);

    [[nodiscard]] bool create(platform::HWND view, platform::HINSTANCE instance);

    platform::HWND window() const { return window_; }
    platform::HWND view() const { return view_; }
    LegendPosition position() const { return position_; }
    bool liesInView() const { return !host_; }
    bool castsShadow() const { return liesInView() && !(flags_ & kLegendNoShadow); }
    Fill fillOf(int index) const;

    platform::SIZE size(Medium medium) const;
    void Relayout();
    void draw(platform::HDC dc, const platform::RECT& area, Medium medium) const;

    platform::LRESULT command(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam);
    void Scroll(platform::WPARAM request, int thumb);
    bool HitTest(platform::POINT point) const;
    void OnDoubleClick(platform::POINT point) const;

private:
    struct Row {
        std::string text;
        Fill fill;
    };

    void setRows(const char* texts);
    void fitScrollBar();
    // A count of 0 visible rows means no limit. With 5 visible rows, 5 items stand still and 6
    // scroll.
    bool scrolls() const { return visibleRows_ > 0 && visibleRows_ < itemCount_; }
    int rowHeight(platform::HDC dc) const;

    platform::HWND window_;
    platform::HWND view_;
    platform::HWND host_;
    // Exists only while the rows scroll; fitScrollBar makes and destroys it.
    platform::HWND scrollBar_;
    TextStyle text_;
    LegendPosition position_;
    platform::DWORD flags_;
    platform::COLORREF background_ = platform::kLightGrey;
    // Can differ from the size of rows_ between a new count and the texts that follow. The size of
    // the legend goes by this count, the drawing by rows_.
    int itemCount_;
    int visibleRows_;
    // The topmost row on the screen, 0 when nothing scrolls.
    int firstRow_ = 0;
    std::vector<Row> rows_;
};

}  // namespace graph
