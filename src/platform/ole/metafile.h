// Draws a 16-bit metafile: its bitmaps, lines, shapes and text. Records of any other kind are passed over.
#pragma once

#include <string_view>

#include "platform/base/types.h"

namespace platform {

void PlayMetaFile(HDC dc, std::string_view metafile, const RECT& area);

}  // namespace platform
