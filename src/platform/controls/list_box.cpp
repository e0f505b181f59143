/*
 * Keeps a list's rows in ListRows and draws those in view, or has the parent draw them. Messages
 * with numbers of their own pass from handleContentMessage() to handleSelectionMessage() to
 * handleViewMessage(), each handing on what it does not know. The user's keys and clicks end in
 * goTo() or toggle(), which can notify the parent; programs reach chooseOnly(), selectRange() and
 * moveCaret(), which stay silent. All of them share caret_ and top_, and painting fits top_ and
 * the scroll bars to the rows before it draws.
 */
#include "platform/controls/list_box.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/controls/list_rows.h"
#include "platform/controls/stock.h"
#include "platform/draw/objects.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"

namespace platform::core {

namespace {

constexpr int kRowHeight = 20;
constexpr int kTextInset = 5;
constexpr int kDefaultTabUnits = 32;
// A parent's answer to a key that leaves the key to the list.
constexpr LRESULT kDefaultKeyAction = -1;

class List {
public:
    explicit List(HWND window) : window_(window), style_(GetWindowStyle(window)) {}

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CREATE: measureRows(); return 0;
            case WM_PAINT: paint(*find(window_)); return 0;
            case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
            case WM_SETFOCUS:
            case WM_KILLFOCUS:
                repaint();
                notifyParent(window_, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
                return 0;
            case WM_VSCROLL: scrollTo(positionAfter(wParam, LOWORD(lParam), top_, 1, pageRows())); return 0;
            case WM_HSCROLL:
                // Sideways scrolling goes by pixels, with a row's height as its step. The result
                // is clipped at the next paint, in fitScrollBars().
                left_ = positionAfter(wParam, LOWORD(lParam), left_, rowHeight_, GetClientRect(window_).right);
                repaint();
                return 0;
            case WM_LBUTTONDOWN: pressMouse(HIWORD(lParam)); return 0;
            case WM_LBUTTONDBLCLK:
                // A double click below the last row, or in a list without the focus, is ignored.
                if (rows_.exists(rowAt(HIWORD(lParam))) && GetFocus() == window_) notify(LBN_DBLCLK);
                return 0;
            case WM_KEYDOWN: pressKey(wParam); break;
            case WM_CHAR: typeCharacter(wParam); return 0;
            default:
                // The cast to int lets a row of -1 arrive as -1.
                if (message >= WM_USER) return handleContentMessage(message, static_cast<int>(wParam), lParam);
        }
        return DefWindowProc(window_, message, wParam, lParam);
    }

private:
    bool has(DWORD style) const { return style_ & style; }
    // Without strings a row is nothing but its item data, and comparing, searching and drawing all
    // go by that.
    bool hasStrings() const { return !has(LBS_OWNERDRAWFIXED) || has(LBS_HASSTRINGS); }
    // At least 1 even in a window lower than a row: moveCaret() clamps between row - pageRows() +
    // 1 and row, which needs the first not to exceed the second.
    int pageRows() const { return std::max(1, GetClientRect(window_).bottom / rowHeight_); }
    // Can lie past the last row, so callers check that it exists. With top_ at 10 and rows 20
    // high, y = 45 is row 12.
    int rowAt(int y) const { return top_ + y / rowHeight_; }
    // With one choice, the caret's row counts only if it is selected; -1 means nothing is chosen.
    // With many, it is the caret whether selected or not.
    int chosenRow() const { return has(LBS_MULTIPLESEL) || rows_.selectedCount() > 0 ? caret_ : -1; }
    void repaint() { InvalidateRect(window_, false); }

    RECT rectOf(int row) const {
        // At least as wide as the window, so a highlight fills the line even if the extent is
        // smaller. With top_ at 10 and rows 20 high, row 12 spans y from 40 to 60.
        const RECT first{0, 0, std::max(extent_, GetClientRect(window_).right), rowHeight_};
        return first.moved(-left_, (row - top_) * rowHeight_);
    }

    void notify(int code) const {
        // The focus notifications do not pass through here, so they are sent even without
        // LBS_NOTIFY.
        if (has(LBS_NOTIFY)) notifyParent(window_, code);
    }

