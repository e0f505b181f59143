// How the operator works a line-entry grid.
#include <gtest/gtest.h>

#include "dentry/grid/grid.h"
#include "dentry/widgets/table_metrics.h"
#include "platform/base/text.h"
#include "platform/controls/edit.h"
#include "support/operator/operator.h"

namespace support {
namespace {

using namespace dentry;
using namespace platform;

// Takes the first grid if the window has several. A null handle means that the failure has been
// recorded already.
HWND gridOf(const Operator& user) {
    const std::vector<HWND> grids = user.controlsOfClass(kGridClass);
    if (!grids.empty()) return grids.front();
    ADD_FAILURE() << "There is no grid in \"" << user.title() << '"';
    return {};
}

// Gives the place among the columns, which is not the column's id; callers look the id up from it.
std::optional<int> headingIndex(HWND grid, std::string_view heading) {
    const std::vector<GridColumn>& columns = gridColumns(grid);
    for (int index = 0; index < std::ssize(columns); ++index) {
        if (equalIgnoringCase(columns[index].heading, heading)) return index;
    }
    ADD_FAILURE() << "No column is headed \"" << heading << '"';
    return {};
}

// The program runs in the test's thread, so GetFocus sees its focus. The grid is being edited when
// its edit control has it.
bool isEditing(HWND grid) {
    return GetFocus() == FEFGETEDITHANDLE(grid);
}

// `column` holds a column id, as the grid reports it, and not an index.
struct Position {
    int line, column;
    bool operator==(const Position&) const = default;
};

Position positionIn(HWND grid) {
    return {FEFGETCURRENTLINE(grid), FEFGETCURRENTID(grid)};
}

// Walks towards the line with the arrow keys until it is in view, and clicks the cell.
void clickOn(Operator& user, HWND grid, int line, int index) {
    const int rowsTop = kTableBorder + kTableHeading;
    const auto above = [&] { return gridCellRect(grid, line, index).top < rowsTop; };
    const auto below = [&] { return gridCellRect(grid, line, index).bottom > GetClientRect(grid).bottom; };
    // Arrow keys go to the window with the focus, so the grid is clicked first unless a cell is
    // being edited. The point lies above the first row, so it hits no cell.
    if ((above() || below()) && !isEditing(grid)) user.click(grid, {rowsTop / 2, rowsTop / 2});
    // At most one step for each line, so a cell that never comes into view cannot hold the test up
    // for ever.
    for (int steps = FEFGETLINECOUNT(grid); steps > 0 && (above() || below()); --steps) {
        user.key(above() ? VK_UP : VK_DOWN);
    }

    // The keys may have brought the cursor to the cell already, and then no click is needed.
    if (isEditing(grid) && positionIn(grid) == Position{line, gridColumns(grid)[index].id}) return;
    const RECT cell = gridCellRect(grid, line, index);
    user.click(grid, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
}

}  // namespace

Operator& Operator::gridLine(const std::vector<std::string_view>& cells) {
    const HWND grid = ready("gridLine") ? gridOf(*this) : HWND{};
    if (!grid) return *this;
    const int last = FEFGETLINECOUNT(grid) - 1;
    const int first = FEFGETFIRSTXPOS(grid);
    const bool lastIsFree = last >= 0 && gridCellText(grid, last, gridColumns(grid)[first].id).empty();
    const int line = lastIsFree ? last : last + 1;
    clickOn(*this, grid, line, first);

    for (const std::string_view text : cells) {
        // Checked before each cell, since the tab before may have left the line or brought up a
        // message, which the failure then quotes.
        if (!isEditing(grid) || FEFGETCURRENTLINE(grid) != line) {
            ADD_FAILURE() << "The cursor is not on line " << line << " to type \"" << text << "\". " << boxText();
            return *this;
        }
        type(text).tab();
    }
    // Tabs on through the cells not given, until the cursor leaves the line, editing ends or a tab
    // no longer moves it.
    for (Position before{}; isEditing(grid) && FEFGETCURRENTLINE(grid) == line && positionIn(grid) != before; tab()) {
        before = positionIn(grid);
    }
    return *this;
}

Operator& Operator::clickCell(int line, std::string_view heading) {
    const HWND grid = ready("clickCell") ? gridOf(*this) : HWND{};
    if (const auto index = grid ? headingIndex(grid, heading) : std::nullopt) clickOn(*this, grid, line, *index);
    return *this;
}

// Clicks the cell and then makes sure the cursor got there, as typing would otherwise land in
// another cell.
Operator& Operator::fillCell(int line, std::string_view heading, std::string_view text) {
    clickCell(line, heading);
    const HWND grid = gridOf(*this);
    const auto index = grid ? headingIndex(grid, heading) : std::nullopt;
    if (!index || !isEditing(grid) || positionIn(grid) != Position{line, gridColumns(grid)[*index].id}) {
        ADD_FAILURE() << "The cursor would not go to \"" << heading << "\" on line " << line << ". " << boxText();
        return *this;
    }
    // With the old text selected, typing replaces it. An empty text types nothing, so the Delete
    // key has to clear the cell.
    selectText(FEFGETEDITHANDLE(grid));
    return text.empty() ? key(VK_DELETE) : type(text);
}

std::string Operator::cell(int line, std::string_view heading) const {
    const HWND grid = gridOf(*this);
    const auto index = grid ? headingIndex(grid, heading) : std::nullopt;
    return index ? gridCellText(grid, line, gridColumns(grid)[*index].id) : "";
}

// Hidden columns are left out, and so are bars at the end: "4000||10.00||" becomes "4000||10.00".
// Blank lines are dropped, so a place in the result need not be the grid's line number.
std::vector<std::string> Operator::gridLines() const {
    const HWND grid = gridOf(*this);
    std::vector<std::string> lines;
    for (int line = 0; line < FEFGETLINECOUNT(grid); ++line) {
        std::string joined;
        for (const GridColumn& column : gridColumns(grid)) {
            if (column.shown) joined += gridCellText(grid, line, column.id) + '|';
        }
        joined.erase(joined.find_last_not_of('|') + 1);
        if (!joined.empty()) lines.push_back(joined);
    }
    return lines;
}

}  // namespace support
