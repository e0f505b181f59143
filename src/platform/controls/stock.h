// What the stock controls have in common. Nothing above the platform layer includes this.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QStyleOption>

#include "platform/window/core/raw_input.h"
#include "platform/window/core/services.h"

namespace platform::core {

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The object behind a control, made at its first message.
template <class Control>
std::shared_ptr<Control> controlOf(HWND window) {
    auto control = GetWindowData<Control>(window);
    if (!control) SetWindowData(window, control = std::make_shared<Control>(window));
    return control;
}

// Sends WM_COMMAND to the control's parent.
void notifyParent(HWND control, int code);

QFont fontOf(const Window& control);

struct ControlColours {
    QColor text;
    std::optional<QColor> background;  // none lets the parent show through
};
// Asks the parent with WM_CTLCOLOR.
ControlColours askColours(HWND control, int kind);
// The palette of a control that is typed into or chosen from.
QPalette fieldPalette(HWND control);

// Repaints the whole of a control's picture, starting from its background.
class ControlPainter : public QPainter {
public:
    ControlPainter(Window& control, const ControlColours& colours);

    // Filled in with the control's size, colours, and whether it is enabled and has the focus.
    void describe(QStyleOption& option) const;

private:
    Window& control_;
    QColor text_;
};

// For a control that is a Qt widget (see adoptControl): each hands a message on as Qt's event.
void forwardKey(QWidget* widget, UINT virtualKey);
void forwardCharacter(QWidget* widget, WPARAM character);
// Takes the focus and the capture on a press. False for a message that is not the left button's or a move.
bool forwardMouse(HWND control, QWidget* widget, UINT message, LPARAM lParam);

}  // namespace platform::core
