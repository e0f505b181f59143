// Hooks: procedures that see this program's input and messages before its windows do. The newest is called first.
#pragma once

#include "platform/window/window.h"

namespace platform {

using HHOOK = Handle<struct HookTag>;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

enum HookKind {
    WH_KEYBOARD,     // w: the key; l: KF_... bits; a non-zero answer swallows the key
    WH_MOUSE,        // w: the message; l: MOUSEHOOKSTRUCT*; a non-zero answer swallows it
    WH_GETMESSAGE,   // l: MSG*, which may be changed
    WH_CALLWNDPROC,  // l: CWPSTRUCT*, for every message sent
    WH_CBT,          // the code is HCBT_...; w: the window
};

constexpr int HC_ACTION = 0;       // the code of every hook but WH_CBT
constexpr int HCBT_CREATEWND = 3;  // l: CREATESTRUCT*; before the window's first message
constexpr int HCBT_DESTROYWND = 4;
constexpr int HCBT_ACTIVATE = 5;

struct MOUSEHOOKSTRUCT {
    POINT pt;  // on the screen
    HWND hwnd;
    int wHitTestCode = 0;
};

struct CWPSTRUCT {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

HHOOK SetWindowsHookEx(HookKind kind, HOOKPROC procedure);
bool UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

}  // namespace platform
