// The line-entry grid, as a dialog's handlers see it: many lines of one shape, edited a cell at a time.
//
// The lines' texts are the master copy. Each column also has one typed value, which mirrors the current line: load
// a line to read its values, and update a cell or the line after setting them. `column` is a column's id, `index`
// its place from the left. The grid draws its own headings.
#pragma once

#include <string>
#include <string_view>

#include "common/messages.h"
#include "dentry/grid/cell_value.h"
#include "dentry/grid/columns.h"
#include "platform/base/types.h"

namespace dentry {

using platform::HWND;

constexpr std::string_view kGridClass = "~KFef";

// Bits of the grid's window style.
constexpr platform::DWORD kGridStayOnEmptyCell = 0x0001;  // Tab on an empty first cell does not leave the grid
constexpr platform::DWORD kGridTabOutAtEnd = 0x0002;      // Tab leaves the grid when no next line can be reached

// The codes that a grid puts in the high word of WM_COMMAND's lParam.
constexpr int kGridLineDeleted = 203;
constexpr int kGridFocused = 204;
constexpr int kGridLeft = 205;
constexpr int kGridCellChanged = 207;  // the low word is the new column's id

// A double-click in the cell being edited sends the dialog kGridDoubleClick (common/messages.h).

enum class CellMove { Up = 1, Down = 2, PreviousCell = 5, NextCell = 6, NextLine = 7, PreviousLine = 8 };

enum class RecordMode {
    Normalise,  // the text into the value, and the value back into the cell
    Load,       // the text into the value
    Refresh,    // the value into the cell
};

// Values. An unknown column is reported, and gives a value that reads as nothing and takes nothing.
CellValue FEFGETPTR(HWND grid, int column);
bool FEFSETCURRENTLINEPTRS(HWND grid, int line);  // loads the values from that line; the cursor stays
void FEFFLUSHPTRS(HWND grid);                     // loads them from the current line

// Cells of the current line.
void FEFRECORDCELL(HWND grid, TypedText text = {}, RecordMode mode = RecordMode::Normalise);  // no text: the editor's
void FEFSETCELL(HWND grid, int column, std::string_view text);
void FEFUPDATECELL(HWND grid, int column);
void FEFUPDATELINE(HWND grid);
void FEFUPDATELINECELL(HWND grid, int line, int column);

// Lines.
int FEFGETLINECOUNT(HWND grid);
int FEFGETCURRENTLINE(HWND grid);  // at most the last line, so -1 in an empty grid
bool FEFISITANEWLINE(HWND grid);   // the current line is the last, or beyond it
bool FEFADDLINE(HWND grid);        // drops wholly blank lines, then appends one
bool FEFINSERTLINE(HWND grid);     // before the current line, with the values now held
bool FEFDELETELINEOK(HWND grid);
void FEFDELETECURRENTLINE(HWND grid);  // only while the editor has the focus
void FEFCLEANUP(HWND grid);            // drops the lines whose first cell is blank
void FEFRESET(HWND grid);

// The cursor.
int FEFGETCURRENTID(HWND grid);
int FEFGETFIRSTXPOS(HWND grid);  // the index of the first column that can be edited
int FEFGETLASTXPOS(HWND grid);
void FEFSETXPOS(HWND grid, int column);
void FEFSETPOS(HWND grid, int index, int row);       // `row` counts from the top visible line; takes the focus
void FEFSETACTUALLINE(HWND grid, int line);          // addresses a line as the current one
void FEFRECORDPOSITION(HWND grid, bool save);        // keeps the current line, or goes back to the one kept
bool FEFCELLMOVE(HWND grid, CellMove move);          // runs the checks; false when the cursor stayed
void FEFNEXTLINE(HWND grid, std::string_view text);  // enters the text and moves down

// The cell editor.
HWND FEFGETEDITHANDLE(HWND grid);
std::string FEFGETEDITTEXT(HWND grid);
void FEFSETEDITTEXT(HWND grid, std::string_view text);  // and records it
void FEFSHOWCELL(HWND grid);                            // puts the editor on the current cell
void FEFSHOWFIRSTCELL(HWND grid);

int FEFCALCEDITWIDTH(HWND grid, int index);  // in pixels
void FEFCHECKSCROLLBAR(HWND grid);
bool FEFSETENABLEFIELD(HWND grid, int column, bool enable);
void FEFSETDECIMALPLACES(HWND grid, int column, int places);
void FEFSETMODIFYFLAG(HWND grid);
void FEFRESETMODIFYFLAG(HWND grid);
bool FEFISVALIDATIONACTIVE(HWND grid);
bool isGridModified(HWND grid);

// The sum of an amount column over all lines. Neither the cursor nor the values change.
double gridTotal(HWND grid, int column);

// What a cell shows, without padding; empty when there is no such cell.
std::string gridCellText(HWND grid, int line, int column);

// Where a cell is, or would be if it were in view, in the grid's window.
platform::RECT gridCellRect(HWND grid, int line, int index);

// The bound columns; none before the dialog is set up.
const std::vector<GridColumn>& gridColumns(HWND grid);

}  // namespace dentry
