// Takes keys and mouse actions from Qt before any widget sees them, and queues them. Only menus, scroll bars and
// open drop-down lists are left to work by themselves.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QSessionManager>
#include <QWindow>

#include "platform/draw/qt_bridge.h"
#include "platform/window/core/key_map.h"
#include "platform/window/core/raw_input.h"
#include "platform/window/core/services.h"
#include "platform/window/input.h"

namespace platform::core {

namespace {

// Qt gives wheel angles in eighths of a degree, so a usual step of 15 degrees is 120.
constexpr int kWheelNotch = 120;

// Nothing for Delete, or for a character that the code page lacks.
char characterOf(const QString& text) {
    if (text.isEmpty() || text[0] == QChar(0x7F)) return 0;
    const char character = fromQString(text.left(1))[0];
    // The conversion's '?' counts as a missing character, unless a '?' was really typed.
    return character == '?' && text[0] != '?' ? 0 : character;
}

UINT mouseMessageOf(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    // Either 0 or 1: each button's UP message is numbered one above its DOWN message.
    const UINT up = event.type() == QEvent::MouseButtonRelease;
    switch (event.button()) {
        case Qt::LeftButton: return WM_LBUTTONDOWN + up;
        case Qt::RightButton: return WM_RBUTTONDOWN + up;
        case Qt::MiddleButton: return WM_MBUTTONDOWN + up;
        // Other buttons give WM_NULL, which takeMouse does not queue.
        default: return WM_NULL;
    }
}

POINT screenPointOf(const Window& top, const QSinglePointEvent& event) {
    // Without a caption, the window may be moving with the mouse.
    if (!top.has(WS_CAPTION)) return {event.globalPosition().toPoint().x(), event.globalPosition().toPoint().y()};
    // The event's position counts from inside the desktop frame. With rect.left 100, a left edge
    // of 4 and a local x of 10, the answer is 114.
    const Edges edges = desktopEdges(top);
    const QPoint local = event.position().toPoint();
    return {top.rect.left + edges.left + local.x(), top.rect.top + edges.top + local.y()};
}

// Climbs Qt's parents to the nearest widget that is the frame of a window. A null widget, or one
// outside all frames, gives the empty handle.
HWND windowAround(const QObject* widget) {
    for (; widget; widget = widget->parent()) {
        if (const HWND window = windowOfFrame(widget)) return window;
    }
    return {};
}

// A bar in a window that takes no input does not count, so a press on it is queued like a press
// elsewhere.
bool isSelfWorking(const QWidget* widget) {
    return (qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QMenuBar*>(widget)) &&
           takesInput(windowAround(widget));
}

bool menuHasKeyboard() {
    return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

// Sits on the application, so it meets an event before the event's receiver does. Answering true
// ends the event there, and false lets Qt carry on. Keys and mouse actions are caught at the
// desktop window, before Qt hands them to a widget; of the widgets' own events, just two kinds
// matter.
class Interceptor : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver->isWidgetType()) return filterWidgetEvent(*static_cast<QWidget*>(receiver), *event);
        if (!receiver->isWindowType()) return false;
        const WindowPtr top = topLevelShownIn(receiver);
        if (!top) return false;

        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: return !menuHasKeyboard() && takeKey(*top, static_cast<QKeyEvent&>(*event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: return takeMouse(*top, static_cast<QMouseEvent&>(*event));
            case QEvent::MouseButtonDblClick: return !qtHasMouse_;  // its press has come already
            case QEvent::Wheel: return takeWheel(*top, static_cast<QWheelEvent&>(*event));
            case QEvent::Leave: queueInput({{top->handle, WM_MOUSELEAVE}}); return false;
            default: return false;
        }
    }

private:
    // Null for a desktop window that is no top-level window's frame; eventFilter then leaves its
    // events to Qt.
    static WindowPtr topLevelShownIn(const QObject* desktopWindow) {
        for (const HWND window : windowSystem().topLevels) {
            if (WindowPtr w = find(window); w->frame->windowHandle() == desktopWindow) return w;
        }
        return nullptr;
    }

    static bool filterWidgetEvent(QWidget& widget, QEvent& event) {
        // Accepting ShortcutOverride stops Qt from using the key as a shortcut, so that it comes
        // back as a KeyPress for takeKey.
        if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::InputMethod) return false;
        const HWND top = windowOfFrame(widget.window());
        if (!top || menuHasKeyboard()) return false;

        // An accent composed with a dead key comes as text, without a key of its own.
        if (event.type() == QEvent::InputMethod) {
            for (const QChar composed : static_cast<QInputMethodEvent&>(event).commitString()) {
                // Each composed character travels as a key press of VK_OTHER, with no release to
                // follow.
                queueInput({{top, WM_KEYDOWN, VK_OTHER}, 0, characterOf(composed)});
            }
        }
        event.accept();
        return true;
    }

