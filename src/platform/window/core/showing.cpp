// Showing, hiding, minimising, maximising and disabling windows.
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace platform {

using namespace core;

namespace {

constexpr DWORD kSizeStates = WS_MINIMIZE | WS_MAXIMIZE;
constexpr std::string_view kHiddenWithOwner = "hidden with its owner";

DWORD stateAfter(int command, DWORD style) {
    switch (command) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE: return WS_MINIMIZE;
        case SW_SHOWMAXIMIZED: return WS_MAXIMIZE;
        case SW_SHOWNORMAL:
        case SW_SHOWNOACTIVATE:
        case SW_RESTORE: return 0;
        default: return style & kSizeStates;
    }
}

bool activates(int command) {
    return command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED || command == SW_SHOW || command == SW_RESTORE;
}

void setState(const WindowPtr& w, DWORD state) {
    if ((w->style & kSizeStates) == state) return;
    if (w->mdiChild) return setMdiChildState(w, state);
    if (!w->isTopLevel()) return;
    w->style = (w->style & ~kSizeStates) | state;
    w->frame->setWindowState(state == WS_MINIMIZE   ? Qt::WindowMinimized
                             : state == WS_MAXIMIZE ? Qt::WindowMaximized
                                                    : Qt::WindowNoState);
}

// The window may refuse, by taking SWP_SHOWWINDOW out of the request.
void show(const WindowPtr& w, bool activating) {
    WINDOWPOS request{.hwnd = w->handle, .flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER};
    SendMessage(w->handle, WM_WINDOWPOSCHANGING, 0, toParam(&request));
    if (!(request.flags & SWP_SHOWWINDOW)) return;
    SendMessage(w->handle, WM_SHOWWINDOW, true);
    if (w->isTopLevel()) refreshSizeLimits(w->handle);
    if (w->dying) return;

    w->set(WS_VISIBLE, true);
    invalidateTree(w->handle);
    w->frame->setAttribute(Qt::WA_ShowWithoutActivating, !activating);
    w->frame->show();
    if (isWithin(w->handle, GetFocus())) showFocus();
}

void hide(const WindowPtr& w) {
    SendMessage(w->handle, WM_SHOWWINDOW, false);
    if (!IsWindow(w->handle)) return;
    w->set(WS_VISIBLE, false);
    w->frame->hide();
    if (isWithin(w->handle, GetCapture())) ReleaseCapture();
    if (GetActiveWindow() == w->handle) activateAnother();
    if (GetFocus() == w->handle && w->parent && !w->mdiChild) SetFocus(w->parent);
}

}  // namespace

bool ShowWindow(HWND window, int command) {
    const WindowPtr w = find(window);
    if (!w || w->dying) return false;
    const bool wasVisible = w->has(WS_VISIBLE);

    if (command == SW_HIDE) {
        if (wasVisible) hide(w);
    } else {
        setState(w, stateAfter(command, w->style));
        if (!wasVisible) show(w, activates(command));
    }
    if (w->mdiChild) mdiChildrenChanged(w->parent);
    if (activates(command) && w->has(WS_VISIBLE)) {
        if (w->isTopLevel()) activate(window);
        if (w->mdiChild) activateMdiChild(window, true);
    }
    return wasVisible;
}

void ShowOwnedPopups(HWND owner, bool show) {
    for (const HWND popup : childWindows({})) {
        if (GetWindow(popup, GW_OWNER) != owner) continue;
        if (show && RemoveProp(popup, kHiddenWithOwner)) ShowWindow(popup, SW_SHOWNA);
        if (!show && ShowWindow(popup, SW_HIDE)) SetProp(popup, kHiddenWithOwner, true);
    }
}

bool IsWindowVisible(HWND window) {
    const WindowPtr w = find(window);
    return w && w->has(WS_VISIBLE) && (w->isTopLevel() || IsWindowVisible(w->parent));
}

bool IsIconic(HWND window) {
    return GetWindowStyle(window) & WS_MINIMIZE;
}

bool IsZoomed(HWND window) {
    return GetWindowStyle(window) & WS_MAXIMIZE;
}

// A disabled control keeps the focus, so that Tab goes on from where the user was; its keys go to its parent.
bool EnableWindow(HWND window, bool enable) {
    const WindowPtr w = find(window);
    if (!w) return false;
    const bool wasDisabled = w->has(WS_DISABLED);
    if (wasDisabled != enable) return wasDisabled;

    w->set(WS_DISABLED, !enable);
    if (!enable && isWithin(window, GetCapture())) {
        SendMessage(GetCapture(), WM_CANCELMODE);
        ReleaseCapture();
    }
    if (w->parent) InvalidateRect(window);
    SendMessage(window, WM_ENABLE, enable);
    if (enable && GetFocus() == window) showFocus();
    return wasDisabled;
}

bool IsWindowEnabled(HWND window) {
    return IsWindow(window) && !(GetWindowStyle(window) & WS_DISABLED);
}

}  // namespace platform
