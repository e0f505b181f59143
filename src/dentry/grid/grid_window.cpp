#include "dentry/grid/grid_window.h"

#include <algorithm>

#include "dentry/core/internals.h"
#include "dentry/services.h"
#include "dentry/widgets/procedures.h"
#include "platform/controls/edit.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"

using namespace platform;

namespace dentry {
namespace {

constexpr int kEditorId = 100;

// The editor's text stands exactly where the cell's was, inside the frame that marks the cursor.
constexpr RECT kEditorInset{.left = 3, .top = 2, .right = 4, .bottom = 3};

}  // namespace

GridWindow::GridWindow(HWND window) : window_(window), scrollBar_(prepareTableWindow(window)) {
    editor_ =
        CreateWindow({.lpszClass = "Edit", .style = WS_CHILD | ES_AUTOHSCROLL, .hwndParent = window, .id = kEditorId});
    SendMessage(editor_, WM_SETFONT, toParam(HFIELDFONT));
    editProcedure_ = SubclassWindow(editor_, FEFCELLEDITPROC);
}

std::shared_ptr<GridWindow> GridWindow::of(HWND window) {
    auto grid = GetWindowData<GridWindow>(window);
    return grid && grid->data.bound() ? grid : nullptr;
}

void GridWindow::bind(GridTable table, const std::function<void*(int field)>& fieldStorage) {
    if (!data.bind(std::move(table), fieldStorage)) JUX();
    layOut();
}

HWND GridWindow::dialog() const {
    return GetParent(window_);
}

bool GridWindow::hasFocus() const {
    return GetFocus() == window_ || GetFocus() == editor_;
}

void GridWindow::post(int code, int value) const {
    PostMessage(dialog(), WM_COMMAND, GetDlgCtrlID(window_), MAKELPARAM(value, code));
}

void GridWindow::send(int code, int value) const {
    SendMessage(dialog(), WM_COMMAND, GetDlgCtrlID(window_), MAKELPARAM(value, code));
}

// --- Geometry ---

void GridWindow::layOut() {
    const TableAreas areas = tableAreas(window_);
    MoveWindow(scrollBar_, areas.scrollBar);
    if (!data.bound()) return;

    std::vector<ColumnNeeds> needs;
    for (const GridColumn& column : std::span(data.columns()).first(data.shownColumns())) {
        needs.push_back({.width = column.displayWidth,
                         .maxWidth = column.maxWidth,
                         .headingPixels = headingFont_.width(column.heading),
                         .elastic = column.kind() == CellKind::Text});
    }
    edges_ = {areas.rows.left};
    for (const int width : fitColumns(needs, areas.rows.width(), {kTableCharacter, 2 * kCellInset})) {
        edges_.push_back(edges_.back() + width);
    }
    edges_.back() = std::max(edges_.back(), areas.rows.right);

    data.cursor.top = std::clamp(data.lineCount() - visibleRows(), 0, data.cursor.top);
    data.cursor.top = std::max(data.cursor.top, data.cursor.line - visibleRows() + 1);
    moveEditor();
    linesChanged();
}

int GridWindow::visibleRows() const {
    // The last row's rule may be the border.
    return std::max(1, (tableAreas(window_).rows.height() + 1) / kGridRow);
}

int GridWindow::columnWidth(int column) const {
    return column >= 0 && column + 1 < std::ssize(edges_) ? edges_[column + 1] - edges_[column] : 0;
}

RECT GridWindow::cellRect(int line, int column) const {
    if (columnWidth(column) == 0) return {};
    const int top = kTableBorder + kTableHeading + (line - data.cursor.top) * kGridRow;
    return {edges_[column], top, edges_[column + 1], top + kGridRow};
}

// --- The editor ---

std::string GridWindow::editorText() const {
    return GetWindowText(editor_);
}

void GridWindow::setEditorText(std::string_view text) {
    settingText_ = true;
    SetWindowText(editor_, text);
    settingText_ = false;
}

void GridWindow::selectEditorText() {
    selectText(editor_);
}

void GridWindow::moveEditor() {
    const RECT cell = cellRect(data.cursor.line, data.cursor.column);
    MoveWindow(editor_, RECT{cell.left + kEditorInset.left, cell.top + kEditorInset.top,
                             cell.right - kEditorInset.right, cell.bottom - kEditorInset.bottom});
}

void GridWindow::placeEditor() {
    const GridColumn& column = data.currentColumn();
    const DWORD style = GetWindowStyle(editor_) & ~ES_RIGHT;
    SetWindowStyle(editor_, isAmountKind(column.kind()) ? style | ES_RIGHT : style);
    SendMessage(editor_, EM_LIMITTEXT, column.inputLimit != 0 ? column.inputLimit : column.storageWidth);
    moveEditor();
    if (entry.editing()) ShowWindow(editor_, SW_SHOWNA);
    selectText(editor_);
    linesChanged();
}

void GridWindow::focusEditor() {
    if (GetFocus() != editor_) SetFocus(editor_);
    if (GetFocus() == editor_) editorGainedFocus();
}

void GridWindow::linesChanged() {
    SetScrollRange(scrollBar_, SB_CTL, 0, std::max(0, data.lineCount() - 1));
    SetScrollPage(scrollBar_, SB_CTL, visibleRows());
    SetScrollPos(scrollBar_, SB_CTL, data.cursor.line);
    InvalidateRect(window_, false);
}

void GridWindow::deleteCurrentLine() {
    if (GetFocus() != editor_ || !data.hasLine(data.cursor.line)) return;
    entry.deleteLine();
    post(kGridLineDeleted);
}

void GridWindow::reset() {
    // The handler may go on to load new lines; an editor that keeps the focus starts again when it has finished.
    if (entry.editing()) PostMessage(window_, kGridResumeEditing);
    entry.abandonEditing();
    data.clear();
    entry.showCell();
    if (GetFocus() != editor_) ShowWindow(editor_, SW_HIDE);
}

// --- The dialog ---

bool GridWindow::staysOnEmptyCell() const {
    return (GetWindowStyle(window_) & kGridStayOnEmptyCell) != 0;
}

void GridWindow::leaveGrid(bool backwards) {
    SendMessage(dialog(), WM_NEXTDLGCTL, toParam(GetNextDlgTabItem(dialog(), window_, backwards)), 1);
}

bool GridWindow::runCheck(const std::function<bool()>& check) {
    DialogSlot* const found = slotOf(dialog());
    const auto slot = found ? found->shared_from_this() : nullptr;
    const bool wasRunning = slot && std::exchange(slot->lookupRunning, true);
    const bool answer = check();
    if (slot) slot->lookupRunning = wasRunning;
    if (!losingFocus_) focusEditor();
    return answer;
}

bool GridWindow::runColumnCheck(const GridColumn& column, std::string_view text) {
    if (DEntryState* const state = stateOf(window_)) state->setEditText(text);
    return runCheck([&] { return column.check(dialog(), window_, column.id, text); });
}

bool GridWindow::runLineCheck(GridLineCheck check, LineEvent event) {
    return runCheck([&] { return check(dialog(), window_, event); });
}

void GridWindow::announceCell() {
    post(kGridCellChanged, data.currentColumn().id);
}

// Sent, not posted: the totals must be right before the command that took the focus runs.
void GridWindow::announceDroppedLines() {
    data.modified = true;
    send(kGridLineDeleted);
}

void GridWindow::reportFull() {
    runCheck([] {
        DEntryErrorBox("Insuffcient memory");
        return false;
    });
}

void GridWindow::reportNotANumber(bool negative) {
    runCheck([this, negative] {
        warnNotANumber(dialog(), negative);
        return false;
    });
}

// --- The focus, the mouse and the scroll bar ---

void GridWindow::takeFocus(HWND loser) {
    if (!data.bound()) {
        SetFocus(loser);
    } else if (entry.editing()) {
        focusEditor();
    } else {
        const bool tabbedIn = IsChild(dialog(), loser) && GetNextDlgTabItem(dialog(), loser) == window_;
        if (!entry.beginEditing(tabbedIn)) return;
        focusEditor();
        selectText(editor_);
        post(kGridFocused, toParam(loser));
    }
}

void GridWindow::click(POINT at) {
    const HWND loser = GetFocus();
    const bool arriving = !entry.editing();
    if (!hasFocus()) {
        focusByMouse_ = arriving;
        SetFocus(window_);
        focusByMouse_ = false;
        if (!hasFocus()) return;
    }

    const RECT rows = tableAreas(window_).rows;
    const int row = (at.y - rows.top) / kGridRow;
    const int column = static_cast<int>(std::ranges::upper_bound(edges_, at.x) - edges_.begin()) - 1;
    if (rows.contains(at) && row < visibleRows() && columnWidth(column) > 0) {
        entry.selectCell(data.cursor.top + row, column);
    }
    if (arriving) {
        focusEditor();
        post(kGridFocused, toParam(loser));
    }
}

// The scroll bar moves the cursor, so that every line it leaves is checked.
void GridWindow::scroll(UINT request, int thumb) {
    if (request == SB_THUMBTRACK || request == SB_ENDSCROLL) return;
    focusEditor();
    if (GetFocus() != editor_) return;

    const int line = data.cursor.line;
    switch (request) {
        case SB_LINEUP: entry.move(CellMove::Up); break;
        case SB_LINEDOWN: entry.move(CellMove::Down); break;
        case SB_PAGEUP: entry.travelTo(line - visibleRows()); break;
        case SB_PAGEDOWN: entry.travelTo(line + visibleRows()); break;
        case SB_THUMBPOSITION: entry.travelTo(thumb); break;
        case SB_TOP: entry.travelTo(0); break;
    }
    linesChanged();
}

// The wheel never takes the focus from another field: then it moves only the view.
void GridWindow::turnWheel(int linesDown) {
    if (entry.editing()) return scroll(SB_THUMBPOSITION, data.cursor.line + linesDown);
    data.cursor.top = std::clamp(data.cursor.top + linesDown, 0, std::max(0, data.lineCount() - visibleRows()));
    linesChanged();
}

LRESULT GridWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: layOut(); return 0;
        case WM_SETFOCUS:
            if (!focusByMouse_) takeFocus(HWND::from(wParam));
            return 0;
        case WM_COMMAND:
            if (commandCode(lParam) == EN_CHANGE && !settingText_) data.modified = true;
            return 0;
        case WM_CTLCOLOR:
            if (commandControl(lParam) != editor_) return 0;
            SetTextColor(HDC::from(wParam), tableColours(window_).text);
            return toParam(KESTCOLORSON(window_) ? GETGLOBALBRUSH(kColourPaper, window_)
                                                 : GetSysColorBrush(COLOR_WINDOW));
        case WM_ENABLE:
        case WM_SYSCOLORCHANGE:
        case kGridRepaint: InvalidateRect(window_, false); return 0;
        case kGridRepaintAndReport:
            RedrawWindow(window_, RDW_INVALIDATE | RDW_UPDATENOW);
            send(kGridLeft, LOWORD(lParam));
            return 0;
    }
    if (data.bound()) {
        switch (message) {
            case WM_LBUTTONDOWN: click(pointFromParam(lParam)); return 0;
            case WM_VSCROLL: scroll(wParam, LOWORD(lParam)); return 0;
            case WM_MOUSEWHEEL: turnWheel(HIWORD(wParam)); return 0;
            case kGridResumeEditing:
                if (GetFocus() == editor_) editorGainedFocus();
                if (GetFocus() != editor_ && !entry.editing()) ShowWindow(editor_, SW_HIDE);
                return 0;
        }
    }
    return DefWindowProc(window_, message, wParam, lParam);
}

LRESULT FEFWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) SetWindowData(window, std::make_shared<GridWindow>(window));
    const auto grid = GetWindowData<GridWindow>(window);
    return grid ? grid->handle(message, wParam, lParam) : DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dentry
