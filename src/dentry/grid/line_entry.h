// How a grid is typed into: the cursor's moves, the checks that guard them, and what happens as the focus comes and
// goes. The window takes part only through GridView.
#pragma once

#include "dentry/grid/grid.h"
#include "dentry/grid/grid_data.h"

namespace dentry {

class GridView {
public:
    virtual ~GridView() = default;

    virtual std::string editorText() const = 0;
    virtual void setEditorText(std::string_view text) = 0;
    virtual void selectEditorText() = 0;
    // The cursor has come to a cell, whose text the editor now holds.
    virtual void placeEditor() = 0;
    virtual void linesChanged() = 0;
    virtual int visibleRows() const = 0;
    virtual bool staysOnEmptyCell() const = 0;
    // Passes the focus to the dialog's next or previous control.
    virtual void leaveGrid(bool backwards) = 0;

    virtual bool runColumnCheck(const GridColumn& column, std::string_view text) = 0;
    virtual bool runLineCheck(GridLineCheck check, LineEvent event) = 0;
    virtual void announceCell() = 0;
    virtual void announceDroppedLines() = 0;
    virtual void reportFull() = 0;
    // Tells the user that the text of a money cell is not a number.
    virtual void reportNotANumber(bool negative) = 0;
};

class LineEntry {
public:
    LineEntry(GridData& data, GridView& view) : data_(data), view_(view) {}

    // While editing, the editor holds the current cell's text; otherwise the line does.
    bool editing() const { return editing_; }
    bool validating() const { return checkingCell_ || checkingLine_; }
    std::string currentText() const;

    // Starts to edit the current cell, making its line if need be; false when the grid is full.
    bool beginEditing(bool fromHome);
    // Checks and records the cell and drops the unreal lines; false, and still editing, when a check refuses.
    bool endEditing();
    void abandonEditing() { editing_ = false; }

    bool move(CellMove direction);
    bool tab(bool backwards);
    // Goes a line at a time, as far as the checks allow.
    void travelTo(int line);
    // What a click on a cell does; false when the cursor may not go there.
    bool selectCell(int line, int column);

    void showCell();
    void recordCell();
    bool addLine();
    bool insertLine();
    void deleteLine();
    void cleanUp();
    bool checkLine(LineEvent event);
    bool leaveCell();  // checks it, and records it if it passes

private:
    bool checkCell();
    bool isCellAcceptable();
    bool isNumberWhereOneIsWanted(std::string_view text) const;
    bool leaveLine(LineEvent event);
    bool ensureLine();
    bool onEmptyFirstCell() const;
    bool onLastLine() const;
    bool finishMove();
    bool finishByLeaving(bool backwards);

    bool moveUp();
    bool moveDown();
    bool moveToPreviousCell();
    bool moveToNextCell();
    bool moveToNextLine();
    bool moveToPreviousLine();
    bool stepAlong(int step);
    bool stepDown(int column);

    GridData& data_;
    GridView& view_;
    bool editing_ = false;
    bool checkingCell_ = false;
    bool checkingLine_ = false;
};

}  // namespace dentry
