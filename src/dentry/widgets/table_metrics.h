// The sizes, in pixels, of the parts of a grid or a list view; the dialog builder makes room by them.
#pragma once

namespace dentry {

constexpr int kTableBorder = 1;
constexpr int kTableScrollBar = 14;
constexpr int kTableHeading = 26;
constexpr int kTableCharacter = 8;  // a little more than a digit, for capitals
constexpr int kCellInset = 6;       // at each side of a cell's text
constexpr int kListRow = 22;
constexpr int kGridRow = 25;

}  // namespace dentry
