// The state that the library's views share.
#pragma once

#include "common/object_list.h"
#include "platform/window/hooks.h"
#include "print/core/view_window.h"

namespace print {

constexpr std::string_view kPrintViewClass = "~TPrnView";
constexpr std::string_view kPageClass = "~TPrnChildView";
constexpr std::string_view kFileViewClass = "~TPrnDisplay";

struct Library {
    platform::HINSTANCE module;  // set once the library has started
    platform::HICON icon;
    platform::Owned<platform::HFONT> smallFont;
    platform::HHOOK keyboardHook;
    platform::HHOOK cbtHook;
    common::ObjectList<TPrnWindow> views;
    platform::HWND lastShown;
};

Library& library();

// The keyboard hook gives views their keys; the other gives dialogs the views' colour.
void installHooks();

}  // namespace print
