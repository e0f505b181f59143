// Check boxes and radio buttons drawn from the look's own picture, and worked by the mouse and the space bar.
//
// The picture holds a row of check boxes above a row of radio buttons, each 14 by 13: unchecked, checked, pressed or
// disabled, pressed and checked, and disabled and checked.
#include "look3d/styled.h"
#include "platform/controls/button.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace look3d {

namespace {

constexpr SIZE kBox{14, 13};
constexpr int kCheckedColumn = 1, kPressedColumn = 2, kDisabledCheckedColumn = 4;
constexpr int kBoxIndent = 5;       // from the left, or from the right with the text on the left
constexpr int kBoxStrip = 19;       // the box and the room beside it
constexpr int kTextIndent = 24;     // beside the box
constexpr int kLeftTextIndent = 5;  // with the text on the left
// How far the focus rectangle reaches beyond the text.
constexpr int kFocusLeft = 1, kFocusRight = 3, kFocusAboveAndBelow = 2;

bool hasLeftText(HWND control) {
    return GetWindowStyle(control) & BS_LEFTTEXT;
}

bool isAutomatic(HWND control) {
    const DWORD type = GetWindowStyle(control) & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON;
}

bool isRadio(HWND control) {
    const DWORD type = GetWindowStyle(control) & BS_TYPEMASK;
    return isOfClass(control, "Button") && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

bool isChecked(HWND control) {
    return SendMessage(control, BM_GETCHECK) != 0;
}

// The column of the picture that shows the box as it is.
int columnOf(HWND control, bool pressed) {
    const bool checked = isChecked(control);
    if (!IsWindowEnabled(control)) return checked ? kDisabledCheckedColumn : kPressedColumn;
    return (pressed ? kPressedColumn : 0) + (checked ? kCheckedColumn : 0);
}

RECT boxPlace(HWND control) {
    const RECT client = GetClientRect(control);
    const int left = hasLeftText(control) ? client.right - kBoxStrip : kBoxIndent;
    const int top = (client.height() - kBox.cy) / 2;
    return {left, top, left + kBox.cx, top + kBox.cy};
}

RECT boxStrip(HWND control) {
    const RECT client = GetClientRect(control);
    return hasLeftText(control) ? RECT{client.right - kBoxStrip, 0, client.right, client.bottom}
                                : RECT{0, 0, kBoxStrip, client.bottom};
}

bool isShownPressed(HWND control) {
    const Library& look = library();
    return look.held == control && look.pressedInside;
}

void drawBox(HDC dc, const Styled& styled) {
    const HDC source = CreateCompatibleDC(dc);
    const HBITMAP previous = SelectObject(source, library().objects.boxes.get());
    const RECT place = boxPlace(styled.window);
    const int row = styled.kind == Kind::RadioButton ? 1 : 0;
    const int column = columnOf(styled.window, isShownPressed(styled.window));
    // A box not drawn is drawn again at the next paint; there is nobody to tell in the middle of one.
    (void)BitBlt(dc, place.left, place.top, kBox.cx, kBox.cy, source, column * kBox.cx, row * kBox.cy);
    SelectObject(source, previous);
    DeleteDC(source);
}

// The focus rectangle runs round the text, a little beyond it.
RECT focusPlace(HWND control, SIZE text) {
    const int start = hasLeftText(control) ? kLeftTextIndent : kTextIndent;
    const int top = (GetClientRect(control).height() - text.cy) / 2 - kFocusAboveAndBelow;
    return {start - kFocusLeft, top, start + text.cx + kFocusRight, top + text.cy + 2 * kFocusAboveAndBelow};
}

// Each paint starts from the grey ground, so the focus rectangle shows exactly while the control has the focus.
void paint(const Styled& styled) {
    const HWND control = styled.window;
    const PaintScope paint(control);
    const HDC dc = paint.dc();
    const RECT client = GetClientRect(control);
    FillRect(dc, client, library().objects.lightGreyBrush);

    const Selected font(dc, fontOf(control));
    const std::string text = GetWindowText(control);
    const int start = hasLeftText(control) ? kLeftTextIndent : kTextIndent;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, IsWindowEnabled(control) ? kBlack : kDisabledText);
    DrawText(dc, text, {start, 0, client.right, client.bottom}, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (GetFocus() == control && !text.empty()) {
        DrawFocusRect(dc, focusPlace(control, measureText(dc, text, 0, DT_SINGLELINE)));
    }
    drawBox(dc, styled);
}

void showPressed(HWND control, bool pressed) {
    Library& look = library();
    if (look.pressedInside == pressed) return;
    look.pressedInside = pressed;
    InvalidateRect(control, boxStrip(control), false);
    UpdateWindow(control);
}

void press(HWND control) {
    Library& look = library();
    if (GetFocus() != control) SetFocus(control);
    if (GetFocus() != control) return;  // a field that would not let the focus go
    SetCapture(control);
    look.mouseCaptured = true;
    look.held = control;
    look.pressedInside = false;
    showPressed(control, true);
}

// A click counts when it ends inside the control, or comes from the space bar; a checked radio button stays as it is
// and tells nobody.
void release(const Styled& styled, LPARAM lParam) {
    Library& look = library();
    const HWND control = styled.window;
    if (look.held != control) return;
    if (GetCapture() == control) ReleaseCapture();
    look.mouseCaptured = false;
    look.held = {};
    showPressed(control, false);
    look.pressedInside = false;

    const bool inside = look.spaceHeld || GetClientRect(control).contains(pointFromParam(lParam));
    if (!inside || (styled.kind == Kind::RadioButton && isChecked(control))) return;
    if (isAutomatic(control)) SendMessage(control, BM_SETCHECK, !isChecked(control));
    SendMessage(GetParent(control), WM_COMMAND, GetDlgCtrlID(control), commandParam(control, BN_CLICKED));
}

// Checking one radio button of a group unchecks the others.
void uncheckGroup(HWND checked) {
    Library& look = library();
    const HWND dialog = GetParent(checked);
    look.groupUpdate = true;
    for (HWND other = GetNextDlgGroupItem(dialog, checked); other && other != checked;) {
        if (isRadio(other)) SendMessage(other, BM_SETCHECK, false);
        const HWND next = GetNextDlgGroupItem(dialog, other);
        if (next == other) break;
        other = next;
    }
    look.groupUpdate = false;
}

LRESULT setCheck(const Styled& styled, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = passOn(styled, BM_SETCHECK, wParam, lParam);
    if (styled.kind == Kind::RadioButton && wParam && !library().groupUpdate) uncheckGroup(styled.window);
    InvalidateRect(styled.window, boxStrip(styled.window), false);
    UpdateWindow(styled.window);
    return answer;
}

}  // namespace

LRESULT tickBoxProc(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND control = styled.window;
    Library& look = library();
    switch (message) {
        case WM_PAINT: paint(styled); return 1;
        case WM_ERASEBKGND:
            // The button's own erasing would let the parent show through again.
            FillRect(HDC::from(wParam), GetClientRect(control), look.objects.lightGreyBrush);
            return 1;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateRect(control, false); break;
        case WM_LBUTTONDOWN: press(control); return 0;
        case WM_MOUSEMOVE:
            if (look.mouseCaptured && look.held == control) {
                showPressed(control, GetClientRect(control).contains(pointFromParam(lParam)));
            }
            return 0;
        case WM_LBUTTONUP: release(styled, lParam); return 0;
        case WM_LBUTTONDBLCLK: return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (wParam != VK_SPACE) break;
            if (message == WM_KEYDOWN) {
                look.spaceHeld = true;
                SendMessage(control, WM_LBUTTONDOWN);
            } else if (look.spaceHeld) {
                SendMessage(control, WM_LBUTTONUP);
                look.spaceHeld = false;
            }
            return 0;
        case WM_CANCELMODE:
            if (look.held == control) {
                showPressed(control, false);
                look.held = {};
                look.mouseCaptured = look.spaceHeld = false;
            }
            break;
        case WM_ENABLE: return passOnAndRepaint(styled, message, wParam, lParam);
        case BM_SETCHECK: return setCheck(styled, wParam, lParam);
    }
    return passOn(styled, message, wParam, lParam);
}

}  // namespace look3d
