// What a grid holds: its columns, its lines of fixed-width cells, the values bound to the columns, and the cursor.
// Nothing here knows a window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dentry/grid/cell_value.h"

namespace dentry {

struct GridCursor {
    int column = 0;  // an index
    int line = 0;    // may lie beyond the last line
    int top = 0;     // the first line in view
};

class GridData {
public:
    static constexpr int kMaxLines = 4096;
    static constexpr int kMaxLineWidth = 511;

    // False when the table breaks a rule: it is too wide, or asks for storage of a kind that has none.
    bool bind(GridTable table, const std::function<void*(int field)>& fieldStorage);
    bool bound() const { return !table_.columns.empty(); }

    const std::vector<GridColumn>& columns() const { return table_.columns; }
    const GridColumn& currentColumn() const { return table_.columns[cursor.column]; }
    GridLineCheck lineCheck() const { return table_.lineCheck; }
    std::optional<int> indexOf(int columnId) const;
    int shownColumns() const;
    int firstEnabled() const;
    int lastEnabled() const;
    void enable(int column, bool enabled);
    CellValue& value(int column) { return values_[column]; }

    int lineCount() const { return static_cast<int>(lines_.size()); }
    bool hasLine(int line) const { return line >= 0 && line < lineCount(); }
    bool isBlankLine(int line) const;
    // Whether the line exists and has something in its first cell.
    bool isRealLine(int line) const;
    // Padded; empty for a line that does not exist.
    std::string_view cell(int line, int column) const;
    double total(int column) const;

    // These fail when the grid is full. Adding a line first drops those that are wholly blank.
    bool addLine();
    bool insertLine(int before);
    void eraseLine(int line);
    void clear();

    struct Dropped {
        bool anyContent = false;  // a line that held something was lost
        int aboveKept = 0;
    };
    // Drops every line whose first cell is blank, but for the one to keep.
    Dropped dropUnrealLines(int keep = -1);

    void loadLine(int line);                 // the cells into the values
    void refreshCell(int line, int column);  // the value into the cell
    void refreshLine(int line);
    void record(int line, int column, std::string_view text);  // the text into the value, and that into the cell

    GridCursor cursor;
    bool modified = false;

private:
    GridTable table_;
    std::vector<int> offsets_;
    std::vector<CellValue> values_;
    std::vector<std::vector<std::byte>> ownStorage_;
    int lineWidth_ = 0;
    std::vector<std::string> lines_;
    int blankLines_ = 0;  // counted, so that loading many lines need not search them all each time
};

}  // namespace dentry