    LRESULT handleContentMessage(UINT message, int row, LPARAM lParam) {
        const bool exists = rows_.exists(row);
        switch (message) {
            // LBS_SORT governs this message alone; LB_INSERTSTRING puts a row where it is told,
            // even out of order.
            case LB_ADDSTRING: return insert(has(LBS_SORT) ? sortedRow(lParam) : -1, lParam);
            case LB_INSERTSTRING: return insert(row, lParam);
            case LB_DELETESTRING: return exists ? remove(row) : LB_ERR;
            case LB_GETCOUNT: return rows_.count();
            // Falls through to answer the length; a missing row gives an empty string and LB_ERR.
            case LB_GETTEXT: *fromParam<std::string>(lParam) = exists ? rows_[row].text : ""; [[fallthrough]];
            case LB_GETTEXTLEN: return exists ? std::ssize(rows_[row].text) : LB_ERR;
            case LB_GETITEMDATA: return exists ? rows_[row].data : LB_ERR;
            case LB_FINDSTRING: return findRow(row, lParam, false);
            case LB_FINDSTRINGEXACT: return findRow(row, lParam, true);
            case LB_SETITEMDATA:
                if (!exists) return LB_ERR;
                rows_.setData(row, lParam);
                break;
            case LB_RESETCONTENT:
                rows_ = {};
                // The sideways position, extent, tab stops and row height outlive the rows.
                caret_ = top_ = 0;
                break;
            default: return handleSelectionMessage(message, row, lParam);
        }
        repaint();
        return 0;
    }

    LRESULT handleSelectionMessage(UINT message, int row, LPARAM lParam) {
        switch (message) {
            // In an empty list the caret is still 0, so the row is checked first.
            case LB_GETCURSEL: return rows_.exists(caret_) ? chosenRow() : LB_ERR;
            case LB_GETCARETINDEX: return caret_;
            case LB_GETSEL: return rows_.exists(row) ? rows_[row].selected : LB_ERR;
            case LB_GETSELCOUNT: return rows_.selectedCount();
            case LB_GETSELITEMS: return std::ssize(*fromParam<std::vector<int>>(lParam) = selectedRows());
            case LB_SETCURSEL: return chooseOnly(row);
            case LB_SELECTSTRING: {
                const int found = findRow(row, lParam, false);
                return found < 0 ? LB_ERR : chooseOnly(found);
            }
            case LB_SETCARETINDEX: moveCaret(row); return 0;
            case LB_SELITEMRANGE: selectRange(LOWORD(lParam), HIWORD(lParam), row != 0); return 0;
            case LB_SETSEL:
                // Here "row" carries wParam, the flag. For -1 in a list of 3 the range is -1 to 3,
                // which selectRange() clips to rows 0 to 2.
                selectRange(LOWORD(lParam), LOWORD(lParam) < 0 ? rows_.count() : LOWORD(lParam), row != 0);
                return 0;
            default: return handleViewMessage(message, row, lParam);
        }
    }

    LRESULT handleViewMessage(UINT message, int value, LPARAM lParam) {
        switch (message) {
            case LB_GETTOPINDEX: return top_;
            case LB_GETITEMHEIGHT: return rowHeight_;
            // The rectangle is filled in even for a row that does not exist, though the answer is
            // then LB_ERR.
            case LB_GETITEMRECT: *fromParam<RECT>(lParam) = rectOf(value); return rows_.exists(value) ? 0 : LB_ERR;
            case LB_SETTOPINDEX: scrollTo(value); break;
            case LB_SETITEMHEIGHT: rowHeight_ = std::max(1, LOWORD(lParam)); break;
            case LB_SETHORIZONTALEXTENT: extent_ = value; break;
            // Copies the stops, so the caller's array may go away afterwards.
            case LB_SETTABSTOPS: tabStops_.assign(fromParam<int>(lParam), fromParam<int>(lParam) + value); break;
        }
        repaint();
        return 0;
    }

