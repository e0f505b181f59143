/*
 * Gives windows scroll bars built on QScrollBar, either along their own edge or as separate
 * controls. What the user does to a bar is posted to a listener as WM_VSCROLL or WM_HSCROLL, and
 * the listener answers by calling SetScrollPos. Wheel turns take a shorter way and are sent
 * directly, one message per line. The functions for range, page and position find their bar
 * through scrollBarOf, which creates an edge bar the first time it is asked for.
 */
#include "platform/window/scroll.h"

#include <QScrollBar>

#include "platform/window/core/services.h"
#include "platform/window/paint.h"

namespace platform {

using namespace core;

namespace {

// Dragging the thumb falls to the default, since the sliderMoved connection reports it.
std::optional<UINT> requestOf(int action) {
    switch (action) {
        case QScrollBar::SliderSingleStepSub: return SB_LINEUP;
        case QScrollBar::SliderSingleStepAdd: return SB_LINEDOWN;
        case QScrollBar::SliderPageStepSub: return SB_PAGEUP;
        case QScrollBar::SliderPageStepAdd: return SB_PAGEDOWN;
        case QScrollBar::SliderToMinimum: return SB_TOP;
        case QScrollBar::SliderToMaximum: return SB_BOTTOM;
        default: return std::nullopt;
    }
}

// The bar only asks: it is the listener that moves the thumb.
QScrollBar* newScrollBar(bool vertical, HWND listener, HWND control) {
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
    bar->setRange(0, 0);
    // Without tracking, value() keeps its old figure while the thumb is dragged, and sliderMoved
    // still reports each position.
    bar->setTracking(false);
    const auto ask = [=](UINT request, int position) {
        PostMessage(listener, vertical ? WM_VSCROLL : WM_HSCROLL, request, MAKELPARAM(position, toParam(control)));
    };
    QObject::connect(bar, &QScrollBar::actionTriggered, [=](int action) {
        if (const auto request = requestOf(action)) {
            // Qt signals the action after moving the slider but before changing the value, so this
            // undoes the step. At value 10 with a step of 1 the slider stands at 11, goes back to
            // 10, and SB_LINEDOWN is posted with 10.
            bar->setSliderPosition(bar->value());
            ask(*request, bar->value());
        }
    });
    QObject::connect(bar, &QScrollBar::sliderMoved, [=](int position) { ask(SB_THUMBTRACK, position); });
    QObject::connect(bar, &QScrollBar::sliderReleased, [=] {
        ask(SB_THUMBPOSITION, bar->sliderPosition());
        ask(SB_ENDSCROLL, bar->sliderPosition());
    });
    return bar;
}

QScrollBar* scrollBarOf(HWND window, ScrollBarKind kind) {
    const WindowPtr w = find(window);
    if (!w) return nullptr;
    if (kind == SB_CTL) return qobject_cast<QScrollBar*>(w->control);

    // A reference into the window's record, so the bar created below is found again by the next
    // call. It stays hidden until ShowScrollBar.
    QScrollBar*& bar = w->bars[kind].widget;
    if (!bar) {
        bar = newScrollBar(kind == SB_VERT, window, {});
        bar->setParent(w->frame);
        bar->hide();
    }
    return bar;
}

void requestLines(HWND listener, UINT message, HWND control, int lines) {
    // The sign gives the direction and the size the number of messages: -3 sends SB_LINEUP three
    // times, and 0 sends nothing.
    for (int line = 0; line < std::abs(lines); ++line) {
        SendMessage(listener, message, lines < 0 ? SB_LINEUP : SB_LINEDOWN, MAKELPARAM(0, toParam(control)));
    }
}

}  // namespace

void SetScrollRange(HWND window, ScrollBarKind bar, int min, int max) {
    QScrollBar* widget = scrollBarOf(window, bar);
    if (!widget) return;
    // A maximum below the minimum is raised to it: 5 and 2 give the range 5 to 5, and an edge bar
    // is then hidden.
    widget->setRange(min, std::max(min, max));
    if (bar != SB_CTL) ShowScrollBar(window, bar, max > min);
}

ScrollRange GetScrollRange(HWND window, ScrollBarKind bar) {
    const QScrollBar* widget = scrollBarOf(window, bar);
    return widget ? ScrollRange{widget->minimum(), widget->maximum()} : ScrollRange{};
}

void SetScrollPage(HWND window, ScrollBarKind bar, int page) {
    if (QScrollBar* widget = scrollBarOf(window, bar)) widget->setPageStep(std::max(1, page));
}

int SetScrollPos(HWND window, ScrollBarKind bar, int position) {
    const int before = GetScrollPos(window, bar);
    if (QScrollBar* widget = scrollBarOf(window, bar)) {
        // setValue can emit sliderMoved while the thumb is held. Unblocked, a listener that sets
        // the position during a drag would be sent another SB_THUMBTRACK.
        const QSignalBlocker quiet(widget);
        widget->setValue(position);
    }
    return before;
}

int GetScrollPos(HWND window, ScrollBarKind bar) {
    const QScrollBar* widget = scrollBarOf(window, bar);
    return widget ? widget->value() : 0;
}

void ShowScrollBar(HWND window, ScrollBarKind bar, bool show) {
    if (bar == SB_CTL) {
        ShowWindow(window, show ? SW_SHOW : SW_HIDE);
    } else if (QScrollBar* widget = scrollBarOf(window, bar)) {
        // An unchanged state returns early and spares the window a new layout. A bar was found, so
        // the window exists and find() needs no check.
        if (std::exchange(find(window)->bars[bar].shown, show) == show) return;
        widget->setVisible(show);
        relayOut(window);
    }
}

bool core::scrollByWheel(HWND window, int lines) {
    // The window must exist, as its record is used unchecked. False tells the caller that no
    // vertical bar is shown and nothing was sent.
    if (!find(window)->bars[SB_VERT].shown) return false;
    requestLines(window, WM_VSCROLL, {}, lines);
    return true;
}

LRESULT core::scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowPtr w = find(window);
    const bool vertical = w->has(SBS_VERT);
    switch (message) {
        // The parent listens and this window is named as the control, whereas an edge bar reports
        // to its own window with a null control.
        case WM_CREATE: adoptControl(*w, newScrollBar(vertical, w->parent, window)); return 0;
        case WM_PAINT:
            // QScrollBar draws itself, so painting only clears the request and brings the widget's
            // enabled state in line with WS_DISABLED.
            ValidateRect(window);
            w->control->setEnabled(!w->has(WS_DISABLED));
            return 0;
        case WM_MOUSEWHEEL:
            requestLines(w->parent, vertical ? WM_VSCROLL : WM_HSCROLL, window, HIWORD(wParam));
            return 0;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform
