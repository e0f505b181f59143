// The buttons of the print view's toolbar.
#pragma once

#include <string_view>

#include "platform/base/types.h"

namespace print {

// The window text is "caption,normal,pressed,disabled": the last three name the library's pictures, and any part may
// be empty. Without a picture for the disabled state the normal one is greyed.
constexpr std::string_view kBitmapButtonClass = "~TPrnBitmapButton";

// Styles. Without either layout the picture stands above the caption.
constexpr platform::DWORD kSideLayout = 0x0001;
constexpr platform::DWORD kPictureOnly = 0x0010;
constexpr platform::DWORD kKeepOnSmallScreen = 0x1000;  // others lose their pictures there

void registerBitmapButton();

}  // namespace print
