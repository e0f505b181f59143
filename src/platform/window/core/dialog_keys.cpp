// A dialog's keyboard: tab order, groups, mnemonics, Enter and Escape.
#include <algorithm>

#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"
#include "platform/window/core/services.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"

namespace platform {

using namespace core;

namespace {

LRESULT codeOf(HWND control, WPARAM key = 0) {
    return SendMessage(control, WM_GETDLGCODE, key);
}

bool isUsable(HWND control) {
    return (GetWindowStyle(control) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

bool canTakeFocus(HWND control) {
    return isUsable(control) && !(codeOf(control) & DLGC_STATIC);
}

bool isRadio(HWND control) {
    return codeOf(control) & DLGC_RADIOBUTTON;
}

// Radio buttons are one stop between them, at the one that is on.
bool isTabStop(HWND control) {
    if (!canTakeFocus(control)) return false;
    const auto hasStop = [](HWND w) { return (GetWindowStyle(w) & WS_TABSTOP) != 0; };
    if (!isRadio(control)) return hasStop(control);

    std::vector<HWND> radios = groupOf(control);
    std::erase_if(radios, [](HWND other) { return !isRadio(other); });
    const auto on = std::ranges::find_if(radios, [](HWND w) { return isUsable(w) && SendMessage(w, BM_GETCHECK); });
    return on == radios.end() ? hasStop(control) : *on == control && std::ranges::any_of(radios, hasStop);
}

// The dialog's own child that is, or holds, the window.
HWND controlHolding(HWND dialog, HWND window) {
    if (!IsChild(dialog, window)) return {};
    while (GetParent(window) != dialog) window = GetParent(window);
    return window;
}

// Goes round once, from the one after `from` or else from the start.
HWND nextAmong(std::vector<HWND> ring, HWND from, bool backwards, bool (*accepts)(HWND)) {
    if (backwards) std::ranges::reverse(ring);
    if (const auto at = std::ranges::find(ring, from); at != ring.end()) std::ranges::rotate(ring, at + 1);
    const auto found = std::ranges::find_if(ring, accepts);
    return found == ring.end() ? from : *found;
}

bool hasMnemonic(HWND control, char character) {
    if (!isUsable(control) || !(codeOf(control) & (DLGC_BUTTON | DLGC_STATIC))) return false;
    if (isOfClass(control, "Static") && GetWindowStyle(control) & SS_NOPREFIX) return false;
    const std::string text = GetWindowText(control);
    for (auto at = text.find('&'); at < text.size() - 1 && !text.empty(); at = text.find('&', at + 2)) {
        if (text[at + 1] != '&') return lstrcmpi(text.substr(at + 1, 1), {&character, 1}) == 0;
    }
    return false;
}

bool followMnemonic(HWND dialog, char character) {
    std::vector<HWND> matches = childWindows(dialog);
    std::erase_if(matches, [&](HWND control) { return !hasMnemonic(control, character); });
    if (matches.empty()) return false;

    const HWND control = nextAmong(matches, controlHolding(dialog, GetFocus()), false, isUsable);
    if (codeOf(control) & DLGC_STATIC) {
        focusControl(GetNextDlgTabItem(dialog, control));
    } else {
        SetFocus(control);
        if (isWithin(control, GetFocus())) SendMessage(control, BM_CLICK);
    }
    return true;
}

void sendCommand(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    if (!control || IsWindowEnabled(control)) SendMessage(dialog, WM_COMMAND, id, commandParam(control, BN_CLICKED));
}

void pressEnter(HWND dialog, HWND focus) {
    if (codeOf(focus) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        sendCommand(GetParent(focus), GetDlgCtrlID(focus));
    } else {
        sendCommand(dialog, static_cast<int>(SendMessage(dialog, DM_GETDEFID)));
    }
}

void moveInGroup(HWND dialog, bool backwards) {
    const HWND from = controlHolding(dialog, GetFocus());
    if (!isRadio(from)) return focusControl(GetNextDlgGroupItem(dialog, from, backwards));

    const HWND to = nextAmong(groupOf(from), from, backwards, [](HWND w) { return isUsable(w) && isRadio(w); });
    SetFocus(to);
    if (GetFocus() == to && !SendMessage(to, BM_GETCHECK)) SendMessage(to, BM_CLICK);
}

bool navigate(HWND dialog, const MSG& key) {
    const LRESULT wants = codeOf(key.hwnd, key.wParam);
    if (wants & DLGC_WANTALLKEYS) return false;
    switch (key.wParam) {
        case VK_TAB:
            if (wants & DLGC_WANTTAB) return false;
            focusControl(GetNextDlgTabItem(dialog, GetFocus(), isKeyDown(VK_SHIFT)));
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (wants & DLGC_WANTARROWS) return false;
            moveInGroup(dialog, key.wParam == VK_LEFT || key.wParam == VK_UP);
            return true;
        case VK_RETURN: pressEnter(dialog, key.hwnd); return true;
        case VK_ESCAPE: sendCommand(dialog, IDCANCEL); return true;
        default: return false;
    }
}

bool takeKey(HWND dialog, const MSG& message) {
    const auto character = static_cast<char>(message.wParam);
    switch (message.message) {
        case WM_KEYDOWN: return navigate(dialog, message);
        case WM_SYSCHAR: return followMnemonic(dialog, character);
        case WM_CHAR:
            return !(codeOf(message.hwnd) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && followMnemonic(dialog, character);
        default: return false;
    }
}

}  // namespace

std::vector<HWND> core::groupOf(HWND control) {
    const std::vector<HWND> all = childWindows(GetParent(control));
    const auto startsGroup = [](HWND w) { return (GetWindowStyle(w) & WS_GROUP) != 0; };
    const auto self = std::ranges::find(all, control);
    if (self == all.end()) return {};
    auto first = self;
    while (first != all.begin() && !startsGroup(*first)) --first;
    return {first, std::find_if(self + 1, all.end(), startsGroup)};
}

void core::focusControl(HWND control) {
    if (!control) return;
    SetFocus(control);
    if (GetFocus() == control && codeOf(control) & DLGC_HASSETSEL) selectText(control);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
    return nextAmong(childWindows(dialog), controlHolding(dialog, control), previous, isTabStop);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous) {
    const HWND from = controlHolding(dialog, control);
    return nextAmong(groupOf(from), from, previous, canTakeFocus);
}

bool IsDialogMessage(HWND dialog, const MSG& message) {
    if (!isWithin(dialog, message.hwnd)) return false;
    if (!takeKey(dialog, message)) {
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return true;
}

}  // namespace platform
