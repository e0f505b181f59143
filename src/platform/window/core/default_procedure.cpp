// What a window does with the messages that its own procedure leaves alone.
#include <QPainter>

#include "platform/draw/dc.h"
#include "platform/draw/qt_bridge.h"
#include "platform/draw/shapes.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

namespace platform {

using namespace core;

namespace {

// A null text empties it. A top-level window shows its text in the title of its Qt frame, while a
// child with a caption has to be repainted, and an MDI child's parent is told of the change. Other
// windows only store the text here.
void setText(Window& w, const char* text) {
    w.text = text ? text : "";
    if (w.isTopLevel()) {
        w.frame->setWindowTitle(toQString(w.text));
    } else if (w.has(WS_CAPTION)) {
        w.frame->update();
        if (w.mdiChild) mdiChildrenChanged(w.parent);
    }
}

// Without a brush, the parent shows through again.
bool eraseBackground(Window& w, HDC dc) {
    if (const HBRUSH brush = w.windowClass->hbrBackground) {
        FillRect(dc, GetClientRect(w.handle), brush);
        return true;
    }
    if (QImage* picture = pictureOf(w)) {
        const QRect area = toQRect(GetClipBox(dc));
        QPainter painter(picture);
        // Painting a transparent colour in the usual mode would change nothing; Clear really
        // empties the pixels within the clip box.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
        w.surface->update(area);
    }
    // False tells the sender that no background was painted, even though the old picture was
    // cleared.
    return false;
}

// Opposite corners share a diagonal cursor. Other parts give an empty handle, which SetCursor
// turns into the arrow.
HCURSOR cursorOver(const Window& w, int part) {
    switch (part) {
        case HTCLIENT: return w.windowClass->hCursor;
        case HTLEFT:
        case HTRIGHT: return LoadCursor(IDC_SIZEWE);
        case HTTOP:
        case HTBOTTOM: return LoadCursor(IDC_SIZENS);
        case HTTOPLEFT:
        case HTBOTTOMRIGHT: return LoadCursor(IDC_SIZENWSE);
        case HTTOPRIGHT:
        case HTBOTTOMLEFT: return LoadCursor(IDC_SIZENESW);
        default: return {};
    }
}

// The parent is asked first, and so on up the chain, so an ancestor that returns true prevents any
// change. `wParam` names the window under the mouse and is passed on unchanged; the comparison
// keeps the ancestors from setting their own cursors on its behalf.
LRESULT setCursor(const Window& w, WPARAM wParam, LPARAM lParam) {
    if (SendMessage(w.parent, WM_SETCURSOR, wParam, lParam)) return true;
    if (HWND::from(wParam) == w.handle) SetCursor(cursorOver(w, LOWORD(lParam)));
    return false;
}

void runSystemCommand(HWND window, WPARAM command, LPARAM character) {
    switch (command) {
        case SC_CLOSE: SendMessage(window, WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        case SC_KEYMENU: openMenu(window, static_cast<char>(character)); break;
    }
}

// Outside the caption, a second click starts a drag just as the first does. The caption sends a
// system command rather than calling ShowWindow, so the window's own procedure can step in.
void doubleClickFrame(const Window& w, int part, POINT at) {
    if (part != HTCAPTION) return beginFrameDrag(w.handle, part, at);
    if (w.style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        SendMessage(w.handle, WM_SYSCOMMAND, SC_RESTORE);
    } else if (w.has(WS_CAPTION | WS_MAXIMIZEBOX)) {
        SendMessage(w.handle, WM_SYSCOMMAND, SC_MAXIMIZE);
    }
}

// Deals with the mouse and keyboard messages left over. Mouse activation and unused wheel turns go
// to the parent, whereas the menu and closing keys act on the top-level window, whichever child
// has the focus.
LRESULT handleInput(const Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND top = topLevelOf(w.handle);
    switch (message) {
        case WM_NCHITTEST: return hitTestFrame(w, pointFromParam(lParam));
        case WM_SETCURSOR: return setCursor(w, wParam, lParam);
        case WM_MOUSEACTIVATE: return SendMessage(w.parent, message, wParam, lParam);
        case WM_NCLBUTTONDOWN: beginFrameDrag(w.handle, static_cast<int>(wParam), pointFromParam(lParam)); break;
        case WM_NCLBUTTONDBLCLK: doubleClickFrame(w, static_cast<int>(wParam), pointFromParam(lParam)); break;
        case WM_MOUSEWHEEL:
            // A window that cannot scroll passes the turn on, so it climbs until some ancestor
            // uses it.
            if (!scrollByWheel(w.handle, HIWORD(wParam))) SendMessage(w.parent, message, wParam, lParam);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_F10) SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU);
            break;
        case WM_SYSKEYDOWN:
            // Posted, unlike the menu command above, so that the window is not closed while the
            // key is still being handled.
            if (wParam == VK_F4) PostMessage(top, WM_SYSCOMMAND, SC_CLOSE);
            break;
        // The typed character travels on as `lParam`, where runSystemCommand takes it to choose
        // the menu.
        case WM_SYSCHAR: SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam)); break;
        case WM_SYSCOMMAND: runSystemCommand(w.handle, wParam, lParam); break;
    }
    return 0;
}

}  // namespace

// Answers the general messages itself and leaves input to handleInput. A handle without a window
// gets 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowPtr w = find(window);
    if (!w) return 0;
    switch (message) {
        // True lets the creation of the window go on, and agrees to the end of the session.
        case WM_NCCREATE:
        case WM_QUERYENDSESSION: return true;
        // -1 tells a list box to treat the key in its usual way.
        case WM_CHARTOITEM:
        case WM_VKEYTOITEM: return -1;
        case WM_SETTEXT: setText(*w, fromParam<const char>(lParam)); return true;
        // Here `lParam` points to a std::string that is overwritten, not to a character buffer as
        // in WM_SETTEXT. The result is the length in bytes.
        case WM_GETTEXT: *fromParam<std::string>(lParam) = w->text; return std::ssize(w->text);
        case WM_SETFONT:
            w->font = HFONT::from(wParam);
            InvalidateRect(window);
            return 0;
        case WM_GETFONT: return toParam(w->font);
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_PAINT: PaintScope{window}; return 0;
        case WM_ERASEBKGND: return eraseBackground(*w, HDC::from(wParam));
        case WM_SETREDRAW:
            // Repaints only when drawing goes from off to on: the exchange returns the old value,
            // and the second test reads the new one. Switching it on twice invalidates once.
            if (!std::exchange(w->redraw, wParam != 0) && w->redraw) invalidateTree(window);
            return 0;
        default: return handleInput(*w, message, wParam, lParam);
    }
}

}  // namespace platform
