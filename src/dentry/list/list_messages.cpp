// How a list view answers the list box messages.
#include <algorithm>

#include "dentry/list/list_window.h"
#include "platform/controls/list_box.h"

using namespace platform;

namespace dentry {

// The caret, and what is in view, stay with their rows; but a list that is being filled stays at its start.
int ListWindow::added(int row) {
    // The new row is already in, so the row that had the caret is now at caret_ + 1 if the
    // insertion was at or before it. A caret at 0 counts as in use only if that row is selected.
    // Without this test, a list filled in sorted order would push its caret down with each row
    // that lands at the front.
    const bool caretInUse = caret_ > 0 || rows_.isSelected(caret_ + 1);
    if (row <= caret_ && caretInUse) ++caret_;
    // A row put in exactly at top_ does not shift the view, so it shows as the new first line.
    // With top_ at 5, inserting at 3 makes it 6, while inserting at 5 leaves it at 5.
    if (row < top_) ++top_;
    return row;
}

// Answers with the number of rows left, or LB_ERR for a row that does not exist. If the caret's
// own row goes, caret_ keeps its number and so falls to the row that followed; after the last row
// goes, changed() pulls it back.
int ListWindow::erase(int row) {
    if (!rows_.has(row)) return LB_ERR;
    rows_.erase(row);
    if (row < caret_) --caret_;
    if (row < top_) --top_;
    return rows_.count();
}

// In a single selection, only the caret's row is ever selected.
void ListWindow::setCaret(int row) {
    // The old row has to be deselected while caret_ still names it. The new row is not selected
    // here, so moving the caret by itself leaves a single selection empty; setCurrent adds the
    // selection.
    if (single() && row != caret_) rows_.select(caret_, false);
    caret_ = row;
    // Scrolls by the least that brings the row into view. With 10 visible rows and top_ at 3, row
    // 25 gives a top of 16, while row 12 gives 3 and nothing moves. visibleRows() is at least 1,
    // which keeps the lower bound from passing the upper one, as std::clamp requires.
    scrollTo(std::clamp(top_, row - visibleRows() + 1, row));
}

int ListWindow::setCurrent(int row) {
    if (!rows_.has(row)) {
        // A negative row clears a single selection but still answers LB_ERR, and the caret stays
        // where it was. A row past the end changes nothing.
        if (single() && row < 0) rows_.select(caret_, false);
        return LB_ERR;
    }
    setCaret(row);
    if (single()) rows_.select(row, true);
    return row;
}

// In a single selection a range of one row becomes the current row, and a request to select a
// longer range is ignored. Otherwise the range is cut to the rows that exist, and the caret does
// not move.
void ListWindow::selectRange(int first, int last, bool selected) {
    if (single() && selected) {
        if (first == last) setCurrent(first);
        return;
    }
    for (int row = std::max(0, first); row <= std::min(last, rows_.count() - 1); ++row) rows_.select(row, selected);
}

// An engaged answer, LB_ERR included, makes handle() call changed() afterwards. The cases here may
// therefore leave top_ or caret_ out of range for a moment.
std::optional<LRESULT> ListWindow::answerChange(UINT message, int wParam, LPARAM lParam) {
    const auto item = static_cast<ListItem>(lParam);
    switch (message) {
        case kListAddItem: return added(rows_.add(item));
        case LB_ADDSTRING:
            // In item order this message appends, by falling through with a row of -1;
            // kListAddItem leaves the place to rows_.add in that order too.
            if (rows_.order() != ListRows::Order::ByItem) return added(rows_.add(item));
            wParam = -1;
            [[fallthrough]];
        case LB_INSERTSTRING: {
            const int row = wParam < 0 ? rows_.count() : wParam;
            if (row > rows_.count()) return LB_ERR;
            rows_.insert(row, item);
            return added(row);
        }
        case LB_DELETESTRING: return erase(wParam);
        case LB_RESETCONTENT: fill({}); return 0;
        case LB_SETITEMDATA:
            if (!rows_.has(wParam)) return LB_ERR;
            rows_.setItem(wParam, item);
            return 0;
        case LB_SETCURSEL: return setCurrent(wParam);
        // A failed search becomes the row just past the end, which setCurrent refuses without
        // touching the selection. A -1 here would clear a single selection.
        case LB_SELECTSTRING: return setCurrent(rows_.search(item, wParam).value_or(rows_.count()));
        case LB_SETSEL: {
            const int row = LOWORD(lParam);
            if (row >= rows_.count()) return LB_ERR;
            // A negative row stands for the whole list. With 5 rows, -1 gives the range -1 to 5,
            // which selectRange cuts to 0 to 4.
            selectRange(row, row < 0 ? rows_.count() : row, wParam != 0);
            return 0;
        }
        case LB_SELITEMRANGE: selectRange(LOWORD(lParam), HIWORD(lParam), wParam != 0); return 0;
        case LB_SETCARETINDEX:
            if (!rows_.has(wParam)) return LB_ERR;
            setCaret(wParam);
            return 0;
        case LB_SETTOPINDEX: scrollTo(wParam); return 0;
    }
    return {};
}

// Nothing here alters the list, so handle() returns these answers without a repaint. For
// LB_GETSELITEMS, LB_GETTEXT and LB_GETITEMRECT, lParam must point to an object of the type named
// in the case, which receives the result.
std::optional<LRESULT> ListWindow::answerQuery(UINT message, int wParam, LPARAM lParam) const {
    const auto item = static_cast<ListItem>(lParam);
    switch (message) {
        case kListFindItem: return rows_.find(item).value_or(LB_ERR);
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT: return rows_.search(item, wParam).value_or(LB_ERR);
        case LB_GETCOUNT: return rows_.count();
        case LB_GETITEMDATA: return rows_.has(wParam) ? LRESULT{rows_.item(wParam)} : LB_ERR;
        case LB_GETSEL: return rows_.has(wParam) ? LRESULT{rows_.isSelected(wParam)} : LB_ERR;
        case LB_GETSELCOUNT: return rows_.selectedCount();
        // In a single selection the caret's row counts only while it is selected; in a multiple
        // one it counts selected or not, as long as it exists.
        case LB_GETCURSEL: return (single() ? rows_.isSelected(caret_) : rows_.has(caret_)) ? caret_ : LB_ERR;
        case LB_GETCARETINDEX: return caret_;
        case LB_GETTOPINDEX: return top_;
        case LB_GETITEMHEIGHT: return kListRow;
        case LB_GETSELITEMS: {
            auto& selected = *fromParam<std::vector<int>>(lParam);
            selected.clear();
            // Stops as soon as the known number of selected rows is found, so a short selection
            // near the start does not cost a walk through the whole list.
            for (int row = 0; std::ssize(selected) < rows_.selectedCount(); ++row) {
                if (rows_.isSelected(row)) selected.push_back(row);
            }
            return std::ssize(selected);
        }
        case LB_GETTEXT: {
            auto& text = *fromParam<std::string>(lParam);
            text.clear();
            // The text is the whole row as the callback gave it, with tabs between cells and any
            // colours still in it.
            const bool read = rows_.has(wParam) && fetch(rows_.item(wParam), wParam, text) != RowKind::None;
            return read ? std::ssize(text) : LB_ERR;
        }
        case LB_GETITEMRECT: {
            if (!rows_.has(wParam)) return LB_ERR;
            const RECT area = tableAreas(window_).rows;
            const int top = area.top + (wParam - top_) * kListRow;
            *fromParam<RECT>(lParam) = {area.left, top, area.right, top + kListRow};
            return 0;
        }
    }
    return {};
}

}  // namespace dentry
