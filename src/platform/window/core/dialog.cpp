// Making dialogs from templates, and running modal ones.
#include "platform/window/dialog.h"

#include <algorithm>

#include "platform/base/modules.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/draw/shapes.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"

namespace platform {

using namespace core;

namespace {

struct DialogState {
    DLGPROC procedure;
    int defaultId = IDOK;
    std::optional<int> result;
    std::vector<HWND> heldUp;  // disabled for as long as it runs
};

RECT pixelsOf(int x, int y, int cx, int cy) {
    return MapDialogRect({x, y, x + cx, y + cy});
}

RECT placeOf(const DialogTemplate& dialog, HWND owner) {
    const RECT client = pixelsOf(dialog.x, dialog.y, dialog.cx, dialog.cy);
    RECT r = AdjustWindowRect(client, dialog.style, false);
    r = r.moved(client.left - r.left, client.top - r.top);
    if (dialog.style & WS_CHILD) return r;

    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT over = IsWindowVisible(topLevelOf(owner)) ? GetWindowRect(topLevelOf(owner)) : screen;
    const POINT origin = dialog.x == 0 && dialog.y == 0 ? POINT{over.left + (over.width() - r.width()) / 2,
                                                                over.top + (over.height() - r.height()) / 2}
                                                        : ClientToScreen(owner, {});
    r = r.moved(origin.x, origin.y);
    if (!screen.contains({over.left + over.width() / 2, over.top + over.height() / 2})) return r;  // another screen
    r = r.moved(std::min(0, screen.right - r.right), std::min(0, screen.bottom - r.bottom));
    return r.moved(std::max(0, -r.left), std::max(0, -r.top));
}

bool createControls(HWND dialog, const DialogTemplate& layout, DialogState& state) {
    for (const DialogItem& item : layout.items) {
        const RECT r = pixelsOf(item.x, item.y, item.cx, item.cy);
        const HWND control = CreateWindow({item.className,
                                           item.text,
                                           item.style | WS_CHILD,
                                           r.left,
                                           r.top,
                                           r.width(),
                                           r.height(),
                                           dialog,
                                           item.id,
                                           {},
                                           GetWindowInstance(dialog)});
        if (!control) return false;
        SendMessage(control, WM_SETFONT, toParam(GetDialogFont()));
        if (SendMessage(control, WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON) state.defaultId = item.id;
    }
    return true;
}

// The first control takes the focus only when the dialog does, so a hidden dialog disturbs nothing.
void initialise(HWND dialog, LPARAM value) {
    const bool wantsDefaultFocus = SendMessage(dialog, WM_INITDIALOG, toParam(GetNextDlgTabItem(dialog, {})), value);
    const HWND first = GetNextDlgTabItem(dialog, {});
    if (!wantsDefaultFocus || !first || IsChild(dialog, GetFocus())) return;
    if (SendMessage(first, WM_GETDLGCODE) & DLGC_HASSETSEL) selectText(first);
    if (const WindowPtr w = find(dialog)) w->lastFocus = first;
    if (GetFocus() == dialog) SetFocus(first);
}

void passFocusOn(HWND dialog) {
    if (GetFocus() != dialog) return;
    if (const HWND remembered = rememberedFocus(*find(dialog))) {
        SetFocus(remembered);
    } else if (const HWND first = GetNextDlgTabItem(dialog, {})) {
        focusControl(first);
    }
}

LRESULT eraseBackground(HWND dialog, WPARAM dc) {
    const auto brush = HBRUSH::from(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELPARAM(toParam(dialog), CTLCOLOR_DLG)));
    FillRect(HDC::from(dc), GetClientRect(dialog), brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    return true;
}

void releaseOthers(DialogState& state) {
    for (const HWND window : std::exchange(state.heldUp, {})) EnableWindow(window, true);
}

LRESULT handleByDefault(HWND dialog, DialogState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return eraseBackground(dialog, wParam);
        case DM_GETDEFID: return state.defaultId;
        case DM_SETDEFID: state.defaultId = static_cast<int>(wParam); break;
        case WM_SETFOCUS: passFocusOn(dialog); break;
        case WM_NEXTDLGCTL:
            focusControl(lParam ? HWND::from(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0));
            break;
        case WM_CLOSE:
            if (const HWND cancel = GetDlgItem(dialog, IDCANCEL); !cancel || IsWindowEnabled(cancel)) {
                PostMessage(dialog, WM_COMMAND, IDCANCEL, commandParam(cancel, BN_CLICKED));
            }
            break;
        default: return DefWindowProc(dialog, message, wParam, lParam);
    }
    return 0;
}

}  // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto state = GetWindowData<DialogState>(dialog);
    if (!state) return DefWindowProc(dialog, message, wParam, lParam);
    if (message == WM_DESTROY) releaseOthers(*state);
    if (const LRESULT answer = state->procedure ? state->procedure(dialog, message, wParam, lParam) : 0) return answer;
    return IsWindow(dialog) ? handleByDefault(dialog, *state, message, wParam, lParam) : 0;
}

