// Objects embedded in documents. Their server programs do not exist here, so all that can be done with one is to
// draw the picture that was stored with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

struct OleObject {
    std::string metafile;  // one of the two is set
    std::string bitmap;    // a packed DIB
};

// Nothing when the bytes hold no picture that can be drawn.
std::optional<OleObject> OleLoadFromStream(std::string_view stored);

void OleDraw(const OleObject& object, HDC dc, const RECT& area);

}  // namespace platform
