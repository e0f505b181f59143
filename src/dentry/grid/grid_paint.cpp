// How a line-entry grid is drawn.
#include "dentry/grid/grid_window.h"
#include "dentry/services.h"
#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {
namespace {

Align alignmentOf(const GridColumn& column) {
    return isAmountKind(column.kind()) ? Align::Right : Align::Left;
}

void drawRightRule(HDC dc, const RECT& cell, COLORREF colour) {
    FillRect(dc, {cell.right - 1, cell.top, cell.right, cell.bottom}, colour);
}

}  // namespace

void GridWindow::paint() {
    const TablePaint painting(window_);
    const HDC dc = painting.dc();
    const TableAreas& areas = painting.areas();
    const TableColours& colours = painting.colours();
    if (!data.bound()) {
        drawCellText(dc, areas.headings, "*** FEF cell struct not initialised ***", Align::Centre, colours.text);
        return;
    }
    paintHeadings(dc, areas, colours);

    // The part of a row that is left over at the bottom is ruled, but shows no line.
    IntersectClipRect(dc, areas.rows);
    for (int row = 0; row <= visibleRows(); ++row) paintRow(dc, data.cursor.top + row, colours);

    if (entry.editing()) {
        RECT cursor = cellRect(data.cursor.line, data.cursor.column);
        --cursor.bottom;
        FillRect(dc, cursor, colours.accent);
        FillRect(dc, cursor.inflated(-2, -2), colours.paper);
    }
}

void GridWindow::paintHeadings(HDC dc, const TableAreas& areas, const TableColours& colours) const {
    for (int index = 0; index < data.shownColumns(); ++index) {
        const GridColumn& column = data.columns()[index];
        const RECT cell{edges_[index], areas.headings.top, edges_[index + 1], areas.headings.bottom - 1};
        if (index + 1 < data.shownColumns()) drawRightRule(dc, cell, colours.rule);
        const bool current = entry.editing() && index == data.cursor.column;
        headingFont_.draw(dc, cell, column.heading, alignmentOf(column),
                          current ? colours.accent : colours.headingText);
    }
}

void GridWindow::paintRow(HDC dc, int line, const TableColours& colours) const {
    const bool whole = line < data.cursor.top + visibleRows();
    const bool current = line == data.cursor.line && entry.editing();
    const COLORREF paper = current ? blend(colours.paper, colours.accent, 9) : colours.paper;

    for (int index = 0; index < data.shownColumns(); ++index) {
        const GridColumn& column = data.columns()[index];
        const RECT cell = cellRect(line, index);
        FillRect(dc, cell, column.displayOnly() ? blend(paper, colours.rule, 28) : paper);
        FillRect(dc, {cell.left, cell.bottom - 1, cell.right, cell.bottom}, colours.rule);
        drawRightRule(dc, cell, colours.rule);
        if (whole) drawCellText(dc, cell, trimmed(data.cell(line, index)), alignmentOf(column), colours.text);
    }
}

}  // namespace dentry
