// What the keyboard and the mouse do in a list view.
#include <algorithm>
#include <optional>

#include "dentry/list/list_window.h"
#include "platform/controls/list_box.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/scroll.h"

using namespace platform;

namespace dentry {

// In a single selection the selection follows the caret.
void ListWindow::goTo(int row) {
    if (rows_.count() == 0) return;
    row = std::clamp(row, 0, rows_.count() - 1);
    const bool selects = single() && !rows_.isSelected(row);
    setCurrent(row);
    if (selects) notify(LBN_SELCHANGE);
}

// Dialogs keep running totals, so each row that changes is announced as it does. A run of many thousands, which a
// right double-click in a long list changes, would keep the window from the user for a moment as it was announced row
// by row: a long run is announced once.
void ListWindow::userSelect(int first, int last, bool selected) {
    constexpr int kMostRowsAnnounced = 256;
    const bool oneByOne = last - first < kMostRowsAnnounced;
    std::optional<int> firstChanged;
    for (int row = first; row <= last; ++row) {
        if (!rows_.select(row, selected)) continue;
        if (!firstChanged) firstChanged = row;
        if (oneByOne) notify(kListRowToggled, row);
    }
    if (!firstChanged) return;
    if (!oneByOne) notify(kListRowsToggled, *firstChanged);
    changed();
    notify(LBN_SELCHANGE);
}

void ListWindow::keyDown(UINT key) {
    // The first arrow in a list where nothing is selected yet takes the caret's own row.
    const int step = single() && !rows_.isSelected(caret_) ? 0 : 1;
    const int page = std::max(1, visibleRows() - 1);
    switch (key) {
        case VK_UP:
        case VK_LEFT: return goTo(caret_ - step);
        case VK_DOWN:
        case VK_RIGHT: return goTo(caret_ + step);
        case VK_PRIOR: return goTo(caret_ - page);
        case VK_NEXT: return goTo(caret_ + page);
        case VK_HOME: return goTo(0);
        case VK_END: return goTo(rows_.count() - 1);
        case VK_SPACE:
            goTo(caret_);
            if (!single()) userSelect(caret_, caret_, !rows_.isSelected(caret_));
    }
}

void ListWindow::typeAhead(char letter) {
    if (static_cast<BYTE>(letter) <= ' ') return;
    call(ListOperation::Open);
    const auto row = rows_.rowStartingWith(letter, single() && !rows_.isSelected(caret_) ? -1 : caret_);
    call(ListOperation::Close);
    if (row) goTo(*row);
}

void ListWindow::press(POINT at, bool twice) {
    SetFocus(window_);
    if (GetFocus() != window_) return;
    // The first click may have brought a half-hidden row into view, and another one under the mouse.
    if (!twice || !pressedRow_) pressedRow_ = rowAt(at);
    // A click on a title does nothing: only the right double-click sorts, so that no slip of the mouse reorders a
    // list that the user is working down.
    if (!pressedRow_) return;

    const int row = *pressedRow_;
    if (!twice) SetCapture(window_);
    goTo(row);
    if (!single()) userSelect(row, row, twice || !rows_.isSelected(row));
    if (twice) notify(LBN_DBLCLK);
}

// Dragging with both buttons held selects every row that the mouse passes.
void ListWindow::drag(POINT at, WPARAM buttons) {
    if (GetCapture() != window_ || !pressedRow_ || !(buttons & MK_LBUTTON)) return;
    const RECT area = tableAreas(window_).rows;
    const int row = at.y < area.top ? top_ - 1 : top_ + std::min((at.y - area.top) / kListRow, visibleRows());
    if (single()) {
        if (!area.contains(at) || row - top_ < visibleRows()) goTo(row);
    } else if (buttons & MK_RBUTTON) {
        goTo(row);
        userSelect(std::min(*pressedRow_, caret_), std::max(*pressedRow_, caret_), true);
    }
}

// On a row it selects that row alone.
void ListWindow::rightDoubleClick(POINT at) {
    const auto row = rowAt(at);
    if (!row) return sortByHeadingAt(at);
    if (single()) return;
    goTo(*row);
    userSelect(0, *row - 1, false);
    userSelect(*row + 1, rows_.count() - 1, false);
    userSelect(*row, *row, true);
}

// Shift turns the order round.
void ListWindow::sortByHeadingAt(POINT at) {
    if (!hasStyle(kListSorted | kListUserSort)) return;
    for (int index = 0; index < std::ssize(columns_); ++index) {
        if (!cellRect(-1, index).contains(at)) continue;
        endItemOrder();
        sortBy(columns_[index].id, isKeyDown(VK_SHIFT));
        notify(kListResorted, 0);
        return;
    }
}

void ListWindow::scroll(HWND bar, UINT request, int thumb) {
    const bool down = bar == scrollBar_;
    const int position = down ? top_ : sideways_;
    const int line = down ? 1 : kTableCharacter;
    const int page = down ? visibleRows() : tableAreas(window_).rows.width();
    const int last = down ? rows_.count() : GetScrollRange(window_, SB_HORZ).max;

    const int wanted = positionAfter(request, thumb, position, line, page);
    (down ? top_ : sideways_) = std::clamp(wanted, 0, last);
    changed();
}

std::optional<LRESULT> ListWindow::answerInput(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN: keyDown(wParam); break;
        case WM_CHAR: typeAhead(static_cast<char>(wParam)); break;
        case WM_LBUTTONDOWN: press(pointFromParam(lParam), false); break;
        case WM_LBUTTONDBLCLK: press(pointFromParam(lParam), true); break;
        case WM_MOUSEMOVE: drag(pointFromParam(lParam), wParam); break;
        case WM_LBUTTONUP:
            if (GetCapture() == window_) ReleaseCapture();
            break;
        case WM_RBUTTONDBLCLK: rightDoubleClick(pointFromParam(lParam)); break;
        case WM_MOUSEWHEEL: scrollTo(top_ + HIWORD(wParam)); break;
        case WM_VSCROLL: scroll(scrollBar_, wParam, LOWORD(lParam)); break;
        case WM_HSCROLL: scroll(window_, wParam, LOWORD(lParam)); break;
        default: return {};
    }
    return 0;
}

}  // namespace dentry
