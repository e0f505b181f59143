/*
 * Lets a dialog work a grid through its window handle: each call looks up the grid and passes the
 * work to its data, its entry logic or the window itself. A column has one typed value, separate
 * from the text of its cells. Loading a line fills the values from its cells, and refreshing
 * writes them back, so a value that was set shows only after a refresh. Calls that change cells
 * end with linesChanged. A handle without a grid gives a neutral answer or does nothing.
 */
#include "dentry/grid/grid.h"

#include <algorithm>

#include "dentry/grid/grid_window.h"
#include "dentry/services.h"
#include "dentry/widgets/hosting.h"
#include "platform/base/text.h"
#include "platform/window/window.h"

using namespace platform;

namespace dentry {
namespace {

// Acts on one column of a grid, given by its id; there may be no such grid or column.
template <class Action>
bool withColumn(HWND window, int column, Action act) {
    // The action is given the column's index, not its id. When it does not run, callers keep the
    // default that they set beforehand.
    const auto grid = GridWindow::of(window);
    const auto index = grid ? grid->data.indexOf(column) : std::nullopt;
    if (index) act(*grid, *index);
    return index.has_value();
}

}  // namespace

void bindGrid(HWND window, GridTable table, const std::function<void*(int field)>& fieldStorage) {
    if (const auto grid = GetWindowData<GridWindow>(window)) grid->bind(std::move(table), fieldStorage);
}

const std::vector<GridColumn>& gridColumns(HWND window) {
    // The answer is a reference, so the empty list has to outlive the call.
    static const std::vector<GridColumn> kNone;
    const auto grid = GridWindow::of(window);
    return grid ? grid->data.columns() : kNone;
}

// --- Values and cells ---

CellValue FEFGETPTR(HWND window, int column) {
    // An unknown column is reported, and the caller gets a view without storage, which it can
    // still read and set without effect.
    CellValue value;
    if (!withColumn(window, column, [&](GridWindow& grid, int index) { value = grid.data.value(index); })) {
        DEntryErrorBox("FEFGetPtr - hFEFWnd = " + std::to_string(window.index) + ", id=" + std::to_string(column));
    }
    return value;
}

// Does not itself move the cursor. The values then stand for the given line, until FEFFLUSHPTRS
// loads the cursor's line again. False means that there is no such line.
bool FEFSETCURRENTLINEPTRS(HWND window, int line) {
    const auto grid = GridWindow::of(window);
    if (grid) grid->data.loadLine(line);
    return grid && grid->data.hasLine(line);
}

void FEFFLUSHPTRS(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->data.loadLine(grid->data.cursor.line);
}

void FEFRECORDCELL(HWND window, TypedText text, RecordMode mode) {
    const auto grid = GridWindow::of(window);
    if (!grid) return;
    GridData& data = grid->data;
    // Only a missing text falls back on the editor; an empty one is recorded as empty.
    const std::string typed = text ? std::string(*text) : grid->entry.currentText();
    // Load stops at the value, and Refresh only rewrites the cell from the value, ignoring the
    // text. Any other mode does both, value first, because the cell is made from it.
    if (mode != RecordMode::Refresh) data.value(data.cursor.column).setText(typed);
    if (mode != RecordMode::Load) data.refreshCell(data.cursor.line, data.cursor.column);
    grid->linesChanged();
}

void FEFSETCELL(HWND window, int column, std::string_view text) {
    withColumn(window, column, [&](GridWindow& grid, int index) {
        grid.data.record(grid.data.cursor.line, index, text);
        grid.linesChanged();
    });
}

void FEFUPDATECELL(HWND window, int column) {
    if (const auto grid = GridWindow::of(window)) FEFUPDATELINECELL(window, grid->data.cursor.line, column);
}

// The values are not kept per line, so they must be the ones meant for this line, whichever line
// the cursor is on.
void FEFUPDATELINECELL(HWND window, int line, int column) {
    withColumn(window, column, [&](GridWindow& grid, int index) {
        grid.data.refreshCell(line, index);
        grid.linesChanged();
    });
}

void FEFUPDATELINE(HWND window) {
    const auto grid = GridWindow::of(window);
    if (!grid) return;
    grid->data.refreshLine(grid->data.cursor.line);
    grid->linesChanged();
}

// Reads the cell and not the value, so a value that was set but not refreshed is not seen.
// Trimming removes the alignment of amounts.
std::string gridCellText(HWND window, int line, int column) {
    std::string text;
    withColumn(window, column, [&](GridWindow& grid, int index) { text = trimmed(grid.data.cell(line, index)); });
    return text;
}

double gridTotal(HWND window, int column) {
    double total = 0;
    withColumn(window, column, [&](GridWindow& grid, int index) { total = grid.data.total(index); });
    return total;
}

// Cells already written keep their text until they are refreshed, and a CellValue fetched earlier
// keeps its old number of places.
void FEFSETDECIMALPLACES(HWND window, int column, int places) {
    withColumn(window, column, [&](GridWindow& grid, int index) { grid.data.value(index).setDecimals(places); });
}

bool FEFSETENABLEFIELD(HWND window, int column, bool enable) {
    bool shown = false;
    withColumn(window, column, [&](GridWindow& grid, int index) {
        // The shown columns come first, so with three of them only indexes 0 to 2 pass. The answer
        // tells whether the column is shown, not whether it is now enabled.
        shown = index < grid.data.shownColumns();
        if (shown) grid.data.enable(index, enable);
        grid.linesChanged();
    });
    return shown;
}

// --- Lines ---

int FEFGETLINECOUNT(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->data.lineCount() : 0;
}

int FEFGETCURRENTLINE(HWND window) {
    const auto grid = GridWindow::of(window);
    // The cursor may stand below the last line: with 3 lines and the cursor at 5 this gives 2. An
    // empty grid gives -1, as does a missing one.
    return grid ? std::min(grid->data.cursor.line, grid->data.lineCount() - 1) : -1;
}

bool FEFISITANEWLINE(HWND window) {
    // True on the last line or below it, and also for an empty or missing grid, where both sides
    // are -1.
    return FEFGETCURRENTLINE(window) == FEFGETLINECOUNT(window) - 1;
}

bool FEFADDLINE(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid && grid->entry.addLine();
}

bool FEFINSERTLINE(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid && grid->entry.insertLine();
}

// Only asks the line check. FEFDELETECURRENTLINE does not ask here, so call this first, as the
// editor's delete key does.
bool FEFDELETELINEOK(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid && grid->entry.checkLine(LineEvent::Delete);
}

void FEFDELETECURRENTLINE(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->deleteCurrentLine();
}

void FEFCLEANUP(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->entry.cleanUp();
}

void FEFRESET(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->reset();
}

// --- The cursor ---

int FEFGETCURRENTID(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->data.currentColumn().id : 0;
}

// An index, as from FEFGETLASTXPOS, whereas FEFSETXPOS expects a column's id.
int FEFGETFIRSTXPOS(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->data.firstEnabled() : 0;
}

int FEFGETLASTXPOS(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->data.lastEnabled() : 0;
}

void FEFSETXPOS(HWND window, int column) {
    withColumn(window, column, [](GridWindow& grid, int index) {
        // A column beyond the last enabled one is ignored. Only the cursor changes here; the
        // editor is not moved.
        if (index <= grid.data.lastEnabled()) grid.data.cursor.column = index;
    });
}

void FEFSETPOS(HWND window, int index, int row) {
    const auto grid = GridWindow::of(window);
    if (!grid || index < 0 || index >= grid->data.shownColumns() || row < 0) return;
    grid->data.cursor.column = index;
    grid->data.cursor.line = grid->data.cursor.top + row;
    grid->entry.showCell();
    // Gaining the focus starts editing when no cell is being edited, so the cursor must be in
    // place by now.
    grid->focusEditor();
}

void FEFSETACTUALLINE(HWND window, int line) {
    const auto grid = GridWindow::of(window);
    if (!grid) return;
    grid->data.cursor.line = std::max(0, line);
    grid->data.cursor.top = 0;
    grid->linesChanged();
}

void FEFRECORDPOSITION(HWND window, bool save) {
    const auto grid = GridWindow::of(window);
    if (!grid) return;
    GridCursor& cursor = grid->data.cursor;
    if (save) {
        grid->keptCursor = cursor;
    } else {
        cursor = {cursor.column, grid->keptCursor.line, grid->keptCursor.top};
        grid->linesChanged();
    }
}

bool FEFCELLMOVE(HWND window, CellMove move) {
    const auto grid = GridWindow::of(window);
    return grid && grid->entry.move(move);
}

void FEFNEXTLINE(HWND window, std::string_view text) {
    const auto grid = GridWindow::of(window);
    if (!grid) return;
    // Values set by the caller go into the line before the cursor leaves it; with an empty text
    // they are not written.
    if (!text.empty()) FEFUPDATELINE(window);
    grid->focusEditor();
    FEFSETEDITTEXT(window, text);
    grid->entry.move(CellMove::Down);
    // Loads whichever line the cursor is on now, even if the move was refused.
    FEFFLUSHPTRS(window);
}

// --- The editor ---

HWND FEFGETEDITHANDLE(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->editor() : HWND{};
}

std::string FEFGETEDITTEXT(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->entry.currentText() : "";
}

void FEFSETEDITTEXT(HWND window, std::string_view text) {
    const auto grid = GridWindow::of(window);
    if (!grid) return;
    // Copied first, so that both steps below use the same text even if setting the editor changes
    // what the view refers to. The editor gets it without trailing blanks, the record with them.
    const std::string copy(text);
    grid->setEditorText(trimmedRight(copy));
    FEFRECORDCELL(window, copy);
}

void FEFSHOWCELL(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->entry.showCell();
}

void FEFSHOWFIRSTCELL(HWND window) {
    // Shows the cell at the cursor, without going to the first one.
    FEFSHOWCELL(window);
}

// Takes an index, as gridCellRect does, not a column's id.
int FEFCALCEDITWIDTH(HWND window, int index) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->columnWidth(index) : 0;
}

RECT gridCellRect(HWND window, int line, int index) {
    const auto grid = GridWindow::of(window);
    return grid ? grid->cellRect(line, index) : RECT{};
}

void FEFCHECKSCROLLBAR(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->linesChanged();
}

// --- Flags ---

void FEFSETMODIFYFLAG(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->data.modified = true;
}

void FEFRESETMODIFYFLAG(HWND window) {
    if (const auto grid = GridWindow::of(window)) grid->data.modified = false;
}

bool isGridModified(HWND window) {
    const auto grid = GridWindow::of(window);
    return grid && grid->data.modified;
}

bool FEFISVALIDATIONACTIVE(HWND window) {
    const auto grid = GridWindow::of(window);
    // While this is true, the editor can lose the focus without its text being checked or
    // recorded.
    return grid && grid->entry.validating();
}

}  // namespace dentry
