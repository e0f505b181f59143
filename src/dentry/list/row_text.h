// The text of a list's row: taking it apart into cells, and the order of rows by their cells.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "dentry/list/columns.h"

namespace dentry {

struct RowCell {
    std::string_view text;
    std::string_view colour;  // "red,green,blue", or empty
};

// Empty when the row has no such cell.
RowCell cellOfRow(std::string_view row, int index);

// A cell in the form in which it is compared. Blank dates come first.
struct SortValue {
    double number = 0;
    std::string text;
};

SortValue sortValue(ListKind kind, std::string_view cell);
std::weak_ordering compareValues(const SortValue& left, const SortValue& right);

}  // namespace dentry
