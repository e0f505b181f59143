#include "dentry/grid/line_entry.h"

#include <algorithm>
#include <cmath>

#include "dentry/core/field_kind.h"
#include "platform/base/text.h"

namespace dentry {

using namespace platform;

namespace {

constexpr double kLargestAmount = 99999999.99;

}  // namespace

std::string LineEntry::currentText() const {
    if (editing_) return view_.editorText();
    return std::string(trimmed(data_.cell(data_.cursor.line, data_.cursor.column)));
}

bool LineEntry::beginEditing(bool fromHome) {
    if (fromHome || data_.lineCount() == 0) data_.cursor = {.column = data_.firstEnabled()};
    if (!data_.hasLine(data_.cursor.line)) data_.cursor.column = data_.firstEnabled();
    if (!ensureLine()) return false;
    editing_ = true;
    showCell();
    data_.loadLine(data_.cursor.line);
    return true;
}

bool LineEntry::endEditing() {
    data_.loadLine(data_.cursor.line);
    if (!checkCell() || !checkLine(LineEvent::Leave)) return false;
    if (!onEmptyFirstCell()) recordCell();
    editing_ = false;
    cleanUp();
    return true;
}

void LineEntry::showCell() {
    GridCursor& cursor = data_.cursor;
    cursor.top = std::clamp(cursor.top, std::max(0, cursor.line - view_.visibleRows() + 1), std::max(0, cursor.line));
    view_.setEditorText(trimmed(data_.cell(cursor.line, cursor.column)));
    view_.placeEditor();
}

void LineEntry::recordCell() {
    const std::string text = currentText();
    if (!trimmed(text).empty()) ensureLine();
    data_.record(data_.cursor.line, data_.cursor.column, text);
    view_.linesChanged();
}

bool LineEntry::addLine() {
    if (!data_.addLine()) {
        view_.reportFull();
        return false;
    }
    view_.linesChanged();
    return true;
}

// Adding a line drops the blank ones, so the new line may be above where the cursor was heading.
bool LineEntry::ensureLine() {
    if (data_.hasLine(data_.cursor.line)) return true;
    if (!addLine()) return false;
    data_.cursor.line = data_.lineCount() - 1;
    return true;
}

bool LineEntry::insertLine() {
    GridCursor& cursor = data_.cursor;
    cursor.line = std::min(cursor.line, data_.lineCount());
    if (!data_.insertLine(cursor.line)) return false;
    data_.value(cursor.column).setText("");
    data_.refreshLine(cursor.line);
    showCell();
    return true;
}

void LineEntry::deleteLine() {
    GridCursor& cursor = data_.cursor;
    data_.eraseLine(cursor.line);
    if (data_.lineCount() == 0) {
        cursor = {.column = data_.firstEnabled()};
        addLine();
    }
    cursor.line = std::max(0, cursor.line - 1);
    data_.modified = true;
    showCell();
    data_.loadLine(cursor.line);
}

void LineEntry::cleanUp() {
    const bool lostContent = data_.dropUnrealLines().anyContent;
    view_.linesChanged();
    if (lostContent) view_.announceDroppedLines();
}

// --- The checks ---

// A refused text is selected, so that typing replaces it.
bool LineEntry::checkCell() {
    if (isCellAcceptable()) return true;
    view_.selectEditorText();
    return false;
}

// What was typed is judged before anything reads it: a money cell that took only the digits of "32 x 13kg" would hold
// 3213. A text that is as it was recorded was judged then.
bool LineEntry::isNumberWhereOneIsWanted(std::string_view text) const {
    const auto kind = static_cast<FieldKind>(data_.currentColumn().kind());
    if (!isMoneyKind(kind) || trimmed(text) == trimmed(data_.cell(data_.cursor.line, data_.cursor.column))) return true;
    return readsAsNumber(kind, text);
}

bool LineEntry::isCellAcceptable() {
    const GridColumn& column = data_.currentColumn();
    std::string text(trimmedRight(currentText()));
    if (!checkingCell_ && !isNumberWhereOneIsWanted(text)) {
        view_.reportNotANumber(readsAsNegative(static_cast<FieldKind>(column.kind()), text));
        return false;
    }
    if (column.kind() == CellKind::Amount && std::abs(leadingNumber(text)) > kLargestAmount) return false;
    if (checkingCell_ || !column.check) return true;
    if (sameCellValue(column.kind(), trimmed(data_.cell(data_.cursor.line, data_.cursor.column)), text)) return true;
    if (!ensureLine()) return false;

    if (std::ssize(text) < column.storageWidth) text.resize(column.storageWidth, ' ');
    data_.loadLine(data_.cursor.line);
    checkingCell_ = true;
    const bool accepted = view_.runColumnCheck(column, text);
    checkingCell_ = false;
    data_.modified = true;
    return accepted;
}

bool LineEntry::checkLine(LineEvent event) {
    if (checkingLine_ || !data_.lineCheck()) return true;
    data_.loadLine(data_.cursor.line);
    checkingLine_ = true;
    const bool allowed = view_.runLineCheck(data_.lineCheck(), event);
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
    return data_.cursor.column == data_.firstEnabled() && trimmed(currentText()).empty();
}

bool LineEntry::onLastLine() const {
    return data_.cursor.line >= data_.lineCount() - 1;
}

bool LineEntry::finishMove() {
    showCell();
    data_.loadLine(data_.cursor.line);
    view_.announceCell();
    return true;
}

// The cell has been checked already: showing it afresh keeps the loss of the focus from checking it again.
bool LineEntry::finishByLeaving(bool backwards) {
    showCell();
    view_.leaveGrid(backwards);
    data_.loadLine(data_.cursor.line);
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
    return data_.cursor.column >= data_.lastEnabled() ? moveToNextLine() : moveToNextCell();
}

bool LineEntry::moveUp() {
    GridCursor& cursor = data_.cursor;
    if (cursor.line == 0 || !leaveLine(LineEvent::Leave)) return false;
    if (data_.isBlankLine(cursor.line)) data_.eraseLine(cursor.line);
    cursor.line = std::max(0, cursor.line - 1);
    return finishMove();
}

bool LineEntry::moveDown() {
    if (!leaveLine(LineEvent::Advance)) return false;
    if (onEmptyFirstCell() && onLastLine()) {
        finishMove();
        return false;
    }
    return stepDown(data_.cursor.column);
}

bool LineEntry::moveToNextLine() {
    if (!leaveLine(LineEvent::Advance)) return false;
    if (onEmptyFirstCell() && onLastLine()) return finishByLeaving(false);
    return stepDown(data_.firstEnabled());
}

bool LineEntry::stepDown(int column) {
    GridCursor& cursor = data_.cursor;
    if (!onLastLine()) {
        cursor = {column, cursor.line + 1, cursor.top};
    } else if (addLine()) {
        cursor = {data_.firstEnabled(), data_.lineCount() - 1, cursor.top};
    } else {
        showCell();
        return false;
    }
    return finishMove();
}

bool LineEntry::moveToPreviousLine() {
    if (!leaveLine(LineEvent::Leave)) return false;
    GridCursor& cursor = data_.cursor;
    if (data_.isBlankLine(cursor.line)) data_.eraseLine(cursor.line);
    if (cursor.line == 0) return finishByLeaving(true);
    cursor = {data_.lastEnabled(), cursor.line - 1, cursor.top};
    return finishMove();
}

bool LineEntry::moveToPreviousCell() {
    if (data_.cursor.column <= data_.firstEnabled()) return moveToPreviousLine();
    return leaveCell() && stepAlong(-1);
}

bool LineEntry::moveToNextCell() {
    if (data_.cursor.column >= data_.lastEnabled()) {
        if (data_.firstEnabled() != data_.lastEnabled()) return moveToNextLine();
        moveDown();
        return false;
    }
    if (!leaveCell()) return false;
    if (onEmptyFirstCell() && !view_.staysOnEmptyCell()) return finishByLeaving(false);
    return stepAlong(1);
}

// Goes to the nearest enabled cell. Those passed over are recorded too, so that a blank amount reads 0.00.
bool LineEntry::stepAlong(int step) {
    GridCursor& cursor = data_.cursor;
    const int first = data_.firstEnabled();
    const int last = data_.lastEnabled();
    cursor.column = std::clamp(cursor.column + step, first, last);
    while (cursor.column != first && cursor.column != last && data_.currentColumn().displayOnly()) {
        data_.record(cursor.line, cursor.column, data_.cell(cursor.line, cursor.column));
        cursor.column += step;
    }
    return finishMove();
}

void LineEntry::travelTo(int line) {
    const int aim = std::clamp(line, 0, std::max(0, data_.lineCount() - 1));
    while (data_.cursor.line > aim && moveUp()) {
    }
    while (data_.cursor.line < aim && !onLastLine() && moveDown()) {
    }
}

bool LineEntry::selectCell(int line, int column) {
    GridCursor& cursor = data_.cursor;
    if (data_.columns()[column].displayOnly()) return false;
    if (editing_ && line == cursor.line && column == cursor.column) return false;
    if (editing_ && !leaveLine(LineEvent::Leave)) return false;

    // Only a real line can be entered in the middle, and a new one only begun straight after a real one.
    const bool isNew = line == data_.lineCount();
    const bool allowed = data_.isRealLine(line) || (column == data_.firstEnabled() &&
                                                    (data_.hasLine(line) || (isNew && data_.isRealLine(line - 1))));
    if (!allowed || (isNew && (!checkLine(LineEvent::Advance) || !addLine()))) {
        if (editing_) showCell();
        return false;
    }

    if (isNew) line = data_.lineCount() - 1;
    const GridData::Dropped dropped = data_.dropUnrealLines(line);
    cursor = {column, line - dropped.aboveKept, cursor.top};
    finishMove();
    if (dropped.anyContent) view_.announceDroppedLines();
    return true;
}

}  // namespace dentry
