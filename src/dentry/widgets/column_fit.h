// Shares the width of a grid or list among its columns. Nothing here knows a window.
#pragma once

#include <span>
#include <vector>

namespace dentry {

struct ColumnNeeds {
    int width = 0;  // as designed, in characters
    int maxWidth = 0;
    int headingPixels = 0;  // the column is never narrower than its heading
    bool optional = false;  // may be hidden to make room
    bool elastic = false;   // a text, which may be cut short when nothing else makes room; a figure never is
};

struct ColumnScale {
    int character = 0;
    int padding = 0;  // of each column
};

// The columns' widths in pixels; 0 for one that is hidden.
std::vector<int> fitColumns(std::span<const ColumnNeeds> columns, int room, ColumnScale scale);

}  // namespace dentry