HWND CreateDialogIndirect(HINSTANCE module, const DialogTemplate& layout, HWND owner, DLGPROC procedure, LPARAM value) {
    const RECT r = placeOf(layout, owner);
    const std::string_view className = layout.className.empty() ? kDialogClass : layout.className;
    const HWND dialog = CreateWindow({className,
                                      layout.caption,
                                      layout.style & ~WS_VISIBLE,
                                      r.left,
                                      r.top,
                                      r.width(),
                                      r.height(),
                                      owner,
                                      0,
                                      {},
                                      module});
    if (!dialog) return {};

    const auto state = std::make_shared<DialogState>(DialogState{std::move(procedure)});
    SetWindowData(dialog, state);
    SendMessage(dialog, WM_SETFONT, toParam(GetDialogFont()));
    if (!createControls(dialog, layout, *state)) {
        DestroyWindow(dialog);
        return {};
    }
    initialise(dialog, value);
    if (layout.style & WS_VISIBLE && !state->result) {
        ShowWindow(dialog, SW_SHOW);
        if (layout.style & WS_CHILD && GetFocus() == owner) SetFocus(dialog);
    }
    return IsWindow(dialog) ? dialog : HWND{};
}

int core::runModal(HWND dialog, const std::vector<HWND>& heldUp) {
    const auto state = GetWindowData<DialogState>(dialog);
    if (!state) return -1;
    if (!state->result) {
        SendMessage(GetCapture(), WM_CANCELMODE);
        ReleaseCapture();
        for (const HWND window : heldUp) {
            if (window != dialog && IsWindow(window) && !EnableWindow(window, false)) state->heldUp.push_back(window);
        }
        ShowWindow(dialog, SW_SHOW);
    }
    for (MSG message; !state->result && IsWindow(dialog);) {
        if (!GetMessage(message)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (IsDialogMessage(dialog, message)) continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
    releaseOthers(*state);
    DestroyWindow(dialog);
    return state->result.value_or(IDCANCEL);
}

int DialogBoxIndirect(HINSTANCE module, const DialogTemplate& layout, HWND owner, DLGPROC procedure, LPARAM value) {
    DialogTemplate hidden = layout;
    hidden.style &= ~WS_VISIBLE;
    const HWND over = topLevelOf(owner ? owner : GetActiveWindow());
    const HWND behind = GetActiveWindow();
    // Held up from the start, since setting the dialog up may pump messages.
    const bool holdsOwner = IsWindow(over) && !EnableWindow(over, false);
    const HWND dialog = CreateDialogIndirect(module, hidden, owner ? owner : over, std::move(procedure), value);
    if (holdsOwner) EnableWindow(over, true);
    if (!GetActiveWindow()) activateAnother();
    return runModal(dialog, {over, behind});
}

void EndDialog(HWND dialog, int result) {
    const auto state = GetWindowData<DialogState>(dialog);
    if (!state) return;
    state->result = result;
    releaseOthers(*state);
    dropFocusWithin(dialog);
    ShowWindow(dialog, SW_HIDE);
    PostMessage(dialog, WM_NULL);  // so that a waiting loop looks again
}

std::optional<DialogTemplate> loadDialogTemplate(HINSTANCE module, std::string_view name) {
    const auto bytes = FindResource(module, name, RT_DIALOG);
    return bytes ? decodeDialogTemplate(*bytes) : std::nullopt;
}

RECT MapDialogRect(const RECT& units) {
    constexpr SIZE kBase = GetDialogBaseUnits();
    const auto across = [&](int x) { return (x * kBase.cx + 2) / 4; };
    const auto down = [&](int y) { return (y * kBase.cy + 4) / 8; };
    return {across(units.left), down(units.top), across(units.right), down(units.bottom)};
}

HWND GetDlgItem(HWND dialog, int id) {
    const WindowPtr w = find(dialog);
    if (!w) return {};
    const auto found = std::ranges::find(w->children, id, GetDlgCtrlID);
    return found == w->children.end() ? HWND{} : *found;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

std::string GetDlgItemText(HWND dialog, int id) {
    return GetWindowText(GetDlgItem(dialog, id));
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

void CheckDlgButton(HWND dialog, int id, bool checked) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, checked);
}

bool IsDlgButtonChecked(HWND dialog, int id) {
    return SendDlgItemMessage(dialog, id, BM_GETCHECK) != 0;
}

void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkedId) {
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(dialog, id, id == checkedId);
}

}  // namespace platform
