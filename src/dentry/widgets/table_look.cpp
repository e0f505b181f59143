/*
 * Works out the colours, areas and heading font of a table-like control and paints its empty
 * frame, ready for rows and headings to be drawn on it. A TablePaint made while handling a paint
 * message ties this together: it selects the field font, computes areas and colours, and draws the
 * frame. The control then draws its cells through drawCellText and HeadingFont, using the areas
 * and colours that TablePaint holds.
 */
#include "dentry/widgets/table_look.h"

#include "dentry/services.h"
#include "dentry/widgets/colours.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/fonts.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"
#include "platform/window/window.h"

using namespace platform;

namespace dentry {

// Mixes each channel in whole numbers and drops the fraction: 30 percent from 255 to 160 gives
// (255 * 70 + 160 * 30) / 100 = 226. `percent` must lie from 0, which gives `from`, to 100, which
// gives `to`; beyond that a channel can leave its range.
COLORREF blend(COLORREF from, COLORREF to, int percent) {
    const auto mix = [&](int (*part)(COLORREF)) { return (part(from) * (100 - percent) + part(to) * percent) / 100; };
    return RGB(mix(GetRValue), mix(GetGValue), mix(GetBValue));
}

// A disabled control greys only its cell text: headingText is mixed from the undimmed `text`. Rule
// and heading colours are mixed from the paper, so they follow the scheme.
TableColours tableColours(HWND control) {
    const bool scheme = KESTCOLORSON(control);
    const COLORREF text = scheme ? GETGLOBALCOLOR(kColourText, control) : GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF paper = scheme ? GETGLOBALCOLOR(kColourPaper, control) : GetSysColor(COLOR_WINDOW);
    return {
        .text = IsWindowEnabled(control) ? text : GetSysColor(COLOR_GRAYTEXT),
        .paper = paper,
        .rule = blend(paper, GetSysColor(COLOR_BTNSHADOW), 30),
        .border = GetSysColor(COLOR_BTNSHADOW),
        .heading = scheme ? blend(paper, GETGLOBALCOLOR(kColourFace, control), 16) : GetSysColor(COLOR_BTNFACE),
        .headingText = blend(text, paper, 28),
        .accent = GetSysColor(COLOR_HIGHLIGHT),
        .accentText = GetSysColor(COLOR_HIGHLIGHTTEXT),
        .coloured = scheme,
    };
}

// Leaves the text colour and transparent mode set in `dc`; under a TablePaint its saved state
// undoes that. DT_NOPREFIX keeps an ampersand visible instead of underlining the next letter.
void drawCellText(HDC dc, const RECT& cell, std::string_view text, Align align, COLORREF colour) {
    if (text.empty()) return;
    const UINT side = align == Align::Right ? DT_RIGHT : align == Align::Centre ? DT_CENTER : DT_LEFT;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawText(dc, text, cell.inflated(-kCellInset, 0),
             side | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// A client area of 200 by 100 gives headings from (1, 1) to (199, 27), rows from (1, 27) to (185,
// 99) and a scroll bar from (185, 27) to (199, 99). The headings run on above the scroll bar.
TableAreas tableAreas(HWND control) {
    const RECT frame = GetClientRect(control);
    const RECT inside = frame.inflated(-kTableBorder, -kTableBorder);
    const int top = inside.top + kTableHeading;
    const int right = inside.right - kTableScrollBar;
    return {
        .frame = frame,
        .headings = {inside.left, inside.top, inside.right, top},
        .rows = {inside.left, top, right, inside.bottom},
        .scrollBar = {right, top, inside.right, inside.bottom},
    };
}

// The order matters: the paper covers the whole frame, so the band, its bottom line and the border
// must follow it.
void drawTableFrame(HDC dc, const TableAreas& areas, const TableColours& colours) {
    const RECT& band = areas.headings;
    FillRect(dc, areas.frame, colours.paper);
    FillRect(dc, band, colours.heading);
    FillRect(dc, {band.left, band.bottom - 1, band.right, band.bottom}, blend(colours.rule, colours.border, 60));
    FrameRect(dc, areas.frame, colours.border);
}

// scope_ must be declared before saved_, which takes its device context from it. Destruction runs
// the other way, so the state is restored while the context is still valid.
TablePaint::TablePaint(HWND control) : scope_(control), saved_(scope_.dc()) {
    SelectObject(dc(), HFIELDFONT);
    areas_ = tableAreas(control);
    colours_ = tableColours(control);
    drawTableFrame(dc(), areas_, colours_);
}

HeadingFont::HeadingFont() {
    LOGFONT description = GetObject(HFIELDFONT);
    description.lfWeight = FW_BOLD;
    font_.reset(CreateFontIndirect(description));
}

// Measures without a window, so columns can be sized outside painting. The result leaves out
// kCellInset, which draw takes off at both sides; the caller has to add it.
int HeadingFont::width(std::string_view heading) const {
    const ClientDC dc;
    const Selected font(dc, font_);
    return GetTextExtent(dc, heading).cx + 1;
}

void HeadingFont::draw(HDC dc, const RECT& cell, std::string_view heading, Align align, COLORREF colour) const {
    const Selected font(dc, font_);
    drawCellText(dc, cell, heading, align, colour);
}

// The scroll bar is created without a place or size; the caller moves it to TableAreas::scrollBar.
// As a child window it is destroyed with the control.
HWND prepareTableWindow(HWND control) {
    SetWindowStyle(control, GetWindowStyle(control) & ~(WS_BORDER | WS_VSCROLL));
    return CreateWindow({.lpszClass = "ScrollBar", .style = WS_CHILD | WS_VISIBLE | SBS_VERT, .hwndParent = control});
}

}  // namespace dentry
