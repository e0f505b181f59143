// The look that the grid and the list view share: colours, headings, and how a cell's text is set.
#pragma once

#include <string_view>

#include "dentry/widgets/column_fit.h"
#include "dentry/widgets/table_metrics.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/window/paint.h"

namespace dentry {

// `percent` of the way from one colour to another.
platform::COLORREF blend(platform::COLORREF from, platform::COLORREF to, int percent);

struct TableColours {
    platform::COLORREF text, paper;
    platform::COLORREF rule, border;
    platform::COLORREF heading, headingText;
    platform::COLORREF accent, accentText;
    bool coloured = false;  // the colour scheme is on, so cells may have colours of their own
};

TableColours tableColours(platform::HWND control);

enum class Align { Left, Right, Centre };

// Sets a text inside a cell's padding. A text that is too long ends in an ellipsis.
void drawCellText(platform::HDC dc, const platform::RECT& cell, std::string_view text, Align align,
                  platform::COLORREF colour);

// The parts of a control that has a border, a band of headings, and a scroll bar beside its rows.
struct TableAreas {
    platform::RECT frame, headings, rows, scrollBar;
};

TableAreas tableAreas(platform::HWND control);

// Fills the paper and the band of headings, and draws the border.
void drawTableFrame(platform::HDC dc, const TableAreas& areas, const TableColours& colours);

// How the grid and the list begin to paint: in the paint scope, with the field font in a state of the device context
// that is put back at the end, the frame drawn, and the areas and colours by which the rest is painted.
class TablePaint {
public:
    explicit TablePaint(platform::HWND control);

    platform::HDC dc() const { return scope_.dc(); }
    const TableAreas& areas() const { return areas_; }
    const TableColours& colours() const { return colours_; }

private:
    platform::PaintScope scope_;
    platform::SavedDC saved_;
    TableAreas areas_;
    TableColours colours_;
};

class HeadingFont {
public:
    HeadingFont();
    int width(std::string_view heading) const;
    void draw(platform::HDC dc, const platform::RECT& cell, std::string_view heading, Align align,
              platform::COLORREF colour) const;

private:
    platform::Owned<platform::HFONT> font_;
};

// Makes the control's scroll bar, and takes away a stock border: the control draws its own.
platform::HWND prepareTableWindow(platform::HWND control);

}  // namespace dentry
