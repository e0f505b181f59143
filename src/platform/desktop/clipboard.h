// The desktop's clipboard.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

void setClipboardText(std::string_view text);

// Copies the picture; the bitmap stays the caller's. False for a stale handle.
bool setClipboardBitmap(HBITMAP bitmap);

}  // namespace platform
