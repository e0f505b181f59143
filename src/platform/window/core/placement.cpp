// Where windows are and how large, and keeping their widgets there.
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>

#include "platform/draw/qt_bridge.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"

namespace platform {

using namespace core;

namespace {

// Edges wider than the rectangle leave it empty, not inverted: from 0 to 10 with 8 on both sides,
// left and right both become 8.
RECT inside(const RECT& r, const Edges& e) {
    const int left = r.left + e.left;
    const int top = r.top + e.top;
    return {left, top, std::max(left, r.right - e.right), std::max(top, r.bottom - e.bottom)};
}

RECT around(const RECT& r, const Edges& e) {
    return {r.left - e.left, r.top - e.top, r.right + e.right, r.bottom + e.bottom};
}

// Takes the menu bar and scroll bars from `room`, and answers what is left.
RECT layOutBars(Window& w, RECT room, const Edges& outside) {
    // Rectangles here count from the window's outer corner, but a widget's position counts from
    // inside the edges that the desktop draws, so those are taken off.
    const auto put = [&](QWidget* widget, const RECT& r) {
        widget->setGeometry(toQRect(r.moved(-outside.left, -outside.top)));
    };
    if (w.menuBar) {
        put(w.menuBar, {room.left, room.top, room.right, room.top + GetSystemMetrics(SM_CYMENU)});
        // The menu bar spans the full width, so its strip goes before the scroll bars are
        // measured.
        room = inside(room, {.top = GetSystemMetrics(SM_CYMENU)});
    }
    const int thickness = GetSystemMetrics(SM_CXVSCROLL);
    const OwnScrollBar& across = w.bars[SB_HORZ];
    const OwnScrollBar& down = w.bars[SB_VERT];
    // Both strips are cut off before either bar is placed, which keeps the bars from overlapping
    // in the corner.
    room = inside(room, {.right = down.shown ? thickness : 0, .bottom = across.shown ? thickness : 0});
    if (across.widget) put(across.widget, {room.left, room.bottom, room.right, room.bottom + thickness});
    if (down.widget) put(down.widget, {room.right, room.top, room.right + thickness, room.bottom});
    put(w.surface, room);
    return room;
}

// Recomputes the client area within the present rect and answers whether its size changed, which
// callers use to decide on WM_SIZE. A mere move neither invalidates nor counts.
bool layOutInside(Window& w) {
    const RECT whole{0, 0, w.rect.width(), w.rect.height()};
    const RECT before = w.client;
    // A window that wraps a control has no frame of its own here and uses its whole rect.
    w.client = layOutBars(w, w.control ? whole : inside(whole, frameEdges(w.style)), desktopEdges(w));
    if (w.control) w.control->setGeometry(w.surface->rect());

    const bool resized = before.width() != w.client.width() || before.height() != w.client.height();
    if (resized) InvalidateRect(w.handle, GetClientRect(w.handle));
    return resized;
}

// Each rect is relative to the parent's client area, so the offsets add up on the way to the top.
// A window at (100, 50) with its client at (4, 27) and a child at (10, 10) without edges give
// (114, 87). An empty handle gives the screen's origin.
POINT clientOrigin(HWND window) {
    POINT origin;
    for (WindowPtr w = find(window); w; w = find(w->parent)) {
        origin.x += w->rect.left + w->client.left;
        origin.y += w->rect.top + w->client.top;
    }
    return origin;
}

// HWND_NOTOPMOST leaves the order as it is; values other than these two go to raise.
void restack(Window& w, HWND after) {
    if (after == HWND_BOTTOM) {
        w.frame->lower();
    } else if (after != HWND_NOTOPMOST) {
        core::raise(w);
    }
}

}  // namespace

Edges core::frameEdges(DWORD style) {
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a
    // plain test would take a window with a thin border for one with a title.
    if ((style & WS_CAPTION) == WS_CAPTION) return {frame, frame + GetSystemMetrics(SM_CYCAPTION), frame, frame};
    const int width = style & (WS_DLGFRAME | WS_THICKFRAME) ? frame : style & WS_BORDER ? 1 : 0;
    return {width, width, width, width};
}

// The part of the frame that the desktop draws, outside the widget. It is empty for child windows
// and for those without a title.
Edges core::desktopEdges(const Window& window) {
    return window.isTopLevel() && window.has(WS_CAPTION) ? frameEdges(window.style) : Edges{};
}

bool core::layOut(Window& window) {
    const QRect wanted = toQRect(inside(window.rect, desktopEdges(window)));
    // The fixed size is set before the geometry, since the limits of an earlier size would
    // otherwise hold the widget back.
    if (window.isTopLevel() && !window.has(WS_THICKFRAME)) window.frame->setFixedSize(wanted.size());
    if (window.frame->geometry() != wanted || !window.frame->isVisible()) window.frame->setGeometry(wanted);
    return layOutInside(window);
}

// For changes inside an unchanged rect, such as a menu bar that comes or goes.
void core::relayOut(HWND window) {
    if (const WindowPtr w = find(window); w && layOutInside(*w)) announceSize(window);
}

// WM_SIZE carries the client size, not that of the whole window.
void core::announceSize(HWND window, bool posted) {
    const RECT client = GetClientRect(window);
    const int kind = IsIconic(window) ? SIZE_MINIMIZED : IsZoomed(window) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    if (posted) {
        PostMessage(window, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
    } else {
        SendMessage(window, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
    }
}

// Gives the window a new rect on the program's behalf and tells it afterwards; an unchanged rect
// causes no layout and no messages.
void core::place(const WindowPtr& window, const RECT& rect) {
    if (window->rect == rect) return;
    const bool moved = rect.left != window->rect.left || rect.top != window->rect.top;
    window->rect = rect;
    // normalRect keeps the last place held while neither minimised nor maximised, so that
    // restoring can return to it.
    if (!(window->style & (WS_MINIMIZE | WS_MAXIMIZE))) window->normalRect = rect;

    const bool resized = layOut(*window);
    // WM_MOVE reports the corner of the client area, so the layout must have set the client offset
    // first.
    if (moved) {
        SendMessage(window->handle, WM_MOVE, 0,
                    MAKELPARAM(rect.left + window->client.left, rect.top + window->client.top));
    }
    if (resized) announceSize(window->handle);
    if (window->mdiChild) mdiChildrenChanged(window->parent);
}

// The reverse of place: the desktop has already moved or resized the widget, and the window's
// record follows it. Its messages are posted, not sent.
void core::followDesktop(Window& topLevel) {
    const DWORD styleBefore = topLevel.style;
    const RECT before = topLevel.rect;
    topLevel.set(WS_MINIMIZE, topLevel.frame->isMinimized());
    // A frame can be both at once in Qt; minimised wins, so the two style bits are never set
    // together here.
    topLevel.set(WS_MAXIMIZE, topLevel.frame->isMaximized() && !topLevel.frame->isMinimized());
    topLevel.rect = around(fromQRect(topLevel.frame->geometry()), desktopEdges(topLevel));
    if (!(topLevel.style & (WS_MINIMIZE | WS_MAXIMIZE))) topLevel.normalRect = topLevel.rect;

    // The layout stands first in the condition so that it runs every time. A change of state is
    // announced even if the client size stays the same.
    if (layOutInside(topLevel) || topLevel.style != styleBefore) announceSize(topLevel.handle, true);
    if (before.left != topLevel.rect.left || before.top != topLevel.rect.top) {
        const POINT origin = clientOrigin(topLevel.handle);
        PostMessage(topLevel.handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
}

MINMAXINFO core::sizeLimits(HWND window) {
    constexpr int kUnlimited = 0x7FFF;
    MINMAXINFO limits{{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}, {kUnlimited, kUnlimited}};
    // The window may edit the limits in place; the pointer is good for the length of this call.
    SendMessage(window, WM_GETMINMAXINFO, 0, toParam(&limits));
    // A maximum below the minimum is lifted to it: a minimum of 300 with a maximum of 200 becomes
    // 300 for both.
    limits.ptMaxTrackSize.x = std::max(limits.ptMaxTrackSize.x, limits.ptMinTrackSize.x);
    limits.ptMaxTrackSize.y = std::max(limits.ptMaxTrackSize.y, limits.ptMinTrackSize.y);
    return limits;
}

void core::refreshSizeLimits(HWND topLevel) {
    const WindowPtr w = find(topLevel);
    if (!w || w->dying || !w->has(WS_THICKFRAME)) return;
    const MINMAXINFO limits = sizeLimits(topLevel);
    // The question in sizeLimits runs the window's own handler, which may have destroyed the
    // window.
    if (!IsWindow(topLevel)) return;
    const auto widgetSize = [&](POINT size) {
        return toQRect(inside({0, 0, size.x, size.y}, desktopEdges(*w))).size();
    };
    // The limits are eased to take in the present size, so setting them does not resize the
    // window: with a minimum of 300 and a width of 200, the minimum set is 200.
    w->frame->setMinimumSize(widgetSize(limits.ptMinTrackSize).boundedTo(w->frame->size()));
    w->frame->setMaximumSize(widgetSize(limits.ptMaxTrackSize).expandedTo(w->frame->size()));
}

void core::raise(Window& window) {
    // A hidden top-level window is left alone, while a hidden child still changes its place among
    // its siblings.
    if (!window.isTopLevel() || window.has(WS_VISIBLE)) window.frame->raise();
}

RECT GetWindowRect(HWND window) {
    const WindowPtr w = find(window);
    if (!w) return {};
    // The stored rect is relative to the parent's client area, so the parent's origin is added,
    // not the window's own.
    const POINT origin = clientOrigin(w->parent);
    return w->rect.moved(origin.x, origin.y);
}

RECT GetClientRect(HWND window) {
    const WindowPtr w = find(window);
    return w ? RECT{0, 0, w->client.width(), w->client.height()} : RECT{};
}

RECT rectInParent(HWND window) {
    const WindowPtr w = find(window);
    return w ? w->rect : RECT{};
}

POINT ClientToScreen(HWND window, POINT point) {
    const POINT origin = clientOrigin(window);
    return {point.x + origin.x, point.y + origin.y};
}

POINT ScreenToClient(HWND window, POINT point) {
    const POINT origin = clientOrigin(window);
    return {point.x - origin.x, point.y - origin.y};
}

RECT AdjustWindowRect(RECT client, DWORD style, bool hasMenu) {
    // The menu's height is added above the client before the frame goes around it. With a menu 20
    // high and a plain border, a client of 200 by 100 at the origin becomes (-1, -21, 201, 101).
    if (hasMenu) client.top -= GetSystemMetrics(SM_CYMENU);
    return around(client, frameEdges(style));
}

void MoveWindow(HWND window, int x, int y, int width, int height, bool) {
    SetWindowPos(window, {}, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveWindow(HWND window, const RECT& place, bool repaint) {
    MoveWindow(window, place.left, place.top, place.width(), place.height(), repaint);
}

void SetWindowPos(HWND window, HWND after, int x, int y, int width, int height, UINT flags) {
    WINDOWPOS wanted{window, after, x, y, width, height, flags};
    // The window may change any of the wanted values, so all that follows reads `wanted` and not
    // the arguments. It may also destroy itself, hence the lookup afterwards.
    SendMessage(window, WM_WINDOWPOSCHANGING, 0, toParam(&wanted));
    const WindowPtr w = find(window);
    if (!w) return;

    RECT rect = w->rect;
    // The move shifts the rect at its old size, and the new size is then measured from the new
    // corner; a negative size counts as zero.
    if (!(wanted.flags & SWP_NOMOVE)) rect = rect.moved(wanted.x - rect.left, wanted.y - rect.top);
    if (!(wanted.flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(0, wanted.cx);
        rect.bottom = rect.top + std::max(0, wanted.cy);
    }
    if (!(wanted.flags & SWP_NOZORDER)) restack(*w, wanted.hwndInsertAfter);
    place(w, rect);

    if (wanted.flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
    if (wanted.flags & SWP_SHOWWINDOW) ShowWindow(window, SW_SHOWNA);
    // Checked after showing or hiding, so a window that was just hidden is not activated.
    if (!(wanted.flags & SWP_NOACTIVATE) && IsWindowVisible(window)) {
        if (w->mdiChild) activateMdiChild(window, true);
        if (w->isTopLevel() && w->has(WS_CAPTION)) activate(window);
    }
}

void BringWindowToTop(HWND window) {
    // Without SWP_NOACTIVATE this can activate the window as well as raise it.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

WINDOWPLACEMENT GetWindowPlacement(HWND window) {
    const WindowPtr w = find(window);
    if (!w) return {};
    // For a minimised or maximised window the rect is the one it will return to, not the one it
    // has now.
    return {IsIconic(window) ? SW_SHOWMINIMIZED : IsZoomed(window) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL, w->normalRect};
}

void SetWindowPlacement(HWND window, const WINDOWPLACEMENT& placement) {
    const WindowPtr w = find(window);
    if (!w) return;
    w->normalRect = placement.rcNormalPosition;
    // A minimised or maximised window keeps its present place and just has the new normal rect on
    // record when ShowWindow runs.
    if (!IsIconic(window) && !IsZoomed(window)) MoveWindow(window, placement.rcNormalPosition);
    ShowWindow(window, placement.showCmd);
}

}  // namespace platform
