// The views have no accelerator table: a hook gives them their keys. Another colours dialogs to match them.

#include "common/windows.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/window/dialog.h"
#include "platform/window/input.h"
#include "print/core/library.h"

using namespace platform;

namespace print {
namespace {

// The application colours the dialogs of its own frame.
constexpr std::string_view kApplicationFrameClass = "~KKestProgram";

struct ColouredDialog {
    WNDPROC previous = nullptr;  // until it is first activated
};

LRESULT __KEYBOARDHOOK(int code, WPARAM key, LPARAM keyData) {
    if (code >= 0 && !(keyData & (KF_UP | KF_ALTDOWN))) {
        const auto view = GetWindowData<TPrnWindow>(GetActiveWindow());
        if (view && !view->menuOpen() && IsWindowEnabled(view->frameWindow())) view->onKey(static_cast<UINT>(key));
    }
    return CallNextHookEx(library().keyboardHook, code, key, keyData);
}

LRESULT __CBTCOLOURHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto entry = GetWindowData<ColouredDialog>(dialog);
    if (!entry) return DefDlgProc(dialog, message, wParam, lParam);
    const TPrnWindow* view = library().views.empty() ? nullptr : library().views.front();
    if (view && message == WM_ERASEBKGND) {
        common::FillClientWithBrush(dialog, HDC::from(wParam), view->GetBackgroundBrush());
        return true;
    }
    if (view && message == WM_CTLCOLOR) {
        SetBkMode(HDC::from(wParam), TRANSPARENT);
        SetTextColor(HDC::from(wParam), GetSysColor(COLOR_BTNTEXT));
        const bool isField = HIWORD(lParam) == CTLCOLOR_EDIT || HIWORD(lParam) == CTLCOLOR_LISTBOX;
        return toParam(isField ? GetStockObject(WHITE_BRUSH) : view->GetBackgroundBrush());
    }
    return CallWindowProc(entry->previous, dialog, message, wParam, lParam);
}

bool takesViewColour(const CREATESTRUCT& window) {
    if (library().views.empty() || (window.style & WS_CHILD) || window.lpszClass != kDialogClass) return false;
    return window.lpszName.empty() || !isOfClass(common::topLevelAncestor(window.hwndParent), kApplicationFrameClass);
}

LRESULT __CBTHOOK(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = HWND::from(wParam);
    if (code == HCBT_CREATEWND && takesViewColour(*fromParam<CREATESTRUCT>(lParam))) {
        SetWindowData(window, std::make_shared<ColouredDialog>());
    } else if (code == HCBT_ACTIVATE) {
        const auto entry = GetWindowData<ColouredDialog>(window);
        if (entry && !entry->previous) entry->previous = SubclassWindow(window, __CBTCOLOURHOOK);
    }
    return CallNextHookEx(library().cbtHook, code, wParam, lParam);
}

}  // namespace

void installHooks() {
    library().keyboardHook = SetWindowsHookEx(WH_KEYBOARD, __KEYBOARDHOOK);
    library().cbtHook = SetWindowsHookEx(WH_CBT, __CBTHOOK);
}

}  // namespace print
