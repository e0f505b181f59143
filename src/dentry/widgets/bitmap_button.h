// The push button with a picture. Its text is "caption,up picture,down picture,disabled picture"; a "Button" child
// with the same id has the focus, and the dialog hears from it as from any button.
#pragma once

#include <string_view>

#include "common/messages.h"
#include "platform/base/types.h"

namespace dentry {

constexpr std::string_view kBitmapButtonClass = "~KBitmapButton";

// Bits of the window style. Without a layout bit, the picture stands above the caption, as on the toolbar.
constexpr platform::DWORD kButtonWide = 0x0001;   // picture and caption side by side
constexpr platform::DWORD kButtonSmall = 0x0010;  // the picture alone, or else the caption
constexpr platform::DWORD kButtonRounded = 0x0100;
constexpr platform::DWORD kButtonAlwaysPictures = 0x1000;  // also on a low-resolution screen
constexpr platform::DWORD kButtonToggle = 0x2000;
constexpr platform::DWORD kButtonSticky = 0x4000;  // a toggle that a click does not raise again
constexpr platform::DWORD kButtonOption = 0x8000;  // at most one of its group is down

// Changes the caption and the pictures, where SetWindowText changes only the caption.
void setButtonFace(platform::HWND button, std::string_view fields);
void setButtonPressed(platform::HWND button, bool pressed);
bool isButtonPressed(platform::HWND button);

}  // namespace dentry
