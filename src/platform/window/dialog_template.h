// The description of a dialog and its controls, and its form as a module's resource. Needs no window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/styles.h"

namespace platform {

inline constexpr std::string_view RT_DIALOG = "DIALOG";

// Places and sizes are in dialog units (see GetDialogBaseUnits).
struct DialogItem {
    std::string className;
    std::string text;
    int id = 0;
    DWORD style = WS_VISIBLE;  // WS_CHILD is implied
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;  // a drop-down combo box takes only the height of a field, however much it is given

    bool operator==(const DialogItem&) const = default;
};

struct DialogTemplate {
    std::string caption;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    int x = 0;  // from the owner's client area; a pop-up at 0, 0 is centred over its owner
    int y = 0;
    int cx = 0;  // of the client area
    int cy = 0;
    std::string className;          // empty for the stock dialog class
    std::vector<DialogItem> items;  // in tab order

    bool operator==(const DialogTemplate&) const = default;
};

std::string encodeDialogTemplate(const DialogTemplate& dialog);
std::optional<DialogTemplate> decodeDialogTemplate(std::string_view bytes);

}  // namespace platform
