// The columns of a list view, and the callback from which it gets the text of its rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace dentry {

// All that a list keeps of a row, typically a record number.
using ListItem = std::uint32_t;

enum class ListOperation {
    Open,  // a run of fetches begins; rows are also fetched outside a run
    Fetch,
    Close,
};

enum class RowKind {
    None,     // there is no such row
    Cells,    // also the answer to Open and Close when they succeed
    Heading,  // one text, centred across the row
};

// For Fetch, sets `text` to the cells joined by tabs. A cell may end in "\r255,0,0" to be coloured.
// `row` is -1 for an item that is still being placed.
using ListItemCallback = RowKind (*)(platform::HWND dialog, ListItem item, std::string& text, ListOperation operation,
                                     int row);

enum class ListKind { Amount = 1, Text = 2, Integer = 3, Date = 6, Long = 13 };

// One row of an LVENTRY table. Widths count characters.
struct ListColumn {
    static constexpr int kKindBits = 0x1F;
    static constexpr int kOptional = 0x2000;  // shown only while there is room for it
    static constexpr int kSorted = 0x8000;

    int id = 0;
    int type = 0;  // the kind and the bits above
    int width = 0;
    int maxWidth = 0;     // how far stretching may widen it
    std::string heading;  // the text that the table's title id names
    int footer = 0;       // a control of the dialog that is kept under the column
    int thenBy = 0;       // the column that orders rows which are equal in this one

    ListKind kind() const { return static_cast<ListKind>(type & kKindBits); }
    bool optional() const { return (type & kOptional) != 0; }
    bool sorted() const { return (type & kSorted) != 0; }
};

using ListColumns = std::vector<ListColumn>;

}  // namespace dentry
