#include "dentry/grid/grid_data.h"

#include <algorithm>

#include "platform/base/text.h"

namespace dentry {

using namespace platform;

bool GridData::bind(GridTable table, const std::function<void*(int field)>& fieldStorage) {
    *this = GridData();
    table_ = std::move(table);

    bool sound = true;
    for (const GridColumn& column : table_.columns) {
        void* storage = nullptr;
        if (column.ownStorage()) {
            storage = ownStorage_.emplace_back(CellValue::sizeOf(column.kind(), column.storageWidth)).data();
            sound = sound && storage;
        } else if (column.kind() != CellKind::None) {
            storage = fieldStorage(column.field);
        }
        const CellValue& value = values_.emplace_back(column.kind(), column.storageWidth, storage);
        if (column.ownStorage()) value.setText("");
        offsets_.push_back(lineWidth_);
        lineWidth_ += column.storageWidth;
    }
    cursor.column = firstEnabled();
    return sound && lineWidth_ <= kMaxLineWidth;
}

std::optional<int> GridData::indexOf(int columnId) const {
    const auto found = std::ranges::find(columns(), columnId, &GridColumn::id);
    if (found == columns().end()) return {};
    return static_cast<int>(found - columns().begin());
}

int GridData::shownColumns() const {
    return static_cast<int>(std::ranges::find(columns(), false, &GridColumn::shown) - columns().begin());
}

int GridData::firstEnabled() const {
    for (int column = 0; column < shownColumns(); ++column) {
        if (!columns()[column].displayOnly()) return column;
    }
    return 0;
}

int GridData::lastEnabled() const {
    for (int column = shownColumns() - 1; column > 0; --column) {
        if (!columns()[column].displayOnly()) return column;
    }
    return 0;
}

void GridData::enable(int column, bool enabled) {
    int& type = table_.columns[column].type;
    type = enabled ? type & ~GridColumn::kDisplayOnly : type | GridColumn::kDisplayOnly;
}

bool GridData::isBlankLine(int line) const {
    return hasLine(line) && trimmed(lines_[line]).empty();
}

bool GridData::isRealLine(int line) const {
    return !trimmed(cell(line, 0)).empty();
}

std::string_view GridData::cell(int line, int column) const {
    if (!hasLine(line)) return {};
    return std::string_view(lines_[line]).substr(offsets_[column], columns()[column].storageWidth);
}

double GridData::total(int column) const {
    double sum = 0;
    double amount = 0;
    const CellValue value(CellKind::SignedAmount, 0, &amount);
    for (int line = 0; line < lineCount(); ++line) {
        value.setText(cell(line, column));
        sum += amount;
    }
    return sum;
}

bool GridData::addLine() {
    for (int line = lineCount() - 1; blankLines_ > 0; --line) {
        if (isBlankLine(line)) eraseLine(line);
    }
    return insertLine(lineCount());
}

bool GridData::insertLine(int before) {
    if (!bound() || lineCount() == kMaxLines) return false;
    lines_.emplace(lines_.begin() + std::clamp(before, 0, lineCount()), lineWidth_, ' ');
    ++blankLines_;
    return true;
}

void GridData::eraseLine(int line) {
    if (!hasLine(line)) return;
    blankLines_ -= isBlankLine(line);
    lines_.erase(lines_.begin() + line);
}

void GridData::clear() {
    lines_.clear();
    blankLines_ = 0;
    cursor = {.column = firstEnabled()};
    modified = false;
}

GridData::Dropped GridData::dropUnrealLines(int keep) {
    Dropped dropped;
    for (int line = lineCount() - 1; line >= 0; --line) {
        if (line == keep || isRealLine(line)) continue;
        dropped.anyContent = dropped.anyContent || !isBlankLine(line);
        dropped.aboveKept += line < keep;
        eraseLine(line);
    }
    return dropped;
}

void GridData::loadLine(int line) {
    if (!hasLine(line)) return;
    for (int column = 0; column < std::ssize(values_); ++column) values_[column].setText(cell(line, column));
}

void GridData::refreshCell(int line, int column) {
    if (!hasLine(line) || !values_[column].data()) return;
    const std::string text = padded(values_[column].cellText(), columns()[column].storageWidth);

    blankLines_ -= isBlankLine(line);
    lines_[line].replace(offsets_[column], text.size(), text);
    blankLines_ += isBlankLine(line);
}

void GridData::refreshLine(int line) {
    for (int column = 0; column < std::ssize(values_); ++column) refreshCell(line, column);
}

void GridData::record(int line, int column, std::string_view text) {
    values_[column].setText(text);
    refreshCell(line, column);
}

}  // namespace dentry
