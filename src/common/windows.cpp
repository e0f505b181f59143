/*
 * Helpers that fill and centre windows, find their topmost ancestor, test the screen's size and
 * colours, and keep messages moving while a modeless dialog is up.
 */
#include "common/windows.h"

#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/dialog.h"
#include "platform/window/metrics.h"

using namespace platform;

namespace common {

void FillClientWithColour(HWND window, HDC dc, COLORREF colour) {
    FillRect(dc, GetClientRect(window), colour);
}

void FillClientWithBrush(HWND window, HDC dc, HBRUSH brush) {
    FillRect(dc, GetClientRect(window), brush);
}

void CentreWindowOnScreen(HWND window) {
    const RECT place = GetWindowRect(window);
    // On a screen 1024 wide, a window of 400 goes to x = 312; one wider than the screen gets a
    // negative x.
    SetWindowPos(window, {}, (GetSystemMetrics(SM_CXSCREEN) - place.width()) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - place.height()) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND topLevelAncestor(HWND window) {
    while (const HWND parent = GetParent(window)) window = parent;
    return window;
}

bool IsLowResolutionScreen() {
    constexpr SIZE kLeast{640, 480};
    return GetSystemMetrics(SM_CXSCREEN) < kLeast.cx || GetSystemMetrics(SM_CYSCREEN) < kLeast.cy;
}

bool IsFewColourScreen() {
    constexpr int kLeast = 16;
    return GetDeviceCaps({}, NUMCOLORS) < kLeast;
}

bool pumpForDialog(HWND dialog, const bool& stop) {
    // A message dispatched here may set `stop` or destroy the dialog, so both are tested again
    // before another message is taken.
    for (MSG message; !stop && IsWindow(dialog) && PeekMessage(message);) {
        if (message.message == WM_QUIT) {
            // The quit request has been taken out of the queue, so it is posted again for the
            // outer loop to end on.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (IsDialogMessage(dialog, message)) continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return true;
}

}  // namespace common
