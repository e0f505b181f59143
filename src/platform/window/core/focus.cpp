// The focus and the active window. The layer decides where they are, and tells Qt afterwards.
#include <QApplication>
#include <algorithm>

#include "platform/window/core/services.h"
#include "platform/window/input.h"

namespace platform {

using namespace core;

namespace {

bool isDying(HWND window) {
    for (WindowPtr w = find(window); w; w = find(w->parent)) {
        if (w->dying) return true;
    }
    return false;
}

void rememberInAncestors(HWND window) {
    for (WindowPtr w = find(find(window)->parent); w; w = find(w->parent)) w->lastFocus = window;
}

void tellActivation(HWND window, bool active, HWND other) {
    SendMessage(window, WM_NCACTIVATE, active);
    SendMessage(window, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, MAKELPARAM(toParam(other), IsIconic(window)));
}

void bringForward(Window& w) {
    std::vector<HWND>& order = windowSystem().topLevels;
    std::erase(order, w.handle);
    order.insert(order.begin(), w.handle);
    if (w.has(WS_VISIBLE) && !w.has(WS_DISABLED)) {
        w.frame->raise();
        w.frame->activateWindow();
    }
}

}  // namespace

void core::activate(HWND topLevel, bool restoreFocus) {
    WindowSystem& system = windowSystem();
    const WindowPtr w = find(topLevel);
    if (!w || w->dying) return;

    if (const HWND previous = std::exchange(system.active, topLevel); previous != topLevel) {
        bringForward(*w);
        callHooks(WH_CBT, HCBT_ACTIVATE, toParam(topLevel), 0);
        tellActivation(previous, false, topLevel);
        if (system.active == topLevel) tellActivation(topLevel, true, previous);
    }
    if (restoreFocus && system.active == topLevel && !isWithin(topLevel, system.focus)) {
        const HWND remembered = rememberedFocus(*w);
        SetFocus(remembered ? remembered : topLevel);
    }
}

void core::activateAnother() {
    for (const HWND candidate : childWindows({})) {
        const WindowPtr w = find(candidate);
        if (w->has(WS_VISIBLE | WS_CAPTION) && !w->has(WS_DISABLED) && !w->dying) return activate(candidate);
    }
    windowSystem().active = {};
}

HWND core::rememberedFocus(const Window& window) {
    for (WindowPtr w = find(window.lastFocus); w && !w->dying; w = find(w->parent)) {
        if (w->handle == window.handle) return window.lastFocus;
        if (!w->has(WS_VISIBLE) || w->has(WS_DISABLED)) break;
    }
    return {};
}

void core::dropFocusWithin(HWND window) {
    WindowSystem& system = windowSystem();
    if (!isWithin(window, system.focus)) return;
    system.focus = {};
    ++system.focusChanges;
}

void core::showFocus() {
    const WindowPtr w = find(windowSystem().focus);
    if (!w) return;
    if (w->control && !w->has(WS_DISABLED)) w->control->setEnabled(true);
    w->frame->window()->setAttribute(Qt::WA_KeyboardFocusChange);  // or a combo box would not look focused
    // For this reason alone, a line edit that loses Qt's focus keeps its selection.
    (w->control ? w->control : w->frame->window())->setFocus(Qt::ActiveWindowFocusReason);
}

HWND SetFocus(HWND window) {
    WindowSystem& system = windowSystem();
    const HWND before = system.focus;
    if (window && (!IsWindowEnabled(window) || isDying(window))) return {};
    if (window == before) return before;

    if (window) {
        activate(topLevelOf(window), false);
        activateMdiChild(mdiChildAround(window), false);
        if (!IsWindow(window) || system.focus == window) return before;
        rememberInAncestors(window);
    }

    const HWND loser = std::exchange(system.focus, window);
    const unsigned change = ++system.focusChanges;
    SendMessage(loser, WM_KILLFOCUS, toParam(window));
    if (system.focusChanges != change) return before;
    showFocus();
    SendMessage(window, WM_SETFOCUS, toParam(loser));
    return before;
}

HWND GetFocus() {
    return windowSystem().focus;
}

HWND GetActiveWindow() {
    return windowSystem().active;
}

bool hasUsersAttention(HWND window) {
    const WindowPtr top = find(topLevelOf(window));
    return top && QApplication::activeWindow() == top->frame && !QApplication::activePopupWidget();
}

HWND SetActiveWindow(HWND window) {
    const HWND before = GetActiveWindow();
    activate(topLevelOf(window));
    activateMdiChild(mdiChildAround(window), true);
    return before;
}

}  // namespace platform
