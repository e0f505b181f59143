// What the layer knows of each window, and of them all. Nothing above the layer includes the headers of this folder.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <set>

#include "platform/window/window.h"

class QMenuBar;
class QScrollBar;

namespace platform::core {

struct OwnScrollBar {
    QScrollBar* widget = nullptr;
    bool shown = false;
};

struct Window {
    HWND handle;
    std::shared_ptr<WNDCLASS> windowClass;
    WNDPROC procedure = nullptr;
    HINSTANCE instance;
    DWORD style = 0;
    int id = 0;
    std::string text;
    HFONT font;
    HMENU menu;
    bool dying = false;

    HWND parent;
    HWND owner;
    std::vector<HWND> children;
    HWND lastFocus;  // the descendant that had the focus most recently
    bool mdiChild = false;
    bool captionActive = false;
    int hotPart = HTNOWHERE;  // the caption button under the mouse
    HICON captionIcon;

    RECT rect;  // in the parent's client area, or on the screen
    RECT normalRect;
    RECT client;  // from the corner of `rect`

    // The frame holds the border, menu bar and scroll bars; the surface is the client area and holds the children.
    QPointer<QWidget> frame;
    QPointer<QWidget> surface;
    QWidget* control = nullptr;  // a widget that fills the surface and brings its own border and scroll bars
    QMenuBar* menuBar = nullptr;
    std::array<OwnScrollBar, 2> bars;

    QImage picture;
    QRect invalid;
    bool eraseDue = false;
    bool redraw = true;

    std::map<int, LPARAM> longs;
    std::map<std::string, LPARAM, std::less<>> properties;
    std::map<std::string, std::shared_ptr<void>, std::less<>> data;

    bool has(DWORD bits) const { return (style & bits) == bits; }
    void set(DWORD bits, bool on) { style = on ? style | bits : style & ~bits; }
    bool isTopLevel() const { return !parent; }
};

// Whoever sends a message holds one of these, since the handler may destroy the window.
using WindowPtr = std::shared_ptr<Window>;

struct WindowSystem {
    std::map<HWND, WindowPtr> windows;
    std::map<std::string, std::shared_ptr<WNDCLASS>> classes;  // by lower-case name
    std::vector<HWND> topLevels;                               // the most recently active first
    std::set<HWND> awaitingPaint;
    HWND active;
    HWND focus;
    HWND capture;
    unsigned focusChanges = 0;
};

WindowSystem& windowSystem();
WindowPtr find(HWND window);
HWND topLevelOf(HWND window);
bool isWithin(HWND ancestor, HWND window);  // or is the same window
bool takesInput(HWND window);               // it and its parents are enabled

// The list that holds a window and its siblings.
std::vector<HWND>& siblingsOf(const Window& window);

// The next free handle after `last`, so that a stale one stays stale for as long as possible.
template <class H, class Table>
H nextFreeHandle(H& last, const Table& table) {
    constexpr WORD kFirstHandle = 32;
    if (table.size() >= 0xFFFF - kFirstHandle) return {};
    do {
        last.index = last.index < kFirstHandle || last.index == 0xFFFF ? kFirstHandle : last.index + 1;
    } while (table.contains(last));
    return last;
}

}  // namespace platform::core
