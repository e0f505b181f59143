// The grid's cell editor: its keys, and what happens as it gains and loses the focus.
#include "dentry/core/internals.h"
#include "dentry/grid/grid_window.h"
#include "dentry/messages.h"
#include "dentry/services.h"
#include "dentry/widgets/procedures.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/scroll.h"

using namespace platform;

namespace dentry {
namespace {

// Whether a modal window has opened over it, from which the focus will come back.
bool isCovered(HWND window) {
    while (GetWindowStyle(window) & WS_CHILD) window = GetParent(window);
    return !IsWindowEnabled(window);
}

}  // namespace

void GridWindow::editorGainedFocus() {
    if (!entry.editing()) entry.beginEditing(false);
}

// While these last, what was typed stays in the editor, neither checked nor recorded.
bool GridWindow::checksAreSuspended(HWND taker) const {
    if (entry.validating() || losingFocus_ || taker == window_ || taker == scrollBar_ || isCovered(window_))
        return true;
    DialogSlot* const slot = slotOf(dialog());
    if (!slot || slot->closing || slot->lookupOpen || slot->lookupRunning || slot->state->messageBoxUp) return true;
    if (isLookupButtonOf(*slot, taker, GetDlgCtrlID(window_), data.currentColumn().id)) return true;

    const HWND control = GetParent(taker) == dialog() ? taker : GetParent(taker);
    const ControlEntry* const row = GetParent(control) == dialog() ? slot->control(GetDlgCtrlID(control)) : nullptr;
    return row && row->type.has(FieldType::kDisplayOnly);
}

// False when the editor has taken the focus back.
bool GridWindow::editorLosingFocus(HWND taker) {
    if (!entry.editing() || checksAreSuspended(taker)) return true;

    losingFocus_ = true;
    const bool accepted = entry.endEditing();
    // Taking the focus back here and now is what keeps a button that asked for it from firing.
    const HWND heir = accepted ? taker : editor_;
    if (GetFocus() != heir) SetFocus(IsWindowEnabled(heir) ? heir : window_);
    losingFocus_ = false;
    if (entry.editing()) return GetFocus() != editor_;

    ShowWindow(editor_, SW_HIDE);
    send(kGridLeft);
    return true;
}

void GridWindow::tab() {
    const bool backwards = isKeyDown(VK_SHIFT);
    const bool atEnd = !backwards && data.cursor.column >= data.lastEnabled();
    const bool mayLeave = atEnd && (GetWindowStyle(window_) & kGridTabOutAtEnd);
    if (mayLeave && !entry.leaveCell()) return;  // a refused cell keeps the cursor
    if (!entry.tab(backwards) && mayLeave) leaveGrid(false);
}

void GridWindow::pressLookupKey(bool down) {
    if (const DialogSlot* const slot = slotOf(dialog())) {
        pressLookupButtons(*slot, down, GetDlgCtrlID(window_), data.currentColumn().id);
    }
}

// False for a key that is the edit control's own.
bool GridWindow::keyDown(UINT key) {
    const GridColumn& column = data.currentColumn();
    switch (key) {
        case VK_TAB: tab(); return true;
        case VK_PRIOR: scroll(SB_PAGEUP, 0); return true;
        case VK_NEXT: scroll(SB_PAGEDOWN, 0); return true;
        case VK_UP:
        case VK_DOWN:
            if (!column.displayOnly()) entry.move(key == VK_UP ? CellMove::Up : CellMove::Down);
            return true;
        case VK_F4: pressLookupKey(true); return true;
        case VK_F6: deleteKeyDown_ = true; return true;
        case VK_F5:
            if (column.kind() != CellKind::Date) return false;
            SendMessage(GETAPPLICATIONWINDOW(window_), kTodayWanted, GetDlgCtrlID(window_), toParam(dialog()));
            return true;
    }
    return false;
}

void GridWindow::keyUp(UINT key) {
    if (key == VK_F4) pressLookupKey(false);
    // Ctrl+F6 brings the next window forward, whose grid sees only the key's release.
    if (key == VK_F6 && std::exchange(deleteKeyDown_, false) && entry.checkLine(LineEvent::Delete)) deleteCurrentLine();
}

LRESULT GridWindow::handleEditor(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!data.bound()) return CallWindowProc(editProcedure_, editor_, message, wParam, lParam);
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFONT: wParam = toParam(HFIELDFONT); break;
        case WM_SETFOCUS: editorGainedFocus(); break;
        case WM_KILLFOCUS:
            if (!editorLosingFocus(HWND::from(wParam))) return 0;
            break;
        case WM_KEYDOWN:
            if (keyDown(wParam)) return 0;
            break;
        case WM_KEYUP: keyUp(wParam); break;
        case WM_CHAR: {
            if (wParam == VK_ESCAPE) SendMessage(dialog(), WM_COMMAND, IDCANCEL);
            if (wParam == VK_ESCAPE || wParam == VK_TAB) return 0;
            const auto kind = static_cast<FieldKind>(data.currentColumn().kind());
            wParam = static_cast<BYTE>(FilterFieldChar(editor_, static_cast<char>(wParam), kind, true));
            if (wParam == 0) return 0;
            break;
        }
        case WM_LBUTTONDBLCLK: SendMessage(dialog(), kGridDoubleClick, wParam, lParam); break;
        case WM_MOUSEWHEEL: return SendMessage(window_, message, wParam, lParam);
    }
    return CallWindowProc(editProcedure_, editor_, message, wParam, lParam);
}

LRESULT FEFCELLEDITPROC(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto grid = GetWindowData<GridWindow>(GetParent(editor));
    if (grid) return grid->handleEditor(message, wParam, lParam);
    return CallWindowProc(GetClassInfo("Edit")->lpfnWndProc, editor, message, wParam, lParam);
}

}  // namespace dentry
