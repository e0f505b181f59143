/*
 * Draws frames with a light and a dark pen. DRAW3DBOX makes the pens from colours and hands them
 * to DRAW3DBOXINDIRECT, which picks the drawing by style and then puts the DC's earlier pen back.
 * Raised and sunken are one bevel with the pens exchanged.
 */
#include "controls/box3d.h"

#include "platform/draw/colours.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"

using namespace platform;

namespace controls {
namespace {

HPEN penFor(COLORREF colour, SystemColour standard) {
    if (colour == kNoBoxColour) return GetStockObject(NULL_PEN);
    return CreatePen(PS_SOLID, 1, colour == kSystemBoxColour ? GetSysColor(standard) : colour);
}

// Line i lies i pixels further in and stops i pixels short where the two colours meet, which
// slants those corners: for i = 2 the top line ends at right - 2.
void drawBevel(HDC dc, const RECT& box, int lines, HPEN topLeft, HPEN bottomRight) {
    for (int i = 0; i < lines; ++i) {
        SelectObject(dc, topLeft);
        drawLine(dc, {box.left, box.top + i}, {box.right - i, box.top + i});
        drawLine(dc, {box.left + i, box.top}, {box.left + i, box.bottom - i});
        SelectObject(dc, bottomRight);
        drawLine(dc, {box.right, box.bottom - i}, {box.left + i, box.bottom - i});
        drawLine(dc, {box.right - i, box.bottom}, {box.right - i, box.top + i});
    }
}

void drawEtching(HDC dc, const RECT& box, HPEN light, HPEN dark) {
    const Selected hollow(dc, GetStockObject(NULL_BRUSH));
    // GDI's Rectangle leaves out the right and bottom edges. For a box from 0 to 10 the light
    // frame covers 1 to 10, and the dark one, drawn over it, 0 to 9.
    SelectObject(dc, light);
    Rectangle(dc, box.moved(1, 1));
    SelectObject(dc, dark);
    Rectangle(dc, box);
}

}  // namespace

void DRAW3DBOX(HDC dc, const RECT& box, int lines, BoxStyle style, COLORREF light, COLORREF dark) {
    const Owned lightPen(penFor(light, COLOR_BTNHIGHLIGHT));
    const Owned darkPen(penFor(dark, COLOR_BTNSHADOW));
    if (darkPen) DRAW3DBOXINDIRECT(dc, box, lines, style, lightPen, darkPen);
}

bool DRAW3DBOXINDIRECT(HDC dc, const RECT& box, int lines, BoxStyle style, HPEN light, HPEN dark) {
    const HPEN previous = SelectObject(dc, light);
    if (!previous) return false;
    switch (style) {
        case BoxStyle::Sunken: drawBevel(dc, box, lines, dark, light); break;
        case BoxStyle::Raised: drawBevel(dc, box, lines, light, dark); break;
        case BoxStyle::Etched: drawEtching(dc, box, light, dark); break;
    }
    SelectObject(dc, previous);
    return true;
}

}  // namespace controls
