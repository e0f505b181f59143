// Making and destroying windows.
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"

namespace platform {

using namespace core;

namespace {

// A window that leaves its place to the layer takes most of the screen, in the middle.
RECT firstPlace(const CREATESTRUCT& wanted) {
    // A child is placed within its parent's client area, any other window within the screen.
    const bool child = wanted.style & WS_CHILD;
    const RECT room = child ? GetClientRect(wanted.hwndParent)
                            : RECT{0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
    const bool sized = wanted.cx != CW_USEDEFAULT;
    // The width alone tells whether a size was given: with cx at CW_USEDEFAULT, cy is ignored, and
    // x rules y in the same way. In a room 1600 wide, an unsized window is 1400 wide and starts at
    // 100.
    const int width = std::max(0, sized ? wanted.cx : room.width() * 7 / 8);
    const int height = std::max(0, sized ? wanted.cy : room.height() * 7 / 8);
    const bool placed = wanted.x != CW_USEDEFAULT;
    const int x = placed ? wanted.x : std::max(0, (room.width() - width) / 2);
    const int y = placed ? wanted.y : std::max(0, (room.height() - height) / 2);
    return {x, y, x + width, y + height};
}

// Null when the class is unknown, when a child's parent is missing or being destroyed, or when no
// handle is free. Nothing has been registered by then, so there is nothing to undo.
WindowPtr newWindow(const CREATESTRUCT& wanted) {
    static HWND lastHandle;

    auto windowClass = findClass(wanted.lpszClass);
    const WindowPtr relative = find(wanted.hwndParent);
    const bool child = wanted.style & WS_CHILD;
    if (!windowClass || (child && (!relative || relative->dying))) return nullptr;

    auto w = std::make_shared<Window>();
    w->handle = nextFreeHandle(lastHandle, windowSystem().windows);
    if (!w->handle) return nullptr;
    w->procedure = windowClass->lpfnWndProc;
    w->windowClass = std::move(windowClass);
    w->instance = wanted.hInstance;
    // The window starts hidden and in its normal state. CreateWindow shows or maximises it after
    // its procedure has handled WM_CREATE.
    w->style = wanted.style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    // A window that is neither child nor popup has a caption, asked for or not.
    if (!(wanted.style & (WS_CHILD | WS_POPUP))) w->set(WS_CAPTION, true);
    w->id = wanted.id;
    w->text = wanted.lpszName;
    w->rect = w->normalRect = firstPlace(wanted);
    if (child) {
        w->parent = wanted.hwndParent;
        w->mdiChild = w->has(WS_CAPTION) && isOfClass(w->parent, "MDIClient");
    } else {
        // The owner is a top-level window, even if the caller named a child inside it.
        w->owner = topLevelOf(wanted.hwndParent);
    }

    windowSystem().windows[w->handle] = w;
    siblingsOf(*w).push_back(w->handle);
    createWidgets(*w);
    layOut(*w);
    return w;
}

// Sends WM_DESTROY to a parent before its children. The list is copied because a procedure may
// destroy windows meanwhile, and a child already marked is being dealt with elsewhere.
void announceDestruction(const WindowPtr& w) {
    w->dying = true;
    SendMessage(w->handle, WM_DESTROY);
    for (const HWND child : std::vector(w->children)) {
        if (const WindowPtr c = find(child); c && !c->dying) announceDestruction(c);
    }
}

// Works from the innermost windows outwards, so children get WM_NCDESTROY before their parent.
// Each call takes its window out of the parent's list, which is what ends the loop.
void release(const WindowPtr& w) {
    while (!w->children.empty()) release(find(w->children.back()));
    SendMessage(w->handle, WM_NCDESTROY);
    if (!IsWindow(w->handle)) return;

    WindowSystem& system = windowSystem();
    dropFocusWithin(w->handle);
    if (system.capture == w->handle) system.capture = {};
    if (system.active == w->handle) system.active = {};
    system.awaitingPaint.erase(w->handle);
    forgetMessages(w->handle);
    DestroyMenu(w->menu);
    // The siblings are stored with the parent, which may be gone already.
    if (w->isTopLevel() || IsWindow(w->parent)) std::erase(siblingsOf(*w), w->handle);
    system.windows.erase(w->handle);
    w->frame->hide();
    // The frame may be in the middle of handling the very event that led here, so Qt deletes it
    // later.
    w->frame->deleteLater();
}

void destroyOwnedWindows(HWND owner) {
    for (const HWND other : std::vector(windowSystem().topLevels)) {
        if (GetWindow(other, GW_OWNER) == owner) DestroyWindow(other);
    }
}

}  // namespace

HWND CreateWindow(const CREATESTRUCT& description) {
    const WindowPtr w = newWindow(description);
    if (!w) return {};
    const HWND window = w->handle;
    if (description.hMenu) SetMenu(window, description.hMenu);

    // The procedure is told the real rectangle, with CW_USEDEFAULT already worked out.
    CREATESTRUCT made = description;
    made.x = w->rect.left;
    made.y = w->rect.top;
    made.cx = w->rect.width();
    made.cy = w->rect.height();
    callHooks(WH_CBT, HCBT_CREATEWND, toParam(window), toParam(&made));
    SendMessage(window, WM_NCCREATE, 0, toParam(&made));
    // A window that refuses with -1 is gone from here on, and the last line then answers the empty
    // handle.
    if (SendMessage(window, WM_CREATE, 0, toParam(&made)) == -1) DestroyWindow(window);
    announceSize(window);

    if (description.style & WS_VISIBLE) {
        ShowWindow(window, description.style & WS_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
    return IsWindow(window) ? window : HWND{};
}

bool DestroyWindow(HWND window) {
    const WindowPtr w = find(window);
    // A second call for the same window, say from its own WM_DESTROY, answers false.
    if (!w || w->dying) return false;
    w->dying = true;
    callHooks(WH_CBT, HCBT_DESTROYWND, toParam(window), 0);
    if (w->isTopLevel()) destroyOwnedWindows(window);

    // A field that goes with its window is not checked on the way.
    const bool hadFocus = isWithin(window, GetFocus());
    dropFocusWithin(window);
    announceDestruction(w);
    if (IsWindow(window)) release(w);

    // w still holds the window's data here, though its handle is no longer registered.
    if (w->mdiChild) mdiChildGone(w->parent, window);
    if (!GetActiveWindow()) activateAnother();
    if (hadFocus && !GetFocus() && w->parent) SetFocus(w->parent);
    return true;
}

}  // namespace platform
