// How a list view is drawn.
#include <algorithm>
#include <array>

#include "dentry/list/list_window.h"
#include "dentry/services.h"
#include "kit/utils/dates.h"
#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"
#include "platform/window/window.h"

using namespace platform;

namespace dentry {
namespace {

constexpr int kSortMarkRadius = 4;

// Headings and cells share this, so a heading stands over the same edge as its values. Integer and
// Long columns are left-aligned like texts.
Align alignmentOf(const ListColumn& column) {
    return column.kind() == ListKind::Amount ? Align::Right : Align::Left;
}

// Dates read DD/MM/YY, however their row spells them.
std::string shownText(ListKind kind, std::string_view cell) {
    // A cell that is not a valid date falls through and is shown trimmed, as it was given.
    if (kind == ListKind::Date && utils::ISDATEVALID(cell))
        return utils::DATENUMBERTOFULLSTRING(utils::DATESTRINGTONUMBER(cell));
    // A text keeps its leading blanks, so indentation made with spaces survives; the other kinds
    // lose blanks on both sides.
    return std::string(kind == ListKind::Text ? trimmedRight(cell) : trimmed(cell));
}

// A small arrowhead beside the heading, on the side away from which it is aligned.
void drawSortMark(HDC dc, const RECT& cell, int headingWidth, Align align, bool descending, COLORREF colour) {
    // Measured from the edge the heading is aligned to. The limit keeps the mark inside a narrow
    // column: in a cell 60 wide the centre is at most 56 from that edge, so the mark ends at 60.
    const int offset = std::min(kCellInset + headingWidth + 2 * kSortMarkRadius, cell.width() - kSortMarkRadius);
    const int x = align == Align::Right ? cell.right - offset : cell.left + offset;
    const int y = (cell.top + cell.bottom) / 2;
    // y grows downwards and the tip is at y + rise. Descending gives 2, a tip below the base;
    // ascending gives -2, a tip above it.
    const int rise = (descending ? 1 : -1) * kSortMarkRadius / 2;

    // Locals are destroyed in reverse order, so the brush outlives its selection into the device
    // context.
    const Owned brush(CreateSolidBrush(colour));
    const Selected fill(dc, brush);
    // Without a pen Polygon only fills, and the mark gets no outline in another colour.
    const Selected outline(dc, GetStockObject(NULL_PEN));
    Polygon(dc,
            std::array<POINT, 3>{{{x - kSortMarkRadius, y - rise}, {x + kSortMarkRadius, y - rise}, {x, y + rise}}});
}

}  // namespace

// The scroll bar is settled before any drawing, since paintRow looks at whether it is visible to
// decide how far a row reaches. changed() relies on this and does not touch the bar itself.
void ListWindow::paint() {
    // The furthest top row that still fills the window: 30 rows with 12 visible give 18. It is 0
    // when all rows fit, which is also the test for hiding the bar.
    const int lastTop = std::max(0, rows_.count() - visibleRows());
    SetScrollRange(scrollBar_, SB_CTL, 0, lastTop);
    SetScrollPage(scrollBar_, SB_CTL, visibleRows());
    SetScrollPos(scrollBar_, SB_CTL, top_);
    // SW_SHOWNA shows the bar without activating it, so painting does not disturb the focus.
    if (hasStyle(kListHideScrollBar)) ShowWindow(scrollBar_, lastTop > 0 ? SW_SHOWNA : SW_HIDE);
    if (hasStyle(kListScrollSideways)) SetScrollPos(window_, SB_HORZ, sideways_);

    const TablePaint painting(window_);
    const HDC dc = painting.dc();
    const TableAreas& areas = painting.areas();
    const TableColours& colours = painting.colours();
    // Drawn before the clip below, which shuts out the border.
    if (GetFocus() == window_) FrameRect(dc, areas.frame, blend(colours.border, colours.accent, 70));

    // Cells scrolled sideways and a last row that only partly fits would otherwise be drawn over
    // the border.
    IntersectClipRect(dc, areas.frame.inflated(-kTableBorder, -kTableBorder));
    paintHeadings(dc, colours);
    // Goes one row beyond the whole rows that fit, to fill the strip left at the bottom with part
    // of a row.
    for (int row = top_; row <= top_ + visibleRows() && rows_.has(row); ++row) paintRow(dc, row, colours);
}

void ListWindow::paintHeadings(HDC dc, const TableColours& colours) const {
    // With no column marked, the first one carries the sort mark.
    const bool anyMarked = std::ranges::any_of(columns_, &ListColumn::sorted);
    for (int index = 0; index < std::ssize(columns_); ++index) {
        const ListColumn& column = columns_[index];
        RECT cell = cellRect(-1, index);
        if (cell.empty()) continue;
        // Leaves the lowest pixel line of the heading strip out of the text's cell.
        --cell.bottom;

        headingFont_.draw(dc, cell, column.heading, alignmentOf(column), colours.headingText);
        if (showsSortMark() && (anyMarked ? column.sorted() : index == 0)) {
            drawSortMark(dc, cell, headingFont_.width(column.heading), alignmentOf(column),
                         rows_.order() == ListRows::Order::Descending, colours.accent);
        }
    }
}

void ListWindow::paintRow(HDC dc, int row, const TableColours& colours) const {
    const TableAreas areas = tableAreas(window_);
    const int top = areas.rows.top + (row - top_) * kListRow;
    // With the scroll bar hidden, the row's band runs on across the space it would take.
    const int right = IsWindowVisible(scrollBar_) ? areas.rows.right : areas.scrollBar.right;
    // One pixel short of the row's height; the rule between rows goes into that last line.
    const RECT band{areas.rows.left, top, right, top + kListRow - 1};

    std::string text;
    // Item 0 is a blank row: the callback is not asked about it. Like a row that cannot be read,
    // it is not drawn as selected even if it is.
    const RowKind kind = rows_.item(row) != 0 ? fetch(rows_.item(row), row, text) : RowKind::None;
    const bool selected = rows_.isSelected(row) && kind != RowKind::None;
    const COLORREF ink = selected ? colours.accentText : colours.text;
    if (selected) FillRect(dc, band, colours.accent);
    FillRect(dc, {band.left, band.bottom, band.right, band.bottom + 1}, blend(colours.rule, colours.paper, 35));

    // Where only one row can be selected, the selection shows where the caret is.
    if (row == caret_ && GetFocus() == window_ && !(selected && single())) {
        if (!selected) FillRect(dc, band, blend(colours.paper, colours.accent, 9));
        // On a selected row the frame is drawn one pixel inside the band, so that a rim of the
        // accent colour shows around it.
        FrameRect(dc, selected ? band.inflated(-1, -1) : band, blend(colours.paper, colours.accent, 45));
    }

    // A heading row shows just its first cell, centred across the full band without regard to the
    // columns.
    if (kind == RowKind::Heading) drawCellText(dc, band, trimmed(cellOfRow(text, 0).text), Align::Centre, ink);
    if (kind != RowKind::Cells) return;
    for (int index = 0; index < std::ssize(columns_); ++index) {
        const RECT place = cellRect(row, index);
        if (place.empty()) continue;
        const RowCell cell = cellOfRow(text, index);
        // A cell's own colour gives way on a selected row, where the text must stand out against
        // the accent.
        const bool coloured = colours.coloured && !selected && !cell.colour.empty();
        drawCellText(dc, place, shownText(columns_[index].kind(), cell.text), alignmentOf(columns_[index]),
                     coloured ? GETRGBCOLOR(cell.colour) : ink);
    }
}

}  // namespace dentry
