// Bitmaps and icons, and drawing them.
//
// Sizes are in units of the screen. Artwork in SVG is drawn afresh at the size and density of its target, and its
// transparent parts show what lies beneath, so nothing needs masks, palettes or flood fills.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

// Black at first, and as dense as the context's device.
HBITMAP CreateCompatibleBitmap(HDC like, int width, int height);

// From the bytes of an SVG, BMP or PNG file, or of a packed DIB (a BMP file less its file header).
// No handle when they hold no picture.
HBITMAP createBitmapFromBytes(std::string_view bytes);

// The module's resource of that name and of type "BITMAP" or "ICON".
HBITMAP LoadBitmap(HINSTANCE module, std::string_view name);
HICON LoadIcon(HINSTANCE module, std::string_view name);
HICON createIconFromBytes(std::string_view bytes);

enum SystemBitmap { OBM_UPARROW, OBM_DNARROW };
HBITMAP LoadBitmap(SystemBitmap which);

SIZE bitmapSize(HBITMAP bitmap);

// How many colours a BMP file can show, by its header; nothing when the bytes are no BMP file.
std::optional<int> bitmapFileColours(std::string_view bytes);

enum class Shade { Normal, Disabled };

// Draws the whole bitmap, stretched to the area.
void drawBitmap(HDC dc, const RECT& area, HBITMAP bitmap, Shade shade = Shade::Normal);
// Copies a part of the bitmap selected into the memory context `source`, at the source's (x, y) in the bitmap's own
// units, to the area of that size at (x, y) of `dc`. False when `source` holds no bitmap.
bool BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY);

enum PatternOperation { PATCOPY, WHITENESS };

void PatBlt(HDC dc, const RECT& area, PatternOperation operation = PATCOPY);

}  // namespace platform
