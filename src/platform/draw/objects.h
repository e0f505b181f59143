// Pens and brushes, the stock objects, and selecting and deleting whatever is drawn with.
#pragma once

#include <utility>

#include "platform/base/types.h"

namespace platform {

enum PenStyle : int { PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL };
enum HatchStyle : int { HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS };

// The width is in logical units; no pen is thinner than one unit of the device.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreateHatchBrush(int style, COLORREF colour);

enum StockBrush { WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH };
enum StockPen { WHITE_PEN, BLACK_PEN, NULL_PEN };
enum StockFont { SYSTEM_FONT, SYSTEM_FIXED_FONT, ANSI_VAR_FONT };

// Stock objects are shared; deleting one does nothing.
HBRUSH GetStockObject(StockBrush which);
HPEN GetStockObject(StockPen which);
HFONT GetStockObject(StockFont which);

// Each gives the object selected before, or no handle, with nothing changed, when either handle is stale.
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP SelectObject(HDC memoryDc, HBITMAP bitmap);

// A context that still has the object selected goes on drawing with it.
bool DeleteObject(HPEN pen);
bool DeleteObject(HBRUSH brush);
bool DeleteObject(HFONT font);
bool DeleteObject(HBITMAP bitmap);
bool DeleteObject(HICON icon);
bool DeleteObject(HDC dc);

// Deletes its object when it goes: `Owned pen(CreatePen(PS_SOLID, 1, colour));`
template <class H>
class Owned {
public:
    Owned() = default;
    explicit Owned(H handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Owned() { reset(); }

    void reset(H handle = {}) {
        if (const H old = std::exchange(handle_, handle)) DeleteObject(old);
    }
    H release() { return std::exchange(handle_, H{}); }
    H get() const { return handle_; }
    operator H() const { return handle_; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    H handle_;
};

// Keeps an object selected for a scope: `Selected font(dc, headingFont);`
template <class H>
class Selected {
public:
    Selected(HDC dc, H object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    H previous_;
};

template <class H>
Selected(HDC, const Owned<H>&) -> Selected<H>;

}  // namespace platform
