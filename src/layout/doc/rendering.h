// Draws a record's copy of a layout, from the target's origin downwards.
#pragma once

#include <optional>

#include "layout/doc/typesetter.h"

namespace layout {

// Draws one layout page, or without one all of them, one below another. Running heads are never drawn.
void drawCopy(platform::HDC target, const Copy& copy, std::optional<int> page);

}  // namespace layout
