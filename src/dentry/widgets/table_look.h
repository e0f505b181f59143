// The look that the grid and the list view share: colours, headings, and how a cell's text is set.
#pragma once

#include <string_view>

#include "dentry/widgets/column_fit.h"
#include "dentry/widgets/table_metrics.h"
#include "platform/draw/objects.h"

namespace dentry {

using namespace platform;

// `percent` of the way from one colour to another.
COLORREF blend(COLORREF from, COLORREF to, int percent);

struct TableColours {
    COLORREF text, paper;
    COLORREF rule, border;
    COLORREF heading, headingText;
    COLORREF accent, accentText;
    bool coloured = false;  // the colour scheme is on, so cells may have colours of their own
};

TableColours tableColours(HWND control);

enum class Align { Left, Right, Centre };

// Sets a text inside a cell's padding. A text that is too long ends in an ellipsis.
void drawCellText(HDC dc, const RECT& cell, std::string_view text, Align align, COLORREF colour);

// The parts of a control that has a border, a band of headings, and a scroll bar beside its rows.
struct TableAreas {
    RECT frame, headings, rows, scrollBar;
};

TableAreas tableAreas(HWND control);

// Fills the paper and the band of headings, and draws the border.
void drawTableFrame(HDC dc, const TableAreas& areas, const TableColours& colours);

class HeadingFont {
public:
    HeadingFont();
    int width(std::string_view heading) const;
    void draw(HDC dc, const RECT& cell, std::string_view heading, Align align, COLORREF colour) const;

private:
    Owned<HFONT> font_;
};

// Makes the control's scroll bar, and takes away a stock border: the control draws its own.
HWND prepareTableWindow(HWND control);

}  // namespace dentry
