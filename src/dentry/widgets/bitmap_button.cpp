/*
 * Puts a picture button together from two windows: an outer one that the dialog knows, and an
 * owner-drawn "Button" child, the face, that fills it. The face takes focus and mouse and reports
 * to the outer window, which paints it, keeps the pressed state and passes clicks on to the
 * dialog. Both window procedures find the same BitmapButton through the outer window's data, which
 * is set during WM_CREATE. Callers change the button by messages, which the functions at the end
 * wrap.
 */
#include "dentry/widgets/bitmap_button.h"

#include "dentry/core/state.h"
#include "dentry/widgets/button_face.h"
#include "dentry/widgets/procedures.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/owner_draw.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"

using namespace platform;

namespace dentry {
namespace {

// One object serves both windows: handle answers for the outer one and handleFace for the face.
class BitmapButton {
public:
    explicit BitmapButton(HWND window);

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleFace(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // All of the given bits must be set, so stuckDown needs toggle and sticky together, 0x6000.
    bool hasStyle(DWORD bits) const { return (GetWindowStyle(window_) & bits) == bits; }
    bool stuckDown() const { return hasStyle(kButtonToggle | kButtonSticky) && pressed_; }
    DisplayFlags display() const;
    void setFace(std::string_view fields);
    void setOwnText(const char* text) const;
    void repaint() const { InvalidateRect(face_); }
    void draw(const DRAWITEMSTRUCT& item) const;

    bool setPressed(bool pressed);
    void raiseRestOfGroup(bool backwards) const;
    void click();
    void pressByMnemonic();

    HWND window_;
    HWND face_;
    HWND lastFocus_;  // where the focus came from
    // The face's procedure from before it was subclassed; handleFace passes on to it whatever it
    // does not deal with.
    WNDPROC buttonProcedure_ = nullptr;
    ButtonPictures pictures_;
    // The lasting state of toggles and options. A plain button looks pressed while it is held,
    // which the draw item reports instead.
    bool pressed_ = false;
    COLORREF optionText_ = GetSysColor(COLOR_BTNTEXT);
    COLORREF optionBackground_ = GetSysColor(COLOR_BTNFACE);
};

// The window data is not set until this returns. Messages that either window gets meanwhile take
// the default paths in the two procedures below.
BitmapButton::BitmapButton(HWND window) : window_(window) {
    const RECT client = GetClientRect(window);
    face_ = CreateWindow({.lpszClass = "Button",
                          .style = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_OWNERDRAW,
                          .cx = client.width(),
                          .cy = client.height(),
                          .hwndParent = window,
                          .id = GetDlgCtrlID(window)});
    setFace(GetWindowText(window));
    buttonProcedure_ = SubclassWindow(face_, SUBCLASSEDBUTTONPROC);
}

DisplayFlags BitmapButton::display() const {
    const DEntryState* const state = stateOf(window_);
    return state ? state->display : DisplayFlags{};
}

// The fields are caption, up, down and disabled picture; missing ones count as empty. "Save,disk"
// gives a caption and an up picture only. Without an up picture the other two are not loaded
// either.
void BitmapButton::setFace(std::string_view fields) {
    enum { Caption, Up, Down, Disabled, FieldCount };
    std::vector<std::string_view> names = split(fields, ',');
    names.resize(FieldCount);

    // The old pictures go first, so a face that names none, or may not show any, ends up without
    // them.
    pictures_ = {};
    const DEntryState* const state = stateOf(window_);
    if (state && !names[Up].empty() && (!state->display.lowResolution || hasStyle(kButtonAlwaysPictures))) {
        const auto load = [&](int field) {
            return Owned(names[field].empty() ? HBITMAP{} : LoadBitmap(state->bitmapModule, names[field]));
        };
        pictures_ = {load(Up), load(Down), load(Disabled)};
    }
    SetWindowText(face_, names[Caption]);
    repaint();
}

void BitmapButton::setOwnText(const char* text) const {
    // Goes straight to the default procedure, because SetWindowText would send WM_SETTEXT back to
    // handle, which calls this method.
    DefWindowProc(window_, WM_SETTEXT, 0, toParam(text));
}

void BitmapButton::draw(const DRAWITEMSTRUCT& item) const {
    const bool latches = hasStyle(kButtonToggle) || hasStyle(kButtonOption);
    // An option does not show the mouse button being held; it changes only once it is chosen.
    const bool held = (item.itemState & ODS_SELECTED) && !hasStyle(kButtonOption);
    const ButtonFace face{.caption = GetWindowText(face_),
                          .area = item.rcItem,
                          .pressed = held || (latches && pressed_),
                          .enabled = IsWindowEnabled(window_),
                          .focused = (item.itemState & ODS_FOCUS) != 0,
                          .underMouse = (item.itemState & ODS_HOTLIGHT) != 0};
    if (hasStyle(kButtonOption)) return drawOptionButton(item.hDC, face, pictures_, optionText_, optionBackground_);

    // Later lines win: wide beats small, and small beats the low-resolution choice. On a
    // low-resolution screen no pictures are loaded unless the style insists, so the caption gets
    // the wide layout.
    ButtonLayout layout = ButtonLayout::Tall;
    if (display().lowResolution && !hasStyle(kButtonAlwaysPictures)) layout = ButtonLayout::Wide;
    if (hasStyle(kButtonSmall)) layout = ButtonLayout::Small;
    if (hasStyle(kButtonWide)) layout = ButtonLayout::Wide;
    drawPictureButton(item.hDC, face, pictures_, layout, hasStyle(kButtonRounded), !display().noBitmapDrop);
}

// Answers the state before.
bool BitmapButton::setPressed(bool pressed) {
    // The walk stops at the first control that is not an option, so it is made in both directions.
    // With options A, B, C and then a push button in one group, pressing B reaches C going forward
    // and A going back. Raising passes false, so it does not start further walks.
    if (pressed && hasStyle(kButtonOption)) {
        raiseRestOfGroup(false);
        raiseRestOfGroup(true);
    }
    repaint();
    return std::exchange(pressed_, pressed);
}

void BitmapButton::raiseRestOfGroup(bool backwards) const {
    const HWND dialog = GetParent(window_);
    // The walk skips disabled controls, so it need not come back to this one.
    HWND other = window_;
    for (std::size_t steps = childWindows(dialog).size(); steps > 0; --steps) {
        other = GetNextDlgGroupItem(dialog, other, backwards);
        const auto button = GetWindowData<BitmapButton>(other);
        if (other == window_ || !button || !button->hasStyle(kButtonOption)) return;
        button->setPressed(false);
    }
}

// A sticky toggle that is down ignores the click, and the dialog hears nothing. Otherwise the
// state changes before the command is sent, so that the dialog reads the new state while handling
// it. The command carries this window's id but the face's handle.
void BitmapButton::click() {
    if (stuckDown()) return;
    if (hasStyle(kButtonOption)) {
        setPressed(true);
    } else if (hasStyle(kButtonToggle)) {
        setPressed(!pressed_);
    }
    SendMessage(GetParent(window_), WM_COMMAND, GetDlgCtrlID(window_), commandParam(face_, BN_CLICKED));
}

// The button has only borrowed the focus, so that the field being edited was checked.
void BitmapButton::pressByMnemonic() {
    // Taken out at once, so that a later mnemonic cannot send the focus back to an outdated
    // window.
    const HWND lender = std::exchange(lastFocus_, {});
    if (!IsWindowEnabled(window_)) return;
    click();
    // If the click has moved the focus to some other window, it stays there. The lender may also
    // have been destroyed by the click, hence the check.
    if ((GetFocus() == face_ || !GetFocus()) && IsWindow(lender)) SetFocus(lender);
}

LRESULT BitmapButton::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: MoveWindow(face_, GetClientRect(window_)); return 0;
        case WM_ENABLE:
            EnableWindow(face_, wParam != 0);
            repaint();
            return 0;
        // Leaves the mouse to the face, which covers the whole client area.
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_GETDLGCODE: return DLGC_BUTTON;
        case WM_SETFOCUS:
            lastFocus_ = HWND::from(wParam);
            // Reaching an option by focus chooses it, but unlike a click this sends the dialog no
            // command.
            if (hasStyle(kButtonOption)) setPressed(true);
            SetFocus(face_);
            return 0;
        case WM_COMMAND: click(); return 0;
        case WM_DRAWITEM: draw(*fromParam<const DRAWITEMSTRUCT>(lParam)); return 1;
        case WM_CTLCOLOR: return 0;
        case BM_CLICK: pressByMnemonic(); return 0;
        case WM_SETTEXT:
            // The dialog looks for mnemonics in this window's own text.
            setOwnText(fromParam<const char>(lParam));
            [[fallthrough]];
        case BM_GETCHECK:
        case BM_SETCHECK:
        case BM_GETSTATE:
        // Only the face's caption is replaced here; the pictures stay, and commas in the text are
        // not taken as separators.
        case BM_SETSTATE: return SendMessage(face_, message, wParam, lParam);
        case kButtonSetFace:
            setOwnText(fromParam<const char>(lParam));
            setFace(GetWindowText(window_));
            return 0;
        case kButtonGetPressed: return pressed_;
        // Answers the earlier state and does not notify the dialog.
        case kButtonSetPressed: return setPressed(wParam != 0);
        case kButtonSetOptionBackground: optionBackground_ = static_cast<COLORREF>(lParam); break;
        case kButtonSetOptionText: optionText_ = static_cast<COLORREF>(lParam); break;
        case kButtonSwapPictures:
            setOwnText(fromParam<const char>(lParam));
            std::swap(pictures_.up, pictures_.down);
            break;
        // The cases that break, like this one, share the repaint below; those that return have
        // done their own work.
        case kButtonRepaint: break;
        default: return DefWindowProc(window_, message, wParam, lParam);
    }
    repaint();
    return 0;
}

LRESULT BitmapButton::handleFace(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_BUTTON;
        case WM_LBUTTONDBLCLK:
            // An owner-drawn button reports a double click as a further command, which would turn
            // the toggle straight back.
            if (hasStyle(kButtonToggle)) return 0;
            break;
        case WM_KEYUP:
            // Enter acts when it is released, and only if enterWindow names this face. That is
            // cleared before the click, since the click runs the dialog's code and one press must
            // not count twice.
            if (wParam != VK_RETURN || library().enterWindow != face_) break;
            library().enterWindow = {};
            if (!IsIconic(GetParent(GetParent(window_)))) click();
            return 0;
    }
    return CallWindowProc(buttonProcedure_, face_, message, wParam, lParam);
}

}  // namespace

LRESULT BITMAPBUTTONWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) SetWindowData(window, std::make_shared<BitmapButton>(window));
    const auto button = GetWindowData<BitmapButton>(window);
    return button ? button->handle(message, wParam, lParam) : DefWindowProc(window, message, wParam, lParam);
}

LRESULT SUBCLASSEDBUTTONPROC(HWND face, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto button = GetWindowData<BitmapButton>(GetParent(face));
    // Messages that arrive while no BitmapButton is attached to the parent go to the standard
    // button procedure.
    if (button) return button->handleFace(message, wParam, lParam);
    return CallWindowProc(GetClassInfo("Button")->lpfnWndProc, face, message, wParam, lParam);
}

void setButtonFace(HWND button, std::string_view fields) {
    // The message needs text that ends in a zero, which a view does not promise. The temporary
    // string lasts until SendMessage returns.
    SendMessage(button, kButtonSetFace, 0, toParam(std::string(fields).c_str()));
}

void setButtonPressed(HWND button, bool pressed) {
    SendMessage(button, kButtonSetPressed, pressed);
}

bool isButtonPressed(HWND button) {
    return SendMessage(button, kButtonGetPressed) != 0;
}

}  // namespace dentry
