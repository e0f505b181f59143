#include "dentry/grid/line_entry.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"

namespace dentry {

using namespace platform;

namespace {

constexpr double kLargestAmount = 99999999.99;

}  // namespace

std::string LineEntry::currentText() const {
    if (editing_) return view_.editorText();
    return std::string(trimmed(sheet_.cell(sheet_.cursor.line, sheet_.cursor.column)));
}

bool LineEntry::beginEditing(bool fromHome) {
    if (fromHome || sheet_.lineCount() == 0) sheet_.cursor = {.column = sheet_.firstEnabled()};
    if (!sheet_.hasLine(sheet_.cursor.line)) sheet_.cursor.column = sheet_.firstEnabled();
    if (!ensureLine()) return false;
    editing_ = true;
    showCell();
    sheet_.loadLine(sheet_.cursor.line);
    return true;
}

bool LineEntry::endEditing() {
    sheet_.loadLine(sheet_.cursor.line);
    if (!checkCell() || !checkLine(LineEvent::Leave)) return false;
    if (!onEmptyFirstCell()) recordCell();
    editing_ = false;
    cleanUp();
    return true;
}

void LineEntry::showCell() {
    GridCursor& cursor = sheet_.cursor;
    cursor.top = std::clamp(cursor.top, std::max(0, cursor.line - view_.visibleRows() + 1), std::max(0, cursor.line));
    view_.setEditorText(trimmed(sheet_.cell(cursor.line, cursor.column)));
    view_.placeEditor();
}

void LineEntry::recordCell() {
    const std::string text = currentText();
    if (!trimmed(text).empty()) ensureLine();
    sheet_.record(sheet_.cursor.line, sheet_.cursor.column, text);
    view_.linesChanged();
}

bool LineEntry::addLine() {
    if (!sheet_.addLine()) {
        view_.reportFull();
        return false;
    }
    view_.linesChanged();
    return true;
}

// Adding a line drops the blank ones, so the new line may be above where the cursor was heading.
bool LineEntry::ensureLine() {
    if (sheet_.hasLine(sheet_.cursor.line)) return true;
    if (!addLine()) return false;
    sheet_.cursor.line = sheet_.lineCount() - 1;
    return true;
}

bool LineEntry::insertLine() {
    GridCursor& cursor = sheet_.cursor;
    cursor.line = std::min(cursor.line, sheet_.lineCount());
    if (!sheet_.insertLine(cursor.line)) return false;
    sheet_.value(cursor.column).setText("");
    sheet_.refreshLine(cursor.line);
    showCell();
    return true;
}

void LineEntry::deleteLine() {
    GridCursor& cursor = sheet_.cursor;
    sheet_.eraseLine(cursor.line);
    if (sheet_.lineCount() == 0) {
        cursor = {.column = sheet_.firstEnabled()};
        addLine();
    }
    cursor.line = std::max(0, cursor.line - 1);
    sheet_.modified = true;
    showCell();
    sheet_.loadLine(cursor.line);
}

void LineEntry::cleanUp() {
    const bool lostContent = sheet_.dropUnrealLines().anyContent;
    view_.linesChanged();
    if (lostContent) view_.announceDroppedLines();
}

// --- The checks ---

bool LineEntry::checkCell() {
    const GridColumn& column = sheet_.currentColumn();
    std::string text(trimmedRight(currentText()));
    if (column.kind() == CellKind::Amount && std::abs(leadingNumber(text)) > kLargestAmount) return false;
    if (checkingCell_ || !column.check) return true;
    if (sameCellValue(column.kind(), trimmed(sheet_.cell(sheet_.cursor.line, sheet_.cursor.column)), text)) return true;
    if (!ensureLine()) return false;

    if (std::ssize(text) < column.storageWidth) text.resize(column.storageWidth, ' ');
    sheet_.loadLine(sheet_.cursor.line);
    checkingCell_ = true;
    const bool accepted = view_.runColumnCheck(column, text);
    checkingCell_ = false;
    sheet_.modified = true;
    return accepted;
}

bool LineEntry::checkLine(LineEvent event) {
    if (checkingLine_ || !sheet_.lineCheck()) return true;
    sheet_.loadLine(sheet_.cursor.line);
    checkingLine_ = true;
    const bool allowed = view_.runLineCheck(sheet_.lineCheck(), event);
    checkingLine_ = false;
    return allowed;
}

bool LineEntry::leaveCell() {
    if (!checkCell()) return false;
    recordCell();
    return true;
}

bool LineEntry::leaveLine(LineEvent event) {
    if (!checkCell() || !checkLine(event)) return false;
    recordCell();
    return true;
}

// --- The moves ---

bool LineEntry::onEmptyFirstCell() const {
    return sheet_.cursor.column == sheet_.firstEnabled() && trimmed(currentText()).empty();
}

bool LineEntry::onLastLine() const {
    return sheet_.cursor.line >= sheet_.lineCount() - 1;
}

bool LineEntry::finishMove() {
    showCell();
    sheet_.loadLine(sheet_.cursor.line);
    view_.announceCell();
    return true;
}

// The cell has been checked already: showing it afresh keeps the loss of the focus from checking it again.
bool LineEntry::finishByLeaving(bool backwards) {
    showCell();
    view_.leaveGrid(backwards);
    sheet_.loadLine(sheet_.cursor.line);
    return true;
}

bool LineEntry::move(CellMove direction) {
    switch (direction) {
        case CellMove::Up: return moveUp();
        case CellMove::Down: return moveDown();
        case CellMove::PreviousCell: return moveToPreviousCell();
        case CellMove::NextCell: return moveToNextCell();
        case CellMove::NextLine: return moveToNextLine();
        case CellMove::PreviousLine: return moveToPreviousLine();
    }
    return false;
}

bool LineEntry::tab(bool backwards) {
    if (backwards) return moveToPreviousCell();
    return sheet_.cursor.column >= sheet_.lastEnabled() ? moveToNextLine() : moveToNextCell();
}

bool LineEntry::moveUp() {
    GridCursor& cursor = sheet_.cursor;
    if (cursor.line == 0 || !leaveLine(LineEvent::Leave)) return false;
    if (sheet_.isBlankLine(cursor.line)) sheet_.eraseLine(cursor.line);
    cursor.line = std::max(0, cursor.line - 1);
    return finishMove();
}

bool LineEntry::moveDown() {
    if (!leaveLine(LineEvent::Advance)) return false;
    if (onEmptyFirstCell() && onLastLine()) {
        finishMove();
        return false;
    }
    return stepDown(sheet_.cursor.column);
}

bool LineEntry::moveToNextLine() {
    if (!leaveLine(LineEvent::Advance)) return false;
    if (onEmptyFirstCell() && onLastLine()) return finishByLeaving(false);
    return stepDown(sheet_.firstEnabled());
}

bool LineEntry::stepDown(int column) {
    GridCursor& cursor = sheet_.cursor;
    if (!onLastLine()) {
        cursor = {column, cursor.line + 1, cursor.top};
    } else if (addLine()) {
        cursor = {sheet_.firstEnabled(), sheet_.lineCount() - 1, cursor.top};
    } else {
        showCell();
        return false;
    }
    return finishMove();
}

bool LineEntry::moveToPreviousLine() {
    if (!leaveLine(LineEvent::Leave)) return false;
    GridCursor& cursor = sheet_.cursor;
    if (sheet_.isBlankLine(cursor.line)) sheet_.eraseLine(cursor.line);
    if (cursor.line == 0) return finishByLeaving(true);
    cursor = {sheet_.lastEnabled(), cursor.line - 1, cursor.top};
    return finishMove();
}

bool LineEntry::moveToPreviousCell() {
    if (sheet_.cursor.column <= sheet_.firstEnabled()) return moveToPreviousLine();
    return leaveCell() && stepAlong(-1);
}

bool LineEntry::moveToNextCell() {
    if (sheet_.cursor.column >= sheet_.lastEnabled()) {
        if (sheet_.firstEnabled() != sheet_.lastEnabled()) return moveToNextLine();
        moveDown();
        return false;
    }
    if (!leaveCell()) return false;
    if (onEmptyFirstCell() && !view_.staysOnEmptyCell()) return finishByLeaving(false);
    return stepAlong(1);
}

// Goes to the nearest enabled cell. Those passed over are recorded too, so that a blank amount reads 0.00.
bool LineEntry::stepAlong(int step) {
    GridCursor& cursor = sheet_.cursor;
    const int first = sheet_.firstEnabled();
    const int last = sheet_.lastEnabled();
    cursor.column = std::clamp(cursor.column + step, first, last);
    while (cursor.column != first && cursor.column != last && sheet_.currentColumn().displayOnly()) {
        sheet_.record(cursor.line, cursor.column, sheet_.cell(cursor.line, cursor.column));
        cursor.column += step;
    }
    return finishMove();
}

void LineEntry::travelTo(int line) {
    const int aim = std::clamp(line, 0, std::max(0, sheet_.lineCount() - 1));
    while (sheet_.cursor.line > aim && moveUp()) {
    }
    while (sheet_.cursor.line < aim && !onLastLine() && moveDown()) {
    }
}

bool LineEntry::selectCell(int line, int column) {
    GridCursor& cursor = sheet_.cursor;
    if (sheet_.columns()[column].displayOnly()) return false;
    if (editing_ && line == cursor.line && column == cursor.column) return false;
    if (editing_ && !leaveLine(LineEvent::Leave)) return false;

    // Only a real line can be entered in the middle, and a new one only begun straight after a real one.
    const bool isNew = line == sheet_.lineCount();
    const bool allowed = sheet_.isRealLine(line) || (column == sheet_.firstEnabled() &&
                                                     (sheet_.hasLine(line) || (isNew && sheet_.isRealLine(line - 1))));
    if (!allowed || (isNew && (!checkLine(LineEvent::Advance) || !addLine()))) {
        if (editing_) showCell();
        return false;
    }

    if (isNew) line = sheet_.lineCount() - 1;
    const Sheet::Dropped dropped = sheet_.dropUnrealLines(line);
    cursor = {column, line - dropped.aboveKept, cursor.top};
    finishMove();
    if (dropped.anyContent) view_.announceDroppedLines();
    return true;
}

}  // namespace dentry
