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
    HINSTANCE module;  // set once the library has started
    HICON icon;
    Owned<HFONT> smallFont;
    HHOOK keyboardHook;
    HHOOK cbtHook;
    common::ObjectList<TPrnWindow> views;
    HWND lastShown;
};

Library& library();

// The keyboard hook gives views their keys; the other gives dialogs the views' colour.
void installHooks();

}  // namespace print
