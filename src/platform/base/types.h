// The plain values that pass between the platform layer and everything above it.
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;

// A message's parameters are wide enough for a pointer; each holds two "words" of 32 bits.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr std::int32_t LOWORD(std::uint64_t pair) {
    return static_cast<std::int32_t>(pair);
}
constexpr std::int32_t HIWORD(std::uint64_t pair) {
    return static_cast<std::int32_t>(pair >> 32);
}
constexpr LPARAM MAKELPARAM(std::int32_t low, std::int32_t high) {
    return static_cast<LPARAM>(std::uint64_t{static_cast<DWORD>(high)} << 32 | static_cast<DWORD>(low));
}

// Names an object by its place in a table. The default handle names nothing, and a stale one is harmless.
template <class Tag>
struct Handle {
    WORD index = 0;

    // The handle that a message parameter carries.
    static constexpr Handle from(std::uint64_t parameter) { return {static_cast<WORD>(parameter)}; }

    constexpr explicit operator bool() const { return index != 0; }
    constexpr auto operator<=>(const Handle&) const = default;
};

using HINSTANCE = Handle<struct ModuleTag>;
using HWND = Handle<struct WindowTag>;
using HMENU = Handle<struct MenuTag>;
using HCURSOR = Handle<struct CursorTag>;
using HICON = Handle<struct IconTag>;
using HDC = Handle<struct DeviceContextTag>;
using HPEN = Handle<struct PenTag>;
using HBRUSH = Handle<struct BrushTag>;
using HFONT = Handle<struct FontTag>;
using HBITMAP = Handle<struct BitmapTag>;

struct POINT {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const POINT&) const = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;

    constexpr bool operator==(const SIZE&) const = default;
};

// The right and bottom edges lie just outside.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr RECT moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr RECT inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr bool operator==(const RECT&) const = default;
};

using COLORREF = DWORD;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF colour) {
    return static_cast<int>(colour & 0xFF);
}
constexpr int GetGValue(COLORREF colour) {
    return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int GetBValue(COLORREF colour) {
    return static_cast<int>(colour >> 16 & 0xFF);
}

}  // namespace platform