    void measureRows() {
        if (!has(LBS_OWNERDRAWFIXED)) return;
        // Offers the default height, which stands unless the parent writes another. A height below
        // 1 is raised, because pageRows() and rowAt() divide by it.
        MEASUREITEMSTRUCT item{ODT_LISTBOX, GetDlgCtrlID(window_), rowHeight_};
        SendMessage(GetParent(window_), WM_MEASUREITEM, item.CtlID, toParam(&item));
        rowHeight_ = std::max(1, item.itemHeight);
    }

    // Negative when the item belongs before the row. A list without strings cannot judge its own
    // data, so the parent is asked; -1 as the first row marks an item not yet in the list.
    LRESULT compare(LPARAM item, int row) const {
        if (hasStrings()) return lstrcmp(fromParam<const char>(item), rows_[row].text);
        COMPAREITEMSTRUCT pair{ODT_LISTBOX, GetDlgCtrlID(window_), window_, -1, item, row, rows_[row].data};
        return SendMessage(GetParent(window_), WM_COMPAREITEM, pair.CtlID, toParam(&pair));
    }

    // A binary search for the first row that the item precedes, so equal items keep their order of
    // arrival. Adding "b" to a, b, b, c tries row 2, then row 3, and answers 3. It relies on the
    // rows being in order already.
    int sortedRow(LPARAM item) const {
        int low = 0;
        for (int high = rows_.count(); low < high;) {
            const int middle = low + (high - low) / 2;
            if (compare(item, middle) < 0) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    int insert(int row, LPARAM item) {
        if (!rows_.exists(row)) row = rows_.count();
        // The caret follows its selected row down. Left behind, it would break the rule that a
        // single choice is at the caret, and unselecting the caret's row would miss the real one.
        if (row <= caret_ && rows_.selectedCount() > 0) ++caret_;
        rows_.insert(row, hasStrings() ? ListRows::Row{fromParam<const char>(item)} : ListRows::Row{{}, item});
        repaint();
        return row;
    }

    int remove(int row) {
        rows_.remove(row);
        // The caret follows its row up, or steps back if it was on the last row and that went: of
        // 5 rows with the caret at 4, removing row 4 leaves 4 rows and the caret at 3.
        if (caret_ > row || (caret_ > 0 && caret_ == rows_.count())) --caret_;
        repaint();
        return rows_.count();
    }

    int findRow(int after, LPARAM item, bool whole) const {
        if (!hasStrings()) return rows_.find(after, [&](const auto& row) { return row.data == item; });
        const std::string_view wanted = fromParam<const char>(item);
        return rows_.find(after, [&](const auto& row) {
            // For a prefix, the row is cut to the length of the wanted text: "ap" finds "Apple"
            // because "Ap" matches in either case. A whole match compares all of "Apple" and
            // fails.
            return lstrcmpi(std::string_view(row.text).substr(0, whole ? std::string::npos : wanted.size()), wanted) ==
                   0;
        });
    }

    std::vector<int> selectedRows() const {
        std::vector<int> selected;
        // Stops at the last selected row rather than at the end of the list, so selectedCount()
        // must agree with the flags.
        for (int row = 0; std::ssize(selected) < rows_.selectedCount(); ++row) {
            if (rows_[row].selected) selected.push_back(row);
        }
        return selected;
    }

    void selectRange(int first, int last, bool selected) {
        if (!has(LBS_MULTIPLESEL)) return;
        // The ends may come in either order and both are included: 5 and 2 select rows 2 to 5.
        // Rows outside the list are clipped.
        const int end = std::min(std::max(first, last) + 1, rows_.count());
        for (int row = std::max(0, std::min(first, last)); row < end; ++row) rows_.select(row, selected);
        repaint();
    }

    int chooseOnly(int row) {
        // Clears a single choice, which can only be at the caret; selectRange() does nothing in
        // such a list and clears the rest where many can be chosen. This comes before the row is
        // checked, so -1 leaves nothing selected.
        rows_.select(caret_, false);
        selectRange(0, rows_.count(), false);
        repaint();
        if (!rows_.exists(row)) return LB_ERR;
        moveCaret(row);
        rows_.select(row, true);
        return row;
    }

    void moveCaret(int row) {
        if (!rows_.exists(row)) return;
        // With a single choice, moving the caret away gives up the selection, since no row but the
        // caret's may hold it.
        if (!has(LBS_MULTIPLESEL) && row != caret_) rows_.select(caret_, false);
        caret_ = row;
        // Scrolls no further than needed. With 10 rows to a page and top_ at 0, row 15 gives 6,
        // showing rows 6 to 15; with top_ at 8, row 3 gives 3.
        scrollTo(std::clamp(top_, row - pageRows() + 1, row));
    }

    void scrollTo(int top) {
        // Keeps the last page full: 100 rows at 10 to a page stop at 90. A list that fits stays at
        // 0.
        top_ = std::clamp(top, 0, std::max(0, rows_.count() - pageRows()));
        repaint();
    }

    // What the user's arrival at a row does: in a list of one choice, it chooses.
    void goTo(int row) {
        // Failed searches and negative answers from the parent end here without effect.
        if (!rows_.exists(row)) return;
        if (has(LBS_MULTIPLESEL)) return moveCaret(row);
        chooseOnly(row);
        notify(LBN_SELCHANGE);
    }

    void toggle(int row) {
        if (!has(LBS_MULTIPLESEL) || !rows_.exists(row)) return goTo(row);
        // With Shift held, everything from the caret to the row is selected; otherwise the one row
        // flips. This must precede moveCaret(), which moves the caret that the range starts from.
        selectRange(isKeyDown(VK_SHIFT) ? caret_ : row, row, isKeyDown(VK_SHIFT) || !rows_[row].selected);
        moveCaret(row);
        notify(LBN_SELCHANGE);
    }

    void pressMouse(int y) {
        if (takeFocusByClick(window_)) toggle(rowAt(y));
    }

    // False when the parent has no wish of its own.
    bool offerKey(UINT message, WPARAM key) {
        if (!has(LBS_WANTKEYBOARDINPUT)) return false;
        const LRESULT row = SendMessage(GetParent(window_), message, key, MAKELPARAM(toParam(window_), caret_));
        // A row is gone to, -1 leaves the key to the list, and another negative answer uses up the
        // key without moving.
        goTo(static_cast<int>(row));
        return row != kDefaultKeyAction;
    }

    void pressKey(WPARAM key) {
        // The parent is asked even when the list is empty. Past this point there is a row, which
        // the clamp below needs for its upper bound.
        if (offerKey(WM_VKEYTOITEM, key) || rows_.count() == 0) return;
        // With nothing chosen the count starts from -1, so Down leads to row 0, and Up is clamped
        // to row 0 as well.
        const auto goBy = [&](int rows) { goTo(std::clamp(chosenRow() + rows, 0, rows_.count() - 1)); };
        switch (key) {
            case VK_UP: return goBy(-1);
            case VK_DOWN: return goBy(1);
            case VK_PRIOR: return goBy(-pageRows());
            case VK_NEXT: return goBy(pageRows());
            case VK_HOME: return goTo(0);
            case VK_END: return goTo(rows_.count() - 1);
            case VK_SPACE: return toggle(caret_);
        }
    }

    void typeCharacter(WPARAM character) {
        // Space is left to pressKey(). The parent is asked before the check for strings, so it can
        // answer letters for a list that has none.
        if (character <= ' ' || offerKey(WM_CHARTOITEM, character) || !hasStrings()) return;
        const char initial[] = {static_cast<char>(character), '\0'};
        // The search starts after the chosen row, so typing the same letter again moves on to the
        // next match.
        goTo(findRow(chosenRow(), toParam(initial), false));
    }

    // Left until painting, so that filling a long list costs nothing here.
    void fitScrollBars() {
        const auto fit = [&](ScrollBarKind bar, int& position, int total, int page) {
            // Removed rows or a taller window can leave the position past the end, so it is pulled
            // back before painting starts from it.
            position = std::clamp(position, 0, std::max(0, total - page));
            SetScrollRange(window_, bar, 0, total - page);
            SetScrollPage(window_, bar, page);
            SetScrollPos(window_, bar, position);
        };
        fit(SB_VERT, top_, rows_.count(), pageRows());
        fit(SB_HORZ, left_, extent_, GetClientRect(window_).right);
    }

    void paint(Window& w) {
        fitScrollBars();
        ControlColours colours = askColours(window_, CTLCOLOR_LISTBOX);
        if (!colours.background) colours.background = toQColor(GetSysColor(COLOR_WINDOW));
        // One row beyond the full ones, for the part of a row that shows at the bottom.
        const int end = std::min(rows_.count(), top_ + pageRows() + 1);
        {
            // The inner block ends this painter before the parent is asked to draw through a
            // device context of its own.
            ControlPainter painter(w, colours);
            for (int row = top_; row < end && !has(LBS_OWNERDRAWFIXED); ++row) paintRow(painter, row);
        }
        if (!has(LBS_OWNERDRAWFIXED)) return;
        for (int row = top_; row < end; ++row) askOwnerToDraw(w, row);
        // An empty list has no row to show the focus on, so the parent is asked to draw row -1.
        if (rows_.count() == 0 && GetFocus() == window_) askOwnerToDraw(w, -1);
    }

    void paintRow(QPainter& painter, int row) const {
        const QRect area = toQRect(rectOf(row));
        const QColor highlight = toQColor(GetSysColor(COLOR_HIGHLIGHT));
        // Saved and restored so that the highlight's pen does not carry over to the next row.
        painter.save();
        if (rows_[row].selected) {
            painter.fillRect(area, highlight);
            painter.setPen(toQColor(GetSysColor(COLOR_HIGHLIGHTTEXT)));
        }
        int column = 0;
        for (const QString& cell : toQString(rows_[row].text).split('\t')) {
            painter.drawText(area.adjusted(kTextInset + columnStart(column++), 0, 0, 0), Qt::AlignVCenter, cell);
        }
        if (row == caret_ && GetFocus() == window_) {
            painter.setPen(highlight.lighter(150));
            // Qt draws an outline one pixel beyond the rectangle's width and height, so it is
            // shrunk to stay within the row.
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
        painter.restore();
    }

    int columnStart(int column) const {
        // Columns past the given stops go on in default steps. With stops at 40 and 100, column 1
        // starts at 40 and column 3 at 100 + 32 = 132 dialog units, which are then turned into
        // pixels.
        const int given = std::min(column, static_cast<int>(tabStops_.size()));
        const int units = (given > 0 ? tabStops_[given - 1] : 0) + (column - given) * kDefaultTabUnits;
        return MapDialogRect({units}).left;
    }

    void askOwnerToDraw(const Window& w, int row) const {
        const bool exists = rows_.exists(row);
        // Row -1 exists only to show the focus, so it gets the focus state without being the
        // caret.
        const bool focused = GetFocus() == window_ && (row == caret_ || !exists);
        const UINT state = (exists && rows_[row].selected ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) |
                           (w.has(WS_DISABLED) ? ODS_DISABLED : 0);
        const ClientDC dc(window_);
        SelectObject(dc, w.font ? w.font : GetDialogFont());
        // Row -1 is given the place of row 0, and its item data is left unset.
        DRAWITEMSTRUCT item{ODT_LISTBOX, w.id, row, ODA_DRAWENTIRE, state, window_, dc, rectOf(std::max(row, 0))};
        if (exists) item.itemData = rows_[row].data;
        SendMessage(w.parent, WM_DRAWITEM, w.id, toParam(&item));
    }

    HWND window_;
    // Read once when the list is built; a later change to the window's style is not seen here.
    DWORD style_;
    ListRows rows_;
    std::vector<int> tabStops_;
    // Kept at 1 or more wherever it is set.
    int rowHeight_ = kRowHeight;
    int extent_ = 0;
    int caret_ = 0;  // in a list of one choice, no other row is ever selected
    int top_ = 0;
    int left_ = 0;
};

}  // namespace

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return controlOf<List>(window)->handle(message, wParam, lParam);
}

}  // namespace platform::core
