// The two widgets behind every window. They show what the layer has drawn, and call nothing above it.
#include <QCloseEvent>
#include <QPainter>

#include "platform/draw/qt_bridge.h"
#include "platform/window/core/services.h"
#include "platform/window/dialog.h"

namespace platform::core {

namespace {

class Frame : public QWidget {
public:
    Frame(HWND window, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), window_(window) {}

    HWND handle() const { return window_; }

protected:
    void paintEvent(QPaintEvent*) override {
        const WindowPtr w = core::find(window_);
        if (!w || (!w->isTopLevel() && w->client == RECT{0, 0, width(), height()})) return;
        QPainter painter(this);
        paintFrame(*w, painter);
    }

    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (IsWindowEnabled(window_)) PostMessage(window_, WM_SYSCOMMAND, SC_CLOSE);
    }

    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool placed = type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange;
        if (isWindow() && event->spontaneous() && placed) {
            if (const WindowPtr w = core::find(window_)) followDesktop(*w);
        }
        // The desktop may hand the keyboard to a window that a box is holding up.
        if (isWindow() && type == QEvent::WindowActivate && !IsWindowEnabled(window_)) passActivationOn();
        return QWidget::event(event);
    }

    bool focusNextPrevChild(bool) override { return false; }

private:
    static void passActivationOn() {
        const WindowPtr active = core::find(windowSystem().active);
        if (active && active->has(WS_VISIBLE) && !active->has(WS_DISABLED)) active->frame->activateWindow();
    }

    HWND window_;
};

class Surface : public QWidget {
public:
    Surface(HWND window, QWidget* frame) : QWidget(frame), window_(window) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const WindowPtr w = core::find(window_);
        if (w && !w->picture.isNull()) QPainter(this).drawImage(0, 0, w->picture);
    }

private:
    HWND window_;
};

Qt::WindowFlags desktopFlags(const Window& window) {
    if (window.windowClass->style & CS_TOOLTIP) return Qt::ToolTip | Qt::WindowDoesNotAcceptFocus;
    if (!window.has(WS_DLGFRAME)) return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (!window.has(WS_CAPTION)) return Qt::Dialog | Qt::FramelessWindowHint;

    const bool isDialog = window.owner && !window.has(WS_MINIMIZEBOX);
    Qt::WindowFlags flags = (isDialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.has(WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window.has(WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    if (window.has(WS_MAXIMIZEBOX)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

void createWidgets(Window& window) {
    if (window.isTopLevel()) {
        const WindowPtr owner = find(window.owner);
        window.frame = new Frame(window.handle, owner ? owner->frame.data() : nullptr, desktopFlags(window));
        window.frame->setWindowTitle(toQString(window.text));
        window.frame->setMouseTracking(true);
        if (window.windowClass->hIcon) window.frame->setWindowIcon(qtIcon(window.windowClass->hIcon));
    } else {
        window.frame = new Frame(window.handle, find(window.parent)->surface, {});
        window.frame->hide();
    }
    window.surface = new Surface(window.handle, window.frame);
}

HWND windowOfFrame(const QObject* widget) {
    const auto* frame = dynamic_cast<const Frame*>(widget);
    return frame && IsWindow(frame->handle()) ? frame->handle() : HWND{};
}

void adoptControl(Window& window, QWidget* control) {
    window.control = control;
    control->setParent(window.surface);
    control->setFocusPolicy(Qt::NoFocus);
    control->setContextMenuPolicy(Qt::NoContextMenu);
    control->setAcceptDrops(false);
    control->show();
    layOut(window);
}

}  // namespace platform::core
