/*
 * Gives the controls their shared means of asking the parent for colours, painting, and passing
 * input to a Qt widget. A control's colours come from a message to its parent, and feed either a
 * palette for a widget or a ControlPainter that draws into the control's picture. Keys, characters
 * and mouse messages are rebuilt as Qt events and delivered at once. For the mouse, the capture
 * taken at a press decides whether later moves and the release are passed on.
 */
#include "platform/controls/stock.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/draw/dc.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/core/key_map.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace platform::core {

namespace {

// Works on each channel with whole numbers, rounding down: 255 and 232 give 243. The alpha is not
// carried over, so the result is opaque.
QColor halfway(const QColor& a, const QColor& b) {
    return {(a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2};
}

void sendMouse(HWND control, QWidget* widget, QEvent::Type type, LPARAM lParam) {
    const WindowPtr w = find(control);
    if (!w) return;
    const QPoint at = widget->mapFrom(w->surface, QPoint(LOWORD(lParam), HIWORD(lParam)));
    // Qt wants the button that caused the event, then those still held. A move is caused by none
    // with the left held; a release is caused by the left with none held.
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, heldModifiers());
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void notifyParent(HWND control, int code) {
    // Sent and not posted, so the parent has dealt with it by the time this returns.
    SendMessage(GetParent(control), WM_COMMAND, GetDlgCtrlID(control), commandParam(control, code));
}

QFont fontOf(const Window& control) {
    return qtFont(control.font ? control.font : GetDialogFont());
}

ControlColours askColours(HWND control, int kind) {
    const ClientDC dc;
    // Set before asking, so that a parent that picks no text colour leaves the usual one to be
    // read back below.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const auto answer = SendMessage(GetParent(control), WM_CTLCOLOR, toParam(HDC(dc)), MAKELPARAM(control.index, kind));
    const QBrush brush = qtBrush(HBRUSH::from(answer));
    return {toQColor(GetTextColor(dc)), brush.style() == Qt::NoBrush ? std::nullopt : std::optional(brush.color())};
}

// A disabled field paints in the colours its owner gives, as an enabled one does. Where the owner gives none, it is the
// ground that is dimmed and not the text, as such a field usually shows a figure to be read.
QPalette fieldPalette(HWND control) {
    const ControlColours colours = askColours(control, CTLCOLOR_EDIT);
    QPalette palette = QApplication::palette();
    const QColor ground = colours.background.value_or(palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Text, colours.text);
    palette.setColor(QPalette::Base, ground);
    if (!colours.background) {
        // Must follow the setting of Base above, which covers the disabled group as well and would
        // overwrite this.
        palette.setColor(QPalette::Disabled, QPalette::Base, halfway(ground, palette.window().color().darker(103)));
    }
    return palette;
}

ControlPainter::ControlPainter(Window& control, const ControlColours& colours)
    : control_(control), text_(colours.text) {
    // A painter needs something to draw on. When the window is gone or has no picture, drawing
    // lands on this one pixel, and callers need no check.
    static QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    ValidateRect(control.handle);
    QImage* picture = IsWindow(control.handle) ? pictureOf(control) : nullptr;
    if (picture) {
        picture->fill(colours.background.value_or(Qt::transparent));
        control.surface->update();
    }
    begin(picture ? picture : &nowhere);
    // The font and pen come after begin(), which resets the painter's settings.
    setFont(fontOf(control));
    setPen(control.has(WS_DISABLED) ? toQColor(GetSysColor(COLOR_GRAYTEXT)) : text_);
}

void ControlPainter::describe(QStyleOption& option) const {
    option.rect = QRect(0, 0, control_.client.width(), control_.client.height());
    option.fontMetrics = fontMetrics();
    option.palette = QApplication::palette();
    // Only the active group takes the parent's text colour; a disabled control keeps the palette's
    // own dimmed one.
    option.palette.setColor(QPalette::Active, QPalette::WindowText, text_);
    option.palette.setCurrentColorGroup(control_.has(WS_DISABLED) ? QPalette::Disabled : QPalette::Active);
    // Styles draw the focus mark only when State_KeyboardFocusChange is set, so it is always given
    // and State_HasFocus alone decides.
    option.state = QStyle::State_Active | QStyle::State_KeyboardFocusChange;
    option.state.setFlag(QStyle::State_Enabled, !control_.has(WS_DISABLED));
    option.state.setFlag(QStyle::State_HasFocus, GetFocus() == control_.handle && !control_.has(WS_DISABLED));
}

void forwardKey(QWidget* widget, UINT virtualKey) {
    // The event carries no text, so it moves or deletes but types nothing; characters come through
    // forwardCharacter.
    QKeyEvent event(QEvent::KeyPress, qtKeyOf(virtualKey), heldModifiers());
    QApplication::sendEvent(widget, &event);
}

void forwardCharacter(QWidget* widget, WPARAM character) {
    const auto byte = static_cast<char>(character);
    // An unknown key without modifiers keeps the widget from taking the character for a shortcut;
    // only the text counts.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, toQString({&byte, 1}));
    QApplication::sendEvent(widget, &event);
}

bool forwardMouse(HWND control, QWidget* widget, UINT message, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // When the focus is not taken the press is dropped but still counts as handled. No
            // capture is set for it here.
            if (!takeFocusByClick(control)) return true;
            SetCapture(control);
            sendMouse(control, widget,
                      message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, lParam);
            return true;
        case WM_MOUSEMOVE:
            // Moves reach the widget only while the control has the capture, as in a drag, and not
            // when the mouse merely passes over.
            if (GetCapture() == control) sendMouse(control, widget, QEvent::MouseMove, lParam);
            return true;
        case WM_LBUTTONUP:
            if (GetCapture() != control) return true;
            // Let go first, so that whatever the widget does on the release finds the control no
            // longer holding the capture.
            ReleaseCapture();
            sendMouse(control, widget, QEvent::MouseButtonRelease, lParam);
            return true;
        default: return false;
    }
}

}  // namespace platform::core
