// What the framework's start and its dialog procedure call to bring the custom controls to life.
#pragma once

#include <functional>

#include "dentry/callbacks.h"
#include "platform/base/types.h"

namespace dentry {

// The grid, list view, list box, pictures, sketch pad, grey box, scroll picture, bitmap button and graph.
[[nodiscard]] bool registerControlClasses(platform::HINSTANCE instance);
void unregisterControlClasses(platform::HINSTANCE instance);

// At WM_INITDIALOG. `fieldStorage` gives the place of a client's record field.
void bindGrid(platform::HWND grid, GridTable table, const std::function<void*(int field)>& fieldStorage);
void bindListView(platform::HWND list, ListColumns columns, ListItemCallback rows);
void bindGraph(platform::HWND control, GraphCallback callback);

// Grids and lists refit themselves when they are sized, and hold their own scroll bars. Call this once all the
// dialog's controls have been moved, to bring the footers back under a list's columns.
void placeListFooters(platform::HWND list);

}  // namespace dentry
