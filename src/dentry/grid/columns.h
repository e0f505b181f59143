// The columns of a line-entry grid, and the checks through which a dialog guards its cells and lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace dentry {

// What was typed, blank-padded to the column's storage width. Nothing when one check calls another.
using TypedText = std::optional<std::string_view>;

// Runs when the user leaves a cell whose value changed. False keeps the cursor there; the check says why.
using GridColumnCheck = bool (*)(platform::HWND dialog, platform::HWND grid, int column, TypedText text);

enum class LineEvent {
    Leave,    // upwards, by the mouse, or out of the grid
    Advance,  // down, or on to the next line
    Delete,
};

// Says whether the event may happen to the current line.
using GridLineCheck = bool (*)(platform::HWND dialog, platform::HWND grid, LineEvent event);

// What a column holds. The numbers are those of the field kinds, but 15 is a tax code here.
enum class CellKind {
    None = 0,
    Amount = 1,
    Text = 2,
    Integer = 3,
    Date = 6,
    Hundredths = 11,
    Long = 13,
    TaxCode = 15,
    Code = 16,
    Digits = 17,
    ProductCode = 18,
    SignedAmount = 19,
    YesNo = 21,
    Hours = 23,
};

// One row of a FEFENTRY table. Widths count characters.
struct GridColumn {
    static constexpr int kKindBits = 0x1F;
    static constexpr int kDisplayOnly = 0x20;
    static constexpr int kOwnStorage = 0x800;

    int id = 0;
    int field = 0;  // the client's record field, unless the grid keeps the value itself
    int type = 0;   // the type word: kind, look-up type and the bits above
    int displayWidth = 0;
    int maxWidth = 0;  // how far stretching may widen it
    int storageWidth = 0;
    int inputLimit = 0;   // 0: the storage width
    bool shown = true;    // the shown columns come first
    std::string heading;  // the text that the table's spare word names
    GridColumnCheck check = nullptr;

    CellKind kind() const { return static_cast<CellKind>(type & kKindBits); }
    bool displayOnly() const { return (type & kDisplayOnly) != 0; }
    bool ownStorage() const { return (type & kOwnStorage) != 0; }
};

// A parsed FEFENTRY table.
struct GridTable {
    std::vector<GridColumn> columns;
    GridLineCheck lineCheck = nullptr;
};

}  // namespace dentry