    static bool takeKey(const Window& top, const QKeyEvent& event) {
        const bool up = event.type() == QEvent::KeyRelease;
        // Qt reports a held key as pairs of release and press. Without the releases, the queue
        // gets a run of presses and one final release.
        if (up && event.isAutoRepeat()) return true;

        const WPARAM held = heldOf(event.modifiers(), QApplication::mouseButtons());
        const bool alt = held & kAltHeld;
        const UINT key = virtualKeyOf(event.key());
        // Adding up turns WM_KEYDOWN into WM_KEYUP and WM_SYSKEYDOWN into WM_SYSKEYUP, as each
        // pair has neighbouring numbers.
        const UINT message = (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) + up;
        const LPARAM bits = (alt ? KF_ALTDOWN : 0) | (event.isAutoRepeat() ? KF_REPEAT : 0) | (up ? KF_UP : 0);
        // The test is on the virtual key, so Backtab also gives '\t' and the keypad's Enter '\r',
        // whatever text Qt supplies.
        const char character = key == VK_TAB ? '\t' : key == VK_RETURN ? '\r' : characterOf(event.text());
        queueInput({{top.handle, message, key, bits, now()}, held, up ? '\0' : character});
        return true;
    }

    // Decides whether Qt or the queue gets a mouse event. The press that starts a series settles
    // it for what follows, so a scroll bar's thumb can be dragged outside the bar and stay with
    // Qt.
    bool takeMouse(const Window& top, const QMouseEvent& event) {
        const bool overQt = !GetCapture() && isSelfWorking(top.frame->childAt(event.position().toPoint()));
        // The two are equal when no other button is down, so a second button pressed during a drag
        // does not change the owner.
        if (event.type() == QEvent::MouseButtonPress && event.buttons() == event.button()) qtHasMouse_ = overQt;
        // Must follow the line above, since an open popup overrules what lies under the mouse.
        if (QApplication::activePopupWidget()) qtHasMouse_ = true;
        const bool hovering = event.type() == QEvent::MouseMove && event.buttons() == Qt::NoButton;
        if (qtHasMouse_ && !hovering) return false;

        if (hovering && overQt) {
            // Over a part that works by itself, the window hears that the mouse has left it, and
            // not that it moved.
            queueInput({{top.handle, WM_MOUSELEAVE}});
        } else if (const UINT message = mouseMessageOf(event)) {
            const auto time = static_cast<DWORD>(event.timestamp());
            queueInput({{top.handle, message, 0, 0, time, screenPointOf(top, event)},
                        heldOf(event.modifiers(), event.buttons())});
        }
        return !hovering;  // Qt still needs to know what the mouse is over
    }

    bool takeWheel(const Window& top, const QWheelEvent& event) {
        if (QApplication::activePopupWidget()) return false;
        // A touch pad turns the wheel by fractions of a line.
        wheelRemainder_ -= event.angleDelta().y() * QApplication::wheelScrollLines();
        // Both steps round towards zero, so no movement is lost. At 3 lines a notch, a delta of 30
        // makes the remainder -90 and no line; the next 30 makes -180, which gives -1 line and
        // keeps -60. Negative lines are upwards.
        const int lines = wheelRemainder_ / kWheelNotch;
        wheelRemainder_ %= kWheelNotch;
        if (lines != 0) {
            queueInput({{top.handle, WM_MOUSEWHEEL, 0, lines, now(), screenPointOf(top, event)},
                        heldOf(event.modifiers(), event.buttons())});
        }
        return true;
    }

    // Kept between events: the moves and the release after a press go where the press went.
    bool qtHasMouse_ = false;
    int wheelRemainder_ = 0;
};

// The first visible window without a parent that answers 0 cancels the logout, and the rest are
// not asked. Nobody is asked when the session allows no interaction.
void askBeforeLoggingOut(QSessionManager& session) {
    if (!session.allowsInteraction()) return;
    for (const HWND window : childWindows({})) {
        if (IsWindowVisible(window) && !GetParent(window) && !SendMessage(window, WM_QUERYENDSESSION)) {
            return session.cancel();
        }
    }
}

}  // namespace

void interceptInput() {
    // The application object must exist by now. As the filter's parent, it also deletes it.
    qApp->installEventFilter(new Interceptor(qApp));
    QObject::connect(qApp, &QApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        for (const HWND window : windowSystem().topLevels) {
            if (!GetParent(window)) PostMessage(window, WM_ACTIVATEAPP, state == Qt::ApplicationActive);
        }
    });
    QObject::connect(qApp, &QApplication::commitDataRequest, askBeforeLoggingOut);
}

}  // namespace platform::core
