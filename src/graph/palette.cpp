/*
 * Gives each series or slice index a colour without limit on the index, and makes the brush for a
 * fill. Indices past the end of the table start it again with every colour shifted.
 */
#include "graph/palette.h"

#include "platform/draw/objects.h"

using namespace platform;

namespace graph {
namespace {

constexpr COLORREF GraphPalette[] = {
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(255, 0, 255),
    RGB(0, 255, 255),   RGB(128, 128, 128), RGB(128, 0, 0),     RGB(128, 128, 0),   RGB(0, 128, 0),
    RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(192, 192, 192), RGB(255, 255, 255),
    RGB(255, 128, 128), RGB(128, 255, 128), RGB(128, 255, 255), RGB(255, 128, 192), RGB(128, 255, 0),
    RGB(0, 128, 192),   RGB(128, 128, 192), RGB(128, 64, 64),   RGB(0, 64, 128),    RGB(128, 128, 255),
    RGB(128, 0, 64),    RGB(255, 128, 0),   RGB(128, 0, 255),   RGB(64, 0, 0),      RGB(128, 64, 0),
    RGB(0, 64, 0),      RGB(128, 128, 64),  RGB(63, 128, 128),
};
// Added once for each full pass through the 33 colours. Index 33 is red again, 0x0000FF, plus
// 0x302010, which gives 0x30210F; the red byte carries into the green.
constexpr COLORREF kAddedEachRound = 0x302010;
constexpr COLORREF kColourBits = 0xFFFFFF;

}  // namespace

COLORREF defaultColour(int index) {
    const auto place = static_cast<COLORREF>(index);
    constexpr COLORREF kCount = std::size(GraphPalette);
    // The mask drops what overflows the three colour bytes, which would otherwise reach the top
    // byte of the COLORREF.
    return (GraphPalette[place % kCount] + place / kCount * kAddedEachRound) & kColourBits;
}

HBRUSH createBrush(Fill fill) {
    return fill.hatch == kSolid ? CreateSolidBrush(fill.colour) : CreateHatchBrush(fill.hatch, fill.colour);
}

}  // namespace graph
