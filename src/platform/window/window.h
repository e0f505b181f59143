// Windows: their classes, making and destroying them, their family, place, state and attached data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/messages.h"
#include "platform/window/styles.h"

namespace platform {

// Connects to the display, once; whatever needs a window does this first. Without a display it says so in one line
// and ends the program.
void startWindowSystem();

// Class names ignore case. The stock classes are "Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar",
// "MDIClient" and kDialogClass.
struct WNDCLASS {
    UINT style = 0;  // CS_...
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // without one, the parent shows through wherever the window has not drawn
    std::string lpszClassName;
};

bool RegisterClass(const WNDCLASS& windowClass);  // false when the name is taken
bool UnregisterClass(std::string_view name);      // false while it has windows
std::optional<WNDCLASS> GetClassInfo(std::string_view name);
std::string GetClassName(HWND window);
bool isOfClass(HWND window, std::string_view name);
void SetClassBackground(HWND window, HBRUSH brush);

constexpr int CW_USEDEFAULT = -0x8000;

// What a window is made from: CreateWindow({.lpszClass = "Edit", .style = WS_CHILD, .hwndParent = dialog}).
struct CREATESTRUCT {
    std::string_view lpszClass;
    std::string_view lpszName;
    DWORD style = 0;
    int x = 0;  // in the parent's client area, or on the screen
    int y = 0;
    int cx = 0;
    int cy = 0;
    HWND hwndParent;  // the parent of a child, otherwise the owner
    int id = 0;       // of a child
    HMENU hMenu;      // of a top-level window, which then owns it
    HINSTANCE hInstance;
    void* lpCreateParams = nullptr;
};

// WM_CREATE runs inside the call, and WS_VISIBLE is applied after it.
HWND CreateWindow(const CREATESTRUCT& description);
// Also destroys what the window owns and contains. Safe inside the window's own procedure.
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);

std::string GetWindowText(HWND window);
void SetWindowText(HWND window, std::string_view text);

// The parent of a child, and the owner of a pop-up.
HWND GetParent(HWND window);
bool IsChild(HWND ancestor, HWND window);
constexpr UINT GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3, GW_OWNER = 4, GW_CHILD = 5;
HWND GetWindow(HWND window, UINT relation);
// Controls come in the order they were made; MDI children and top-level windows (no parent) from the front.
std::vector<HWND> childWindows(HWND parent);
// The first top-level window of this program that matches; an empty text matches all.
HWND FindWindow(std::string_view className, std::string_view title = {});
HWND GetLastActivePopup(HWND owner);

constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOWNOACTIVATE = 4,
              SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8, SW_RESTORE = 9;
bool ShowWindow(HWND window, int command);  // answers whether it was visible
void ShowOwnedPopups(HWND owner, bool show);
bool IsWindowVisible(HWND window);  // and so are all its parents
bool IsIconic(HWND window);
bool IsZoomed(HWND window);
bool EnableWindow(HWND window, bool enable);  // answers whether it was disabled
bool IsWindowEnabled(HWND window);

RECT GetWindowRect(HWND window);  // on the screen, with frame and caption
RECT GetClientRect(HWND window);
RECT rectInParent(HWND window);  // the window's rectangle as MoveWindow takes it
POINT ClientToScreen(HWND window, POINT point);
POINT ScreenToClient(HWND window, POINT point);
// The window rectangle that has this client rectangle.
RECT AdjustWindowRect(RECT client, DWORD style, bool hasMenu);

void MoveWindow(HWND window, int x, int y, int width, int height, bool repaint = true);
void MoveWindow(HWND window, const RECT& place, bool repaint = true);

constexpr HWND HWND_TOP{0}, HWND_BOTTOM{1}, HWND_TOPMOST{2}, HWND_NOTOPMOST{3};
constexpr UINT SWP_NOSIZE = 0x01, SWP_NOMOVE = 0x02, SWP_NOZORDER = 0x04, SWP_NOREDRAW = 0x08, SWP_NOACTIVATE = 0x10,
               SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80;
void SetWindowPos(HWND window, HWND after, int x, int y, int width, int height, UINT flags);
void BringWindowToTop(HWND window);

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

// The limits within which the user may size a window.
struct MINMAXINFO {
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct WINDOWPLACEMENT {
    int showCmd = SW_SHOWNORMAL;
    RECT rcNormalPosition;  // when neither minimised nor maximised
};
WINDOWPLACEMENT GetWindowPlacement(HWND window);
void SetWindowPlacement(HWND window, const WINDOWPLACEMENT& placement);

// A changed style takes effect at once, and sends no message.
DWORD GetWindowStyle(HWND window);
void SetWindowStyle(HWND window, DWORD style);
HINSTANCE GetWindowInstance(HWND window);
WNDPROC GetWindowProc(HWND window);
// Answers the procedure replaced, which the new one passes messages on to.
WNDPROC SubclassWindow(HWND window, WNDPROC procedure);

// Values kept with a window, by number or by name; 0 until set.
LPARAM GetWindowLong(HWND window, int index);
LPARAM SetWindowLong(HWND window, int index, LPARAM value);
LPARAM GetProp(HWND window, std::string_view name);
bool SetProp(HWND window, std::string_view name, LPARAM value);
LPARAM RemoveProp(HWND window, std::string_view name);

namespace detail {
void attach(HWND window, const char* type, std::shared_ptr<void> data);
std::shared_ptr<void> attached(HWND window, const char* type);
}  // namespace detail

// Gives a window an object to own, one of each type. A procedure that holds the pointer keeps the object alive
// even when the window is destroyed under it.
template <class T>
void SetWindowData(HWND window, std::shared_ptr<T> data) {
    detail::attach(window, typeid(T).name(), std::move(data));
}
template <class T>
std::shared_ptr<T> GetWindowData(HWND window) {
    return std::static_pointer_cast<T>(detail::attached(window, typeid(T).name()));
}

}  // namespace platform
