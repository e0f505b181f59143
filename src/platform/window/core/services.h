// What the files of the window layer ask of each other.
#pragma once

#include "platform/window/core/window_record.h"
#include "platform/window/hooks.h"

namespace platform::core {

// startup.cpp, look.cpp
void registerStockClasses();
std::shared_ptr<WNDCLASS> findClass(std::string_view name);
void applyLook();

// widgets.cpp
void createWidgets(Window& window);
HWND windowOfFrame(const QObject* widget);
void adoptControl(Window& window, QWidget* control);

// placement.cpp
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
Edges frameEdges(DWORD style);
// The part of a top-level window's frame that the desktop draws, and that so lies outside its widget.
Edges desktopEdges(const Window& window);
// Lays the widgets out inside the window's rectangle; answers whether the client area changed size.
bool layOut(Window& window);
void relayOut(HWND window);  // and tells the window
void place(const WindowPtr& window, const RECT& rect);
void followDesktop(Window& topLevel);
void announceSize(HWND window, bool posted = false);
MINMAXINFO sizeLimits(HWND window);
void refreshSizeLimits(HWND topLevel);
void raise(Window& window);

// focus.cpp
void activate(HWND topLevel, bool restoreFocus = true);
void activateAnother();
void dropFocusWithin(HWND window);  // tells nobody
void showFocus();
HWND rememberedFocus(const Window& window);

// frame.cpp
int hitTestFrame(const Window& window, POINT onScreen);
void paintFrame(Window& window, QPainter& painter);
void setHotPart(HWND window, int part);
void beginFrameDrag(HWND window, int part, POINT onScreen);
bool continueFrameDrag(UINT message, POINT onScreen);  // false when there is none

// queue.cpp
DWORD now();
void runQt();  // handles what is waiting there, which only ever adds to the queue
void wakeQueue();
void forgetMessages(HWND window);
LRESULT callHooks(HookKind kind, int code, WPARAM wParam, LPARAM lParam);

// paint.cpp
void invalidateTree(HWND window);
bool mayPaint(HWND window);
QImage* pictureOf(Window& window);

// cursor.cpp
void endWaitCursor();

// scroll.cpp
LRESULT scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool scrollByWheel(HWND window, int lines);

// menu.cpp
bool openMenu(HWND topLevel, char mnemonic);  // 0 opens the first

// mdi.cpp
LRESULT mdiClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HWND mdiChildAround(HWND window);
void activateMdiChild(HWND child, bool giveFocus);
void setMdiChildState(const WindowPtr& child, DWORD state);  // WS_MINIMIZE, WS_MAXIMIZE or 0
void mdiChildrenChanged(HWND client);
void mdiChildGone(HWND client, HWND child);

// dialog_keys.cpp
// The controls from one with WS_GROUP up to the next, in order, that `control` is among.
std::vector<HWND> groupOf(HWND control);
void focusControl(HWND control);  // and selects a field's text

// dialog.cpp
int runModal(HWND dialog, const std::vector<HWND>& heldUp);

}  // namespace platform::core
