// Lines and filled shapes. Shapes are outlined with the selected pen and filled with the selected brush.
#pragma once

#include <span>

#include "platform/base/types.h"

namespace platform {

void MoveTo(HDC dc, int x, int y);
// Stops one unit short of the point, which becomes the current position.
void LineTo(HDC dc, int x, int y);
void Polyline(HDC dc, std::span<const POINT> points);

// MoveTo and LineTo in one.
void drawLine(HDC dc, POINT from, POINT to);

// The corners of a box may come in either order.
void Rectangle(HDC dc, const RECT& box);
void RoundRect(HDC dc, const RECT& box, SIZE cornerEllipse);
void Ellipse(HDC dc, const RECT& box);
void Polygon(HDC dc, std::span<const POINT> points);

// Runs anticlockwise, as seen, from the ray through `start` to the ray through `end`; equal rays give it all.
void Pie(HDC dc, const RECT& box, POINT start, POINT end);

void FillRect(HDC dc, const RECT& area, HBRUSH brush);
void FillRect(HDC dc, const RECT& area, COLORREF colour);
// A border one unit wide just inside the area.
void FrameRect(HDC dc, const RECT& area, HBRUSH brush);
void FrameRect(HDC dc, const RECT& area, COLORREF colour);
// A dotted border one unit wide just inside the area, that turns each colour under it to its opposite: drawn again,
// it is gone.
void DrawFocusRect(HDC dc, const RECT& area);

// The colour at a point of a window or bitmap; black elsewhere.
COLORREF GetPixel(HDC dc, int x, int y);

}  // namespace platform
