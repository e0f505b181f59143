/*
 * Holds a list view's state and turns window messages into changes to it. bind() supplies the
 * columns and the callback, layOut() turns the columns into pixel edges, and cellRect() derives
 * from those the places used in painting. Row texts are not kept here but fetched from the dialog
 * through the callback. Changes to the rows, top_ or caret_ end in changed(), which brings both
 * numbers back into range and asks for a repaint. Messages enter through LISTVIEWWNDPROC, which
 * creates the object on WM_CREATE, and handle() then offers them to the input, query and change
 * handlers in turn.
 */
#include "dentry/list/list_window.h"

#include <algorithm>

#include "dentry/core/state.h"
#include "dentry/widgets/procedures.h"
#include "platform/controls/list_box.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"

using namespace platform;

namespace dentry {
namespace {

constexpr int kFooterGap = 5;

}  // namespace

ListWindow::ListWindow(HWND window)
    : window_(window), scrollBar_(prepareTableWindow(window)), rows_([this](ListItem item, int row) {
          // rows_ reads texts through this function, which captures this, so the object must stay
          // at its address; it is created in place by make_shared and not moved. An unreadable row
          // gives nullopt instead of an empty text.
          std::string text;
          return fetch(item, row, text) != RowKind::None ? std::optional(std::move(text)) : std::nullopt;
      }) {
    // Sideways scrolling uses the window's own bar, whereas the vertical one is a separate
    // control.
    if (hasStyle(kListScrollSideways)) SetWindowStyle(window, GetWindowStyle(window) | WS_HSCROLL);
}

std::shared_ptr<ListWindow> ListWindow::of(HWND window) {
    return GetWindowData<ListWindow>(window);
}

// The columns and the callback must be in place before the rest: the comparison, the order and the
// layout all read them. layOut() also asks for the repaint.
void ListWindow::bind(ListColumns columns, ListItemCallback callback) {
    columns_ = std::move(columns);
    callback_ = callback;
    rows_.compareBy(columns_);
    chooseOrder();
    layOut();
}

HWND ListWindow::dialog() const {
    return GetParent(window_);
}

bool ListWindow::hasStyle(DWORD bits) const {
    // All the given bits must be set, not just one. Asked for kListSorted | kListUserSort, a list
    // with kListSorted alone answers false.
    return (GetWindowStyle(window_) & bits) == bits;
}

void ListWindow::notify(int code, int value) const {
    // The control's id goes in wParam, the value in the low word of lParam and the code in the
    // high word. SendMessage waits for the dialog, whose handler may change this list before it
    // returns.
    SendMessage(dialog(), WM_COMMAND, GetDlgCtrlID(window_), MAKELPARAM(value, code));
}

void ListWindow::notify(int code) const {
    notify(code, toParam(window_));
}

std::optional<int> ListWindow::indexOf(int columnId) const {
    const auto found = std::ranges::find(columns_, columnId, &ListColumn::id);
    if (found == columns_.end()) return {};
    return static_cast<int>(found - columns_.begin());
}

void ListWindow::setHeading(int columnId, std::string_view heading) {
    for (ListColumn& column : columns_) {
        if (column.id == columnId) column.heading = heading;
    }
    // A column's width can depend on its heading, so the edges are worked out again.
    layOut();
}

// --- The rows and their order ---

RowKind ListWindow::call(ListOperation operation) const {
    std::string unused;
    return callback_ ? callback_(dialog(), 0, unused, operation, 0) : RowKind::None;
}

RowKind ListWindow::fetch(ListItem item, int row, std::string& text) const {
    // Without a callback, or when the dialog has no slot, the row counts as unreadable and the
    // dialog is not called.
    if (!callback_ || !slotOf(dialog())) return RowKind::None;
    return callback_(dialog(), item, text, ListOperation::Fetch, row);
}

void ListWindow::chooseOrder() {
    using Order = ListRows::Order;
    // Tested first, so item order wins even when kListSorted is also set.
    if (hasStyle(kListNoInitialSort)) {
        rows_.setOrder(Order::ByItem);
    } else if (hasStyle(kListSorted)) {
        // A reversal flips whatever direction the style gives: kListDescending with reversed_ set
        // comes out ascending, and without it descending.
        rows_.setOrder(hasStyle(kListDescending) != reversed_ ? Order::Descending : Order::Ascending);
    } else {
        rows_.setOrder(Order::AsAdded);
    }
}

void ListWindow::endItemOrder() {
    // The bit must go before chooseOrder, which reads the style and would otherwise pick item
    // order again.
    SetWindowStyle(window_, GetWindowStyle(window_) & ~kListNoInitialSort);
    chooseOrder();
}

bool ListWindow::showsSortMark() const {
    return hasStyle(kListSorted | kListUserSort) && !hasStyle(kListNoInitialSort);
}

void ListWindow::fill(std::span<const ListItem> items) {
    rows_.assign(items);
    top_ = caret_ = 0;
    changed();
}

// Marks the given column and unmarks the others; an id that matches none leaves no column marked.
// While kListNoInitialSort is set, chooseOrder still picks item order, so endItemOrder has to be
// called first for a sort by column.
void ListWindow::sortBy(int columnId, bool reversed) {
    const WaitCursor wait;
    for (ListColumn& column : columns_) {
        column.type = column.id == columnId ? column.type | ListColumn::kSorted : column.type & ~ListColumn::kSorted;
    }
    // Must be set before chooseOrder, which works out the direction from it.
    reversed_ = reversed;
    rows_.compareBy(columns_);
    chooseOrder();

    // The dialog's callback is told before and after the sort, so that it can prepare for a run of
    // fetches and finish afterwards.
    call(ListOperation::Open);
    rows_.sort();
    call(ListOperation::Close);
    top_ = caret_ = 0;
    changed();
}

// --- Geometry ---

void ListWindow::layOut() {
    const TableAreas areas = tableAreas(window_);
    MoveWindow(scrollBar_, areas.scrollBar);

    const bool scrolls = hasStyle(kListScrollSideways);
    std::vector<ColumnNeeds> needs;
    for (const ListColumn& column : columns_) {
        // In a list that scrolls sideways no column is elastic; columns that do not fit run past
        // the right edge and are reached by scrolling.
        needs.push_back({.width = column.width,
                         .maxWidth = column.maxWidth,
                         .headingPixels = headingFont_.width(column.heading),
                         .optional = column.optional(),
                         .elastic = column.kind() == ListKind::Text && !scrolls});
    }
    // Running sums of the widths: a left of 1 with widths 50, 0 and 80 gives 1, 51, 51, 131. A
    // width of 0 makes two equal edges, and the empty cell that results is skipped in painting.
    edges_ = {areas.rows.left};
    for (const int width : fitColumns(needs, areas.rows.width(), {kTableCharacter, 2 * kCellInset})) {
        edges_.push_back(edges_.back() + width);
    }

    if (scrolls) {
        const int overflow = std::max(0, edges_.back() - areas.rows.right);
        // When the window grows or the columns shrink, the old offset may exceed what is left to
        // scroll, so it is pulled back.
        sideways_ = std::min(sideways_, overflow);
        SetScrollPage(window_, SB_HORZ, areas.rows.width());
        SetScrollRange(window_, SB_HORZ, 0, overflow);
    }
    changed();
}

int ListWindow::visibleRows() const {
    // Counts whole rows: room for 7 and a half gives 7. The minimum of 1 keeps the bounds in
    // setCaret in order even when the window is too low for a row.
    return std::max(1, tableAreas(window_).rows.height() / kListRow);
}

// The index must be a valid position in columns_, and edges_ must have been rebuilt since the
// columns last changed. Neither is checked.
RECT ListWindow::cellRect(int row, int index) const {
    const int rowsTop = kTableBorder + kTableHeading;
    const int top = row < 0 ? kTableBorder : rowsTop + (row - top_) * kListRow;
    return {edges_[index] - sideways_, top, edges_[index + 1] - sideways_, row < 0 ? rowsTop : top + kListRow};
}

std::optional<int> ListWindow::rowAt(POINT point) const {
    const RECT area = tableAreas(window_).rows;
    const int row = top_ + (point.y - area.top) / kListRow;
    // The division rounds towards zero, so a point just above the rows would come out as top_; the
    // test on y rules that out. Only the height of the point matters, not its horizontal position.
    return point.y >= area.top && rows_.has(row) ? std::optional(row) : std::nullopt;
}

// The list's place in its parent is added to each cell, because footers are the dialog's controls.
// A footer takes its column's width less a pixel on either side, and keeps its own height. Layout
// does not call this, so it must be called again after the columns move.
void ListWindow::placeFooters() const {
    const RECT list = rectInParent(window_);
    for (int index = 0; index < std::ssize(columns_); ++index) {
        const HWND footer = columns_[index].footer != 0 ? GetDlgItem(dialog(), columns_[index].footer) : HWND{};
        const RECT cell = cellRect(-1, index);
        if (!footer || cell.empty()) continue;
        MoveWindow(footer, list.left + cell.left + 1, list.bottom + kFooterGap, cell.width() - 2,
                   rectInParent(footer).height());
    }
}

void ListWindow::scrollTo(int top) {
    top_ = top;
    changed();
}

// Cheap enough for every row that is added: the scroll bar is brought up to date when the list is painted.
void ListWindow::changed() {
    // With 30 rows and 12 visible, a top of 25 becomes 18. In an empty list both numbers become 0,
    // so caret_ may name a row that does not exist; check with rows_.has before using its item.
    top_ = std::clamp(top_, 0, std::max(0, rows_.count() - visibleRows()));
    caret_ = std::clamp(caret_, 0, std::max(0, rows_.count() - 1));
    InvalidateRect(window_, false);
}

LRESULT ListWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        // Claims the background as erased, which avoids a flash of blank before each paint.
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: layOut(); return 0;
        case WM_ENABLE: changed(); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The caret's frame is drawn only with the focus, so it has to appear or vanish now.
            changed();
            notify(message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
    }
    if (const auto answer = answerInput(message, wParam, lParam)) return *answer;
    if (const auto answer = answerQuery(message, LOWORD(wParam), lParam)) return *answer;
    // Comes after the queries so that they cost no repaint. changed() then mends top_ and caret_
    // after rows were added or removed.
    if (const auto answer = answerChange(message, LOWORD(wParam), lParam)) {
        changed();
        return *answer;
    }
    return DefWindowProc(window_, message, wParam, lParam);
}

LRESULT LISTVIEWWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) SetWindowData(window, std::make_shared<ListWindow>(window));
    // Messages that arrive before WM_CREATE find no list and get the default handling. Holding the
    // pointer here keeps the object alive until handle() returns, even if the dialog destroys the
    // window meanwhile.
    const auto list = ListWindow::of(window);
    return list ? list->handle(message, wParam, lParam) : DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dentry
