// A toolbar made from a dialog template, and kept against one edge of its parent.
#pragma once

#include "platform/window/dialog.h"

namespace controls {

// Bars on one edge are not stacked: each lies against the edge itself.
enum class Edge { Top, Bottom, Left, Right };

struct ToolbarPlacement {
    Edge edge = Edge::Top;
    bool raised = false;
    platform::HWND fill;  // is given what the bars leave of the parent's client area
};

// The bar passes its commands on to the parent. `procedure` sees its messages first, and keeps those it answers.
platform::HWND CREATETOOLBAR(platform::HWND parent, const platform::DialogTemplate& bar,
                             const ToolbarPlacement& placement, platform::DLGPROC procedure = {});

}  // namespace controls
