// What a picture button shows, and how it is drawn in each of its layouts.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/objects.h"

namespace dentry {

struct ButtonPictures {
    platform::Owned<platform::HBITMAP> up, down, disabled;
};

enum class ButtonLayout { Tall, Wide, Small };

struct ButtonFace {
    std::string caption;
    platform::RECT area;
    bool pressed = false;
    bool enabled = true;
    bool focused = false;
    bool underMouse = false;
};

// A tall button is flat until it is pointed at; `sunken` sets its picture in a well.
void drawPictureButton(platform::HDC dc, const ButtonFace& face, const ButtonPictures& pictures, ButtonLayout layout,
                       bool rounded, bool sunken);
void drawOptionButton(platform::HDC dc, const ButtonFace& face, const ButtonPictures& pictures, platform::COLORREF text,
                      platform::COLORREF background);

}  // namespace dentry
