// The messages that windows receive, what their two parameters carry, and the calls that deliver them.
#pragma once

#include "platform/base/types.h"

namespace platform {

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A handle or an address as a message parameter, and back again. For handles the way back is `HWND::from`.
template <class Tag>
constexpr int toParam(Handle<Tag> handle) {
    return handle.index;
}
template <class T>
LPARAM toParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}
template <class T>
T* fromParam(LPARAM parameter) {
    return reinterpret_cast<T*>(parameter);
}
constexpr POINT pointFromParam(LPARAM parameter) {
    return {LOWORD(parameter), HIWORD(parameter)};
}

// Below, "w" is wParam, "l" is lParam, and (a, b) is MAKELPARAM(a, b).
constexpr UINT WM_NULL = 0;
constexpr UINT WM_CREATE = 1;      // l: CREATESTRUCT*; the answer -1 refuses
constexpr UINT WM_DESTROY = 2;     // the children still exist
constexpr UINT WM_MOVE = 3;        // l: (x, y) of the client area
constexpr UINT WM_SIZE = 5;        // w: SIZE_...; l: (width, height) of the client area
constexpr UINT WM_ACTIVATE = 6;    // w: WA_...; l: (the other window, minimised)
constexpr UINT WM_SETFOCUS = 7;    // w: the window that lost it
constexpr UINT WM_KILLFOCUS = 8;   // w: the window that gains it
constexpr UINT WM_ENABLE = 10;     // w: enabled
constexpr UINT WM_SETREDRAW = 11;  // w: 0 holds painting back, 1 allows it and repaints
constexpr UINT WM_SETTEXT = 12;    // l: const char*
constexpr UINT WM_GETTEXT = 13;    // l: std::string* to fill
constexpr UINT WM_PAINT = 15;
constexpr UINT WM_CLOSE = 16;
constexpr UINT WM_QUERYENDSESSION = 17;
constexpr UINT WM_QUIT = 18;        // w: exit code
constexpr UINT WM_ERASEBKGND = 20;  // w: HDC; answer 1 when erased
constexpr UINT WM_SYSCOLORCHANGE = 21;
constexpr UINT WM_SHOWWINDOW = 24;  // w: shown
constexpr UINT WM_CTLCOLOR = 25;    // w: HDC to take the text colour; l: (control, CTLCOLOR_...); answer an HBRUSH or 0
constexpr UINT WM_WININICHANGE = 26;
constexpr UINT WM_DEVMODECHANGE = 27;
constexpr UINT WM_ACTIVATEAPP = 28;  // w: the desktop made this program active
constexpr UINT WM_FONTCHANGE = 29;
constexpr UINT WM_TIMECHANGE = 30;
constexpr UINT WM_CANCELMODE = 31;     // the mouse capture was taken away
constexpr UINT WM_SETCURSOR = 32;      // w: the window under the mouse; l: (HT..., mouse message)
constexpr UINT WM_MOUSEACTIVATE = 33;  // w: the top-level window; l: (HT..., mouse message); answer MA_... or 0
constexpr UINT WM_GETMINMAXINFO = 36;  // l: MINMAXINFO*
constexpr UINT WM_NEXTDLGCTL = 40;     // l non-zero: w is the control; l zero: w non-zero goes backwards
constexpr UINT WM_DRAWITEM = 43;       // w: control id; l: DRAWITEMSTRUCT*
constexpr UINT WM_MEASUREITEM = 44;    // w: control id; l: MEASUREITEMSTRUCT*
constexpr UINT WM_VKEYTOITEM = 46;  // w: key; l: (list box, caret row); answer a row, -1 for the default, -2 for none
constexpr UINT WM_CHARTOITEM = 47;  // w: character; otherwise as WM_VKEYTOITEM
constexpr UINT WM_SETFONT = 48;     // w: HFONT
constexpr UINT WM_GETFONT = 49;
constexpr UINT WM_QUERYDRAGICON = 55;      // answer the HICON for the window's caption
constexpr UINT WM_COMPAREITEM = 57;        // w: control id; l: COMPAREITEMSTRUCT*; answer below, at or above 0
constexpr UINT WM_WINDOWPOSCHANGING = 70;  // l: WINDOWPOS*, which may be changed
constexpr UINT WM_NCCREATE = 129;          // l: CREATESTRUCT*
constexpr UINT WM_NCDESTROY = 130;         // the last message of all
constexpr UINT WM_NCHITTEST = 132;         // l: (x, y) on the screen; answer HT...
constexpr UINT WM_NCACTIVATE = 134;        // w: the caption becomes active
constexpr UINT WM_GETDLGCODE = 135;        // w: the key in question, or 0; answer DLGC_...
constexpr UINT WM_NCLBUTTONDOWN = 161;     // w: HT...; l: (x, y) on the screen
constexpr UINT WM_NCLBUTTONDBLCLK = 163;

// Keys. w: VK_... or the character in code page 1252; l: KF_... bits. The SYS forms come with Alt held.
constexpr UINT WM_KEYDOWN = 256;
constexpr UINT WM_KEYUP = 257;
constexpr UINT WM_CHAR = 258;
constexpr UINT WM_SYSKEYDOWN = 260;
constexpr UINT WM_SYSKEYUP = 261;
constexpr UINT WM_SYSCHAR = 262;
constexpr UINT WM_KEYFIRST = WM_KEYDOWN;
constexpr UINT WM_KEYLAST = 264;

