#include "look3d/look3d.h"

#include <utility>

#include "platform/controls/button.h"
#include "platform/window/hooks.h"

namespace look3d {
using namespace platform;

namespace {

struct LibraryState {
    int registrations = 0;
    HHOOK hook;
};

LibraryState library;

LRESULT __CBTHOOK(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = HWND::from(wParam);
    if (code == HCBT_CREATEWND && isOfClass(window, "Button") && !(GetWindowStyle(GetParent(window)) & kPlainDialog)) {
        SetWindowStyle(window, GetWindowStyle(window) | BS_RELIEF);
    }
    return CallNextHookEx(library.hook, code, wParam, lParam);
}

}  // namespace

bool HOOK3DTASK() {
    if (!library.hook) library.hook = SetWindowsHookEx(WH_CBT, __CBTHOOK);
    if (library.hook) ++library.registrations;
    return static_cast<bool>(library.hook);
}

bool UNHOOK3DTASK() {
    if (library.registrations == 0) return false;
    if (--library.registrations == 0) UnhookWindowsHookEx(std::exchange(library.hook, {}));
    return true;
}

}  // namespace look3d
