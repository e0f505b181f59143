// Painting a window. Each keeps a picture of its client area, so it may be drawn on at any time, and is asked to
// paint only what has been invalidated.
#pragma once

#include "platform/base/types.h"

namespace platform {

struct PAINTSTRUCT {
    HDC hdc;
    bool fErase = false;  // nobody erased the background
    RECT rcPaint;
};

// Sends WM_ERASEBKGND if that is due, and gives a context clipped to the invalid rectangle.
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
void EndPaint(HWND window, const PAINTSTRUCT& paint);
// A context on the client area. With no window it serves for measuring.
HDC GetDC(HWND window);
void ReleaseDC(HWND window, HDC dc);

// Erasing the whole of a window repaints its children as well.
void InvalidateRect(HWND window, bool erase = true);
void InvalidateRect(HWND window, const RECT& area, bool erase = true);
void ValidateRect(HWND window);
// Paints what is invalid in the window and its children, and shows it, before returning.
void UpdateWindow(HWND window);
constexpr UINT RDW_INVALIDATE = 0x001, RDW_ERASE = 0x004, RDW_UPDATENOW = 0x100, RDW_FRAME = 0x400;
void RedrawWindow(HWND window, UINT flags);

// Gives a pop-up the shape of what has been drawn on it.
void cutWindowToPicture(HWND window);

// BeginPaint and EndPaint as a scope.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { BeginPaint(window, paint_); }
    ~PaintScope() { EndPaint(window_, paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC dc() const { return paint_.hdc; }
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
};

// GetDC and ReleaseDC as a scope.
class ClientDC {
public:
    explicit ClientDC(HWND window = {}) : window_(window), dc_(GetDC(window)) {}
    ~ClientDC() { ReleaseDC(window_, dc_); }
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;

    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace platform
