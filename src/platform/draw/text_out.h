// Drawing and measuring text in the selected font and the context's text colour and background.
#pragma once

#include <string_view>

#include "platform/base/types.h"

namespace platform {

constexpr UINT TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;

// Says which point of the text TextOut places; gives the previous setting.
UINT SetTextAlign(HDC dc, UINT alignment);

// Text drawn under a scaling map is measured as on a device of that resolution, so a preview matches the printer.
SIZE GetTextExtent(HDC dc, std::string_view text);
void TextOut(HDC dc, int x, int y, std::string_view text);

constexpr UINT ETO_OPAQUE = 2, ETO_CLIPPED = 4;

// TextOut that can fill `box` with the background colour first, and keep the text inside it.
void ExtTextOut(HDC dc, int x, int y, UINT options, const RECT& box, std::string_view text);

constexpr UINT DT_LEFT = 0, DT_TOP = 0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
               DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_NOPREFIX = 0x800,
               DT_END_ELLIPSIS = 0x8000;

// Lays text out in a box and gives its height. "&" underlines the next character unless DT_NOPREFIX is set.
int DrawText(HDC dc, std::string_view text, const RECT& box, UINT format);

// The room DrawText would take; `width` matters only with DT_WORDBREAK.
SIZE measureText(HDC dc, std::string_view text, int width, UINT format);

}  // namespace platform