constexpr UINT WM_INITDIALOG = 272;  // w: the first control; l: the creator's value; answer 1 to focus that control
constexpr UINT WM_COMMAND = 273;     // w: id; l: (control, notification code), or 0 from a menu
constexpr UINT WM_SYSCOMMAND = 274;  // w: SC_...
constexpr UINT WM_TIMER = 275;       // w: timer id
constexpr UINT WM_HSCROLL = 276;     // w: SB_...; l: (thumb position, scroll bar control or 0)
constexpr UINT WM_VSCROLL = 277;
constexpr UINT WM_INITMENU = 278;    // w: HMENU; sent before one of its pop-ups opens
constexpr UINT WM_MENUSELECT = 287;  // w: item id or pop-up; l: (MF_..., HMENU), or kMenuClosed

// The mouse. w: MK_... bits; l: (x, y) in the client area.
constexpr UINT WM_MOUSEMOVE = 512;
constexpr UINT WM_LBUTTONDOWN = 513;
constexpr UINT WM_LBUTTONUP = 514;
constexpr UINT WM_LBUTTONDBLCLK = 515;
constexpr UINT WM_RBUTTONDOWN = 516;
constexpr UINT WM_RBUTTONUP = 517;
constexpr UINT WM_RBUTTONDBLCLK = 518;
constexpr UINT WM_MBUTTONDOWN = 519;
constexpr UINT WM_MBUTTONUP = 520;
constexpr UINT WM_MBUTTONDBLCLK = 521;
// w: (MK_... bits, lines to scroll down; negative is up). By default it works the window's own scroll bar, or goes
// to the parent.
constexpr UINT WM_MOUSEWHEEL = 522;
constexpr UINT WM_MOUSEFIRST = WM_MOUSEMOVE;
constexpr UINT WM_MOUSELAST = WM_MOUSEWHEEL;
constexpr UINT WM_MOUSELEAVE = 675;  // the mouse has left the window that last had a WM_MOUSEMOVE

constexpr UINT WM_CUT = 768;
constexpr UINT WM_COPY = 769;
constexpr UINT WM_PASTE = 770;
constexpr UINT WM_CLEAR = 771;
constexpr UINT WM_QUERYNEWPALETTE = 783;  // never sent by the layer: every display has full colour
constexpr UINT WM_PALETTECHANGED = 785;

// From here on a number means what the window's class says it means.
constexpr UINT WM_USER = 1024;

constexpr LPARAM kMenuClosed = 0xFFFF;
constexpr int SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;
constexpr int WA_INACTIVE = 0, WA_ACTIVE = 1;
constexpr int MA_ACTIVATE = 1, MA_ACTIVATEANDEAT = 2, MA_NOACTIVATE = 3, MA_NOACTIVATEANDEAT = 4;
constexpr int CTLCOLOR_MSGBOX = 0, CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4,
              CTLCOLOR_SCROLLBAR = 5, CTLCOLOR_STATIC = 6;

// The parts of a window. A child that answers HTTRANSPARENT leaves the mouse to what lies beneath it.
constexpr int HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTSYSMENU = 3, HTMINBUTTON = 8,
              HTMAXBUTTON = 9, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15,
              HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17, HTBORDER = 18, HTCLOSE = 20;

constexpr UINT SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_NEXTWINDOW = 0xF040,
               SC_PREVWINDOW = 0xF050, SC_CLOSE = 0xF060, SC_KEYMENU = 0xF100, SC_RESTORE = 0xF120,
               SC_SCREENSAVE = 0xF140;

// The lParam of WM_COMMAND, packed and unpacked.
constexpr LPARAM commandParam(HWND control, int code) {
    return MAKELPARAM(control.index, code);
}
constexpr HWND commandControl(LPARAM lParam) {
    return HWND::from(lParam);
}
constexpr int commandCode(LPARAM lParam) {
    return HIWORD(lParam);
}

struct MSG {
    HWND hwnd;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;  // the mouse, on the screen
};

// Calls the window's current procedure. A dead window answers 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message; false for a dead window.
bool PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Waits for the next message: posted ones first, then input, paints and timers. False for WM_QUIT.
bool GetMessage(MSG& message);

constexpr UINT PM_NOREMOVE = 0, PM_REMOVE = 1;
// Takes a message if one is ready. A window narrows it to that window and its children, a range to those numbers.
bool PeekMessage(MSG& message, HWND window = {}, UINT first = 0, UINT last = 0, UINT removal = PM_REMOVE);
// Makes the WM_CHAR or WM_SYSCHAR of the key press just taken the next message.
bool TranslateMessage(const MSG& message);
LRESULT DispatchMessage(const MSG& message);
// Dispatches everything that is waiting. A WM_QUIT stays queued, and the answer is then false.
bool pumpMessages();

// A timer repeats until it or its window is gone. Without a window the id is chosen here; 0 is failure.
using TIMERPROC = void (*)(HWND window, UINT message, UINT id, DWORD time);
UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC procedure = nullptr);
bool KillTimer(HWND window, UINT id);

}  // namespace platform
