/*
 * Reads the rows of the designer's grid as report lines and writes report lines back as cells. The
 * cells are the only store, so lines are parsed afresh at each call, and even the const methods
 * change the grid. Two tables pair columns with members and serve both directions. The letter
 * column stands apart: it keeps the place a row had at the last reletter(), which uses it to
 * correct the expressions before writing new letters. The definition given at construction must
 * outlive the object.
 */
#include "app/reports/dialogs/generator/line_grid.h"

#include "app/reports/rules/generator/expression.h"
#include "app/res/ids/designer.h"
#include "dentry/grid/grid.h"
#include "platform/base/text.h"

using namespace platform;
using namespace records;

namespace app::generator {
namespace {

using namespace dentry;
using namespace id::designer;

constexpr std::pair<int, std::string ReportLineDesign::*> kTextColumns[] = {
    {NameColumn, &ReportLineDesign::name},
    {HeadingColumn, &ReportLineDesign::heading},
    {SortColumn, &ReportLineDesign::sort},
    {CriteriaColumn, &ReportLineDesign::criteria},
};
constexpr std::pair<int, char ReportLineDesign::*> kOptionColumns[] = {
    {PrintColumn, &ReportLineDesign::print},
    {GroupingColumn, &ReportLineDesign::grouping},
    {TotalsColumn, &ReportLineDesign::totals},
    {SignColumn, &ReportLineDesign::sign},
};

// Padding to one character gives an empty cell a blank, so front() has something to return.
char letterIn(HWND grid, int line, int column) {
    return padded(gridCellText(grid, line, column), 1).front();
}

}  // namespace

LineGrid::LineGrid(Form designer, const ReportDefinition& definition)
    : grid_(designer.control(id::Grid)), definition_(definition) {}

int LineGrid::count() const {
    return FEFGETLINECOUNT(grid_);
}

int LineGrid::current() const {
    return FEFGETCURRENTLINE(grid_);
}

ReportLineDesign LineGrid::line(int index) const {
    ReportLineDesign line{static_cast<int>(leadingInteger(gridCellText(grid_, index, VariableColumn)))};
    for (const auto& [column, text] : kTextColumns) line.*text = gridCellText(grid_, index, column);
    for (const auto& [column, option] : kOptionColumns) line.*option = letterIn(grid_, index, column);
    return line;
}

ReportLineList LineGrid::lines() const {
    ReportLineList lines;
    for (int index = 0; index < count(); ++index) lines.push_back(line(index));
    return lines;
}

void LineGrid::setCell(int index, int column, std::string_view text) const {
    FEFGETPTR(grid_, column).setText(text);
    FEFUPDATELINECELL(grid_, index, column);
}

void LineGrid::fill(const ReportLineList& lines) const {
    FEFRESET(grid_);
    // The test for index 0 lets an empty list through once, which leaves one empty line. Filling
    // stops early if the grid takes no more lines.
    for (int index = 0; (index == 0 || index < std::ssize(lines)) && FEFADDLINE(grid_); ++index) {
        setCell(index, LetterColumn, std::string(1, letterOfLine(index)));
        if (!lines.empty()) setLine(index, lines[index]);
    }
    FEFFLUSHPTRS(grid_);
}

void LineGrid::setLine(int index, const ReportLineDesign& line) const {
    setCell(index, VariableColumn, std::to_string(line.variable));
    // An unnamed line has no variable yet, so its width stays blank.
    setCell(index, WidthColumn, line.name.empty() ? "" : std::to_string(definition_.variableOf(line).width));
    for (const auto& [column, text] : kTextColumns) setCell(index, column, line.*text);
    for (const auto& [column, option] : kOptionColumns) setCell(index, column, std::string(1, line.*option));
    FEFFLUSHPTRS(grid_);
    if (index == current()) FEFSHOWCELL(grid_);
}

void LineGrid::insertAtCursor(const ReportLineDesign& line) const {
    if (!FEFINSERTLINE(grid_)) return;
    // The blank letter marks the line as new. If the first places are A, B and C, a line inserted
    // before B gives "A B", and reletter() sees that the former B is now third.
    setCell(current(), LetterColumn, "");
    setLine(current(), line);
    reletter();
}

void LineGrid::reletter() const {
    // All the old letters are gathered before any is overwritten, as they are the only record of
    // where each line was.
    std::string formerLetters;
    for (int index = 0; index < count(); ++index) formerLetters += letterIn(grid_, index, LetterColumn);

    const ReportLineList before = lines();
    ReportLineList after = before;
    followMovedLines(after, formerLetters);
    for (int index = 0; index < count(); ++index) {
        // The grid drops a line that has no letter.
        if (index >= kMostLines && after[index].name.empty()) continue;
        setCell(index, LetterColumn, std::string(1, letterOfLine(index)));
        // Only lines whose expressions had to change are written again.
        if (after[index] != before[index]) setLine(index, after[index]);
    }
    FEFFLUSHPTRS(grid_);
}

}  // namespace app::generator
