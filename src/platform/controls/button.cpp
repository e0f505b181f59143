/*
 * Runs push buttons, check boxes, radio buttons and group boxes in one class, told apart by the
 * type bits of the window's style, which are read anew at each use. Messages come in through the
 * window procedure and go to the object that belongs to the window. A press starts with the mouse
 * or the space bar, shows as pushed, and ends with or without a click; a click updates the check
 * marks first and then tells the parent. Changes of state merely ask for a repaint, and WM_PAINT
 * later draws through Qt's style or has the owner draw.
 */
#include "platform/controls/button.h"

#include <QApplication>

#include "platform/controls/owner_draw.h"
#include "platform/controls/stock.h"
#include "platform/draw/qt_bridge.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

namespace platform::core {

namespace {

constexpr int kGroupCaptionIndent = 10;
constexpr int kGroupCaptionGap = 4;
constexpr int kGroupCornerRadius = 4;

DWORD typeOf(HWND button) {
    return GetWindowStyle(button) & BS_TYPEMASK;
}

class Button {
public:
    explicit Button(HWND window) : window_(window) {}

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_PAINT: paint(*find(window_)); return 0;
            case WM_GETDLGCODE: return dialogCode();
            case BM_GETCHECK: return checked_;
            // Setting the check by message does not notify the parent; only click does.
            case BM_SETCHECK: change(checked_, wParam != 0); return 0;
            case BM_SETSTATE: change(pushed_, wParam != 0); return 0;
            case BM_GETSTATE:
                return (checked_ ? BST_CHECKED : 0) | (pushed_ ? BST_PUSHED : 0) |
                       (GetFocus() == window_ ? BST_FOCUS : 0);
            case BM_SETSTYLE:
                // Only the type bits are replaced, so BS_RELIEF, BS_LEFTTEXT and the rest of the
                // style stay.
                SetWindowStyle(window_, (GetWindowStyle(window_) & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK));
                return 0;
            case BM_CLICK: click(); return 0;
            case WM_NCHITTEST:
                // The frame lets the mouse through to the controls that lie within it.
                if (typeOf(window_) == BS_GROUPBOX) return HTTRANSPARENT;
                break;
            case WM_KILLFOCUS:
            // A press that is interrupted ends without a click. The repaint that follows shows the
            // new focus.
            case WM_CANCELMODE: endPress(false); [[fallthrough]];
            case WM_SETFOCUS:
            case WM_SETTEXT: InvalidateRect(window_); break;
            default: handleInput(message, wParam, lParam);
        }
        return DefWindowProc(window_, message, wParam, lParam);
    }

private:
    void handleInput(UINT message, WPARAM wParam, LPARAM lParam) {
        // Reads lParam as a point, so it may be called for mouse messages only.
        const auto isInside = [&] { return GetClientRect(window_).contains(pointFromParam(lParam)); };
        switch (message) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
                if (!takeFocusByClick(window_)) break;
                // With the capture, moves and the release arrive even when the pointer has left
                // the button.
                SetCapture(window_);
                beginPress();
                break;
            case WM_MOUSEMOVE:
                change(hot_, isInside());
                // While the mouse is held, dragging off the button raises it and dragging back
                // sinks it. A press by the space bar takes no capture, so moves don't disturb it.
                if (GetCapture() == window_) change(pushed_, hot_);
                break;
            case WM_MOUSELEAVE: change(hot_, false); break;
            // Letting go outside the button gives up the click.
            case WM_LBUTTONUP: endPress(isInside()); break;
            case WM_KEYDOWN:
                if (wParam == VK_SPACE) beginPress();
                break;
            case WM_KEYUP:
                if (wParam == VK_SPACE) endPress(true);
                break;
        }
    }

    LRESULT dialogCode() const {
        switch (typeOf(window_)) {
            case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
            case BS_GROUPBOX: return DLGC_STATIC;
            default: return DLGC_BUTTON;
        }
    }

    void change(bool& state, bool value) {
        // Repaints only on a real change, so a stream of mouse moves inside the button costs one
        // repaint at most.
        if (std::exchange(state, value) != value) InvalidateRect(window_);
    }

    void beginPress() {
        pressing_ = true;
        change(pushed_, true);
    }

    void endPress(bool clicked) {
        // A release without a press begun here is ignored. The flag is cleared before the click,
        // so if the click takes the focus away, the WM_KILLFOCUS finds nothing left to end.
        if (!std::exchange(pressing_, false)) return;
        if (GetCapture() == window_) ReleaseCapture();
        change(pushed_, false);
        if (clicked) click();
    }

    void click() {
        // BM_CLICK comes here without any press, so the check for a disabled button has to be made
        // here.
        if (!IsWindowEnabled(window_)) return;
        // Only the automatic types change their own mark. BS_CHECKBOX and BS_RADIOBUTTON leave
        // that to whoever gets the notification.
        if (typeOf(window_) == BS_AUTOCHECKBOX) SendMessage(window_, BM_SETCHECK, !checked_);
        if (typeOf(window_) == BS_AUTORADIOBUTTON) {
            for (const HWND other : groupOf(window_)) {
                const bool isRadio = isOfClass(other, "Button") && typeOf(other) == BS_AUTORADIOBUTTON;
                // The comparison is the new check state: 1 for the clicked button and 0 for the
                // other automatic radio buttons in its group. Clicking a checked one leaves it
                // checked.
                if (isRadio) SendMessage(other, BM_SETCHECK, other == window_);
            }
        }
        // Comes last, so a parent that asks for the check state gets the new one.
        notifyParent(window_, BN_CLICKED);
    }

    void paint(Window& w) {
        switch (typeOf(window_)) {
            case BS_OWNERDRAW: return askOwnerToDraw(w);
            case BS_GROUPBOX: return paintGroupBox(w);
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX: return paintAs(w, QStyle::CE_CheckBox);
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return paintAs(w, QStyle::CE_RadioButton);
            default: return paintAs(w, w.has(BS_RELIEF) ? QStyle::CE_PushButton : QStyle::CE_PushButtonLabel);
        }
    }

    void paintAs(Window& w, QStyle::ControlElement element) const {
        ControlPainter painter(w, {askColours(window_, CTLCOLOR_BTN).text});
        QStyleOptionButton option;
        painter.describe(option);
        option.text = toQString(w.text);
        option.state |= checked_ ? QStyle::State_On : QStyle::State_Off;
        option.state |= pushed_ ? QStyle::State_Sunken : QStyle::State_Raised;
        option.state.setFlag(QStyle::State_MouseOver, hot_);
        if (typeOf(window_) == BS_DEFPUSHBUTTON) option.features |= QStyleOptionButton::DefaultButton;
        // Reversing the direction puts the mark to the right of its text.
        if (w.has(BS_LEFTTEXT)) option.direction = Qt::RightToLeft;
        // CE_PushButtonLabel draws no face of its own, so the face has to be painted before the
        // label.
        if (element == QStyle::CE_PushButtonLabel) paintPlainFace(painter, option);
        QApplication::style()->drawControl(element, &option, &painter);
    }

    void paintPlainFace(QPainter& painter, const QStyleOptionButton& option) const {
        const bool focused = option.state & QStyle::State_HasFocus;
        const bool marked = focused || option.features & QStyleOptionButton::DefaultButton;
        painter.fillRect(option.rect, toQColor(GetSysColor(pushed_ ? COLOR_INACTIVECAPTION : COLOR_BTNFACE)));
        painter.setPen(toQColor(GetSysColor(marked ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW)));
        // A one-pixel outline reaches a pixel beyond the rectangle's width and height. Taking 1
        // off keeps an 80-pixel button within columns 0 to 79.
        painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
        if (focused) painter.drawRect(option.rect.adjusted(1, 1, -2, -2));
    }

    void paintGroupBox(Window& w) const {
        ControlPainter painter(w, {askColours(window_, CTLCOLOR_BTN).text});
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        const QString text = toQString(w.text);
        const QRect area = toQRect(GetClientRect(window_));
        // The caption is measured in the bold font, which must therefore be set before this.
        const QRect caption({kGroupCaptionIndent, 0}, painter.fontMetrics().size(Qt::TextShowMnemonic, text));
        painter.drawText(caption, Qt::TextShowMnemonic | Qt::TextDontClip, text);

        const int gap = text.isEmpty() ? 0 : kGroupCaptionGap;
        // The frame is cut out around the caption, with a gap on either side. The text has to be
        // drawn before this clip, which would hide it.
        painter.setClipRegion(QRegion(area) - caption.adjusted(-gap, 0, gap, 0));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(toQColor(GetSysColor(COLOR_BTNSHADOW)).lighter(108));
        const int radius = w.has(BS_RELIEF) ? kGroupCornerRadius : 0;
        const int middle = caption.height() / 2;  // a whole pixel, and half a pixel below it the line is sharp
        // The top edge runs through the middle of the caption: at a height of 17 it lies at 8.5.
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, middle + 0.5, -0.5, -0.5), radius, radius);
    }

    void askOwnerToDraw(Window& w) const {
        { const ControlPainter erase(w, {}); }
        // The painter above exists only within its braces, so it has finished with the window
        // before the owner draws.
        const ClientDC dc(window_);
        const UINT state = (pushed_ ? ODS_SELECTED : 0) | (w.has(WS_DISABLED) ? ODS_DISABLED : 0) |
                           (GetFocus() == window_ ? ODS_FOCUS : 0) | (hot_ ? ODS_HOTLIGHT : 0);
        // Lives on the stack for the length of the SendMessage; the owner must not keep its
        // address.
        DRAWITEMSTRUCT item{ODT_BUTTON, w.id, 0, ODA_DRAWENTIRE, state, window_, dc, GetClientRect(window_)};
        SendMessage(w.parent, WM_DRAWITEM, w.id, toParam(&item));
    }

    HWND window_;
    bool checked_ = false;
    // How it looks, which BM_SETSTATE can set without a press.
    bool pushed_ = false;
    bool pressing_ = false;  // the mouse button or the space bar is being held on it
    bool hot_ = false;
};

}  // namespace

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return controlOf<Button>(window)->handle(message, wParam, lParam);
}

}  // namespace platform::core
