// The multiple-document interface: a frame holds an "MDIClient" window, which holds captioned children.
#pragma once

#include "platform/window/window.h"

namespace platform {

// The lpCreateParams of the client. The children are listed at the end of the menu, with ids from the one given.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    int idFirstChild = 0;
};

struct MDICREATESTRUCT {
    std::string_view szClass;
    std::string_view szTitle;
    HINSTANCE hOwner;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int cx = CW_USEDEFAULT;
    int cy = CW_USEDEFAULT;
    DWORD style = 0;  // 0 for all the trimmings; without WS_VISIBLE the child is shown all the same
    LPARAM lParam = 0;
};

// Sent to the client.
constexpr UINT WM_MDICREATE = 544;   // l: MDICREATESTRUCT*, also the child's lpCreateParams; answers the child
constexpr UINT WM_MDIDESTROY = 545;  // w: the child
// To the client, w: the child. To a child, w: it becomes active; l: (the child gaining, the child losing).
constexpr UINT WM_MDIACTIVATE = 546;
constexpr UINT WM_MDIRESTORE = 547;   // w: the child
constexpr UINT WM_MDINEXT = 548;      // l: non-zero goes backwards
constexpr UINT WM_MDIMAXIMIZE = 549;  // w: the child
constexpr UINT WM_MDITILE = 550;
constexpr UINT WM_MDICASCADE = 551;
constexpr UINT WM_MDIICONARRANGE = 552;
constexpr UINT WM_MDIGETACTIVE = 553;  // answers (the active child, it is maximised)

inline HWND activeMdiChild(HWND client) {
    return HWND::from(SendMessage(client, WM_MDIGETACTIVE));
}

// On WM_SIZE this makes the client fill the frame: a frame with a toolbar keeps that message to itself.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 closes the active child; Ctrl+F6 and Ctrl+Tab go to the next.
bool TranslateMDISysAccel(HWND client, const MSG& message);

}  // namespace platform
