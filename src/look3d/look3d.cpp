// Opting in and out, catching dialogs as they are made, and finding the controls that take the look.
#include "look3d/look3d.h"

#include <algorithm>
#include <utility>

#include "look3d/styled.h"
#include "platform/base/modules.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/static.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/window/dialog.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"

using namespace platform;

namespace look3d {

namespace {

constexpr std::string_view kModule = "KEST3D01";
constexpr std::string_view kBoxesBitmap = "1";

bool makeObjects(Objects& objects) {
    objects.white.reset(CreatePen(PS_SOLID, 1, kWhite));
    objects.grey.reset(CreatePen(PS_SOLID, 1, kShadow));
    objects.lightGreyBrush.reset(CreateSolidBrush(lightGrey()));
    objects.boxes.reset(LoadBitmap(publishModule(kModule), kBoxesBitmap));
    return objects.white && objects.grey && objects.lightGreyBrush && objects.boxes;
}

// Dialogs are windows of the dialog class, or of a class made from it, whoever has subclassed them since.
bool isDialog(HWND window) {
    const std::optional<WNDCLASS> windowClass = GetClassInfo(GetClassName(window));
    return windowClass && windowClass->lpfnWndProc == DefDlgProc;
}

LRESULT __CBTWNDHOOK(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Styled* found = styledOf(window);
    if (!found) return DefWindowProc(window, message, wParam, lParam);
    const Styled styled = *found;  // the list may change while the message is handled
    if (message == WM_DESTROY) {
        release(window);
        return CallWindowProc(styled.previous, window, message, wParam, lParam);
    }
    switch (styled.kind) {
        case Kind::Dialog: return dialogProc(styled, message, wParam, lParam);
        case Kind::Edit:
        case Kind::ComboBox:
        case Kind::ListBox: return fieldProc(styled, message, wParam, lParam);
        case Kind::Frame: return frameProc(styled, message, wParam, lParam);
        case Kind::GroupBox: return groupBoxProc(styled, message, wParam, lParam);
        case Kind::RadioButton:
        case Kind::CheckBox: return tickBoxProc(styled, message, wParam, lParam);
    }
    return passOn(styled, message, wParam, lParam);
}

void take(HWND window, HWND frameTarget, Kind kind) {
    Library& look = library();
    if (styledOf(window)) return;
    look.windows.push_back({window, frameTarget, kind, SubclassWindow(window, __CBTWNDHOOK)});
}

// Dialogs are taken over before their first message, so that they are drawn with the look from the start.
LRESULT __CBTHOOK(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = HWND::from(wParam);
    const bool wanted = library().registrations > 0 && isDialog(window) && !(GetWindowStyle(window) & kPlainDialog);
    if (code == HCBT_CREATEWND && wanted) take(window, window, Kind::Dialog);
    return CallNextHookEx(library().creationHook, code, wParam, lParam);
}

std::optional<Kind> kindOf(HWND control, bool ownControl) {
    const DWORD style = GetWindowStyle(control);
    if (isOfClass(control, "Edit")) return Kind::Edit;
    if (isOfClass(control, "ListBox")) return Kind::ListBox;
    if (isOfClass(control, "ComboBox")) {
        if (ownControl && (style & CBS_TYPEMASK) == CBS_DROPDOWN) return std::nullopt;
        return Kind::ComboBox;
    }
    if (isOfClass(control, "Static")) {
        const DWORD type = style & SS_TYPEMASK;
        const bool isShape = type >= SS_BLACKRECT && type <= SS_WHITEFRAME;
        if (isShape && !(ownControl && style & kWhiteStatic)) return Kind::Frame;
        return std::nullopt;
    }
    if (isOfClass(control, "Button")) {
        switch (style & BS_TYPEMASK) {
            case BS_GROUPBOX: return Kind::GroupBox;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: return Kind::RadioButton;
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX: return Kind::CheckBox;
        }
    }
    return std::nullopt;
}

// A dialog made while the look was on keeps it after the last opt-out, so the objects outlive the registrations.
void dropObjectsWhenUnused() {
    Library& look = library();
    if (look.registrations == 0 && look.windows.empty()) look.objects = {};
}

bool isDropDown(HWND control) {
    return isOfClass(control, "ComboBox") && (GetWindowStyle(control) & CBS_TYPEMASK) == CBS_DROPDOWN;
}

// The controls inside one of a dialog's own windows take that window as the target of their frames, but for those
// in a drop-down combo box, which frame themselves.
void listWithin(HWND container, std::optional<HWND> frameTarget) {
    for (const HWND control : childWindows(container)) {
        if (const auto kind = kindOf(control, false)) {
            take(control, frameTarget.value_or(control), *kind);
        } else if (!isDialog(control)) {
            listWithin(control, frameTarget);
        }
    }
}

// Push buttons have no kind of their own; in a styled dialog they take the platform's shaded face, as the desktop's
// buttons are raised.
void raisePushButton(HWND control) {
    const DWORD type = GetWindowStyle(control) & BS_TYPEMASK;
    if (isOfClass(control, "Button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
        SetWindowStyle(control, GetWindowStyle(control) | BS_RELIEF);
    }
}

}  // namespace

Library& library() {
    static Library state;
    return state;
}

COLORREF lightGrey() {
    return kLightGrey;
}

Styled* styledOf(HWND window) {
    auto& windows = library().windows;
    const auto found = std::ranges::find(windows, window, &Styled::window);
    return found == windows.end() ? nullptr : &*found;
}

LRESULT passOn(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(styled.previous, styled.window, message, wParam, lParam);
}

LRESULT passOnAndRepaint(const Styled& styled, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = passOn(styled, message, wParam, lParam);
    InvalidateRect(styled.window);
    UpdateWindow(styled.window);
    return answer;
}

HFONT fontOf(HWND control) {
    const auto font = HFONT::from(SendMessage(control, WM_GETFONT));
    return font ? font : GetDialogFont();
}

void listControls(HWND dialog) {
    for (const HWND control : childWindows(dialog)) {
        raisePushButton(control);
        if (const auto kind = kindOf(control, true)) {
            take(control, control, *kind);
        } else if (!isDialog(control)) {
            listWithin(control, isDropDown(control) ? std::nullopt : std::optional(control));
        }
    }
}

void release(HWND window) {
    auto& windows = library().windows;
    const Styled* found = styledOf(window);
    if (!found) return;
    const bool isDialogNode = found->kind == Kind::Dialog;
    // A window that someone subclassed after the look keeps that procedure, which passes on to the look's.
    const auto giveBack = [](const Styled& styled) {
        if (IsWindow(styled.window) && GetWindowProc(styled.window) == __CBTWNDHOOK) {
            SubclassWindow(styled.window, styled.previous);
        }
    };
    // The controls of a dialog are given back their procedures now, before they hear of their own end.
    std::erase_if(windows, [&](const Styled& styled) {
        const bool gone =
            styled.window == window || !IsWindow(styled.window) || (isDialogNode && IsChild(window, styled.window));
        if (gone) giveBack(styled);
        return gone;
    });
    dropObjectsWhenUnused();
}

bool HOOK3DTASK() {
    Library& look = library();
    if (look.registrations == 0) {
        if (!look.objects.boxes && !makeObjects(look.objects)) {
            look.objects = {};
            return false;
        }
        look.creationHook = SetWindowsHookEx(WH_CBT, __CBTHOOK);
    }
    ++look.registrations;
    return true;
}

bool UNHOOK3DTASK() {
    Library& look = library();
    if (look.registrations == 0) return false;
    if (--look.registrations == 0) {
        UnhookWindowsHookEx(std::exchange(look.creationHook, {}));
        dropObjectsWhenUnused();
    }
    return true;
}

}  // namespace look3d
