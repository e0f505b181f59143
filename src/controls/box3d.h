// Raised, sunken and etched frames.
#pragma once

#include "platform/base/types.h"

namespace controls {

using namespace platform;

enum class BoxStyle { Sunken, Raised, Etched };

constexpr COLORREF kSystemBoxColour = 0xFFFFFFFF;  // the buttons' highlight or shadow
constexpr COLORREF kNoBoxColour = 0xFFFFFFFE;      // these sides are left out

// The box's right and bottom are the last column and row drawn. An etched frame ignores `lines`.
void DRAW3DBOX(HDC dc, const RECT& box, int lines, BoxStyle style, COLORREF light = kSystemBoxColour,
               COLORREF dark = kSystemBoxColour);
bool DRAW3DBOXINDIRECT(HDC dc, const RECT& box, int lines, BoxStyle style, HPEN light, HPEN dark);

}  // namespace controls
