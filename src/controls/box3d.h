// Raised, sunken and etched frames.
#pragma once

#include "platform/base/types.h"

namespace controls {

enum class BoxStyle { Sunken, Raised, Etched };

constexpr platform::COLORREF kSystemBoxColour = 0xFFFFFFFF;  // the buttons' highlight or shadow
constexpr platform::COLORREF kNoBoxColour = 0xFFFFFFFE;      // these sides are left out

// The box's right and bottom are the last column and row drawn. An etched frame ignores `lines`.
void DRAW3DBOX(platform::HDC dc, const platform::RECT& box, int lines, BoxStyle style,
               platform::COLORREF light = kSystemBoxColour, platform::COLORREF dark = kSystemBoxColour);
bool DRAW3DBOXINDIRECT(platform::HDC dc, const platform::RECT& box, int lines, BoxStyle style, platform::HPEN light,
                       platform::HPEN dark);

}  // namespace controls
