#include "print/format/character_grid.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"

namespace print {
namespace {

using enum ReportRecordKind;

// For a report that has no columns to say how wide it is.
constexpr int kStandardWidth = 132;

void place(std::string& line, int start, std::string_view text) {
    const std::size_t at = std::min<std::size_t>(std::max(start, 0), line.size());
    text.copy(line.data() + at, line.size() - at);
}

}  // namespace

CharacterGrid::CharacterGrid(const ReportFile& file, CharacterCell cell) {
    for (const ReportColumn& column : file.columns()) {
        const int position =
            file.columnsInMm() ? static_cast<int>(unitsFromMillimetres(column.position, cell.unitsPerInch) / cell.width)
                               : column.position.get();
        columns_.push_back({position, column.flags});
    }
    width_ = columns_.empty() ? kStandardWidth : columns_.back().position;
}

std::string CharacterGrid::FormatTextLine(const ReportRecord& record) const {
    std::string line(width_, ' ');
    if (record.kind == Rule) {
        for (const ColumnPair pair : record.pairs(columns_.size())) {
            const int from = columns_[pair.first].position;
            place(line, from, std::string(std::max(columns_[pair.second].position - from, 0), '-'));
        }
    } else if (columns_.empty()) {
        place(line, 0, record.text());
        std::ranges::replace(line, '\t', ' ');
    } else {
        const std::vector<std::string_view> segments = platform::split(record.text(), '\t');
        for (std::size_t k = 0; k < segments.size() && k <= columns_.size(); ++k) {
            if (segments[k].starts_with('\n')) continue;
            const Column column = k == 0 ? Column{} : columns_[k - 1];
            const int length = static_cast<int>(segments[k].size());
            const int back = column.flags & kCentred ? length / 2 : column.flags & kRightAligned ? length : 0;
            place(line, column.position - back, segments[k]);
        }
    }
    return line;
}

int CharacterGrid::startOf(const ReportRecord& row) const {
    const int length = static_cast<int>(row.text().size());
    if (row.alignment() == Alignment::Left) return 0;
    return row.alignment() == Alignment::Centre ? width_ / 2 - length / 2 : width_ - length;
}

void HeadingLines::setRow(int row, int start, std::string_view text) {
    if (row >= rowCount()) {
        if (settled_) return;
        rows_.resize(row + 1, std::string(width_, ' '));
        stale_.resize(rows_.size());
    }
    std::string& line = rows_[row];
    if (stale_[row]) line.assign(width_, ' ');
    stale_[row] = false;
    changed_ = true;
    for (std::size_t i = 0, at = std::max(start, 0); i < text.size() && at < line.size(); ++i, ++at) {
        if (text[i] != ' ') line[at] = text[i];
    }
}

void HeadingLines::addColumnHeading(std::string_view line) {
    if (!settled_) columnHeadings_.emplace_back();
    if (nextColumnHeading_ == 0) std::ranges::fill(columnHeadings_, std::string(width_, ' '));
    if (nextColumnHeading_ < columnHeadings_.size()) columnHeadings_[nextColumnHeading_++] = line;
}

void HeadingLines::add(const ReportRecord& record, const CharacterGrid& grid) {
    if (record.kind == HeaderLine || record.kind == TitleLine)
        setRow(record.row(), grid.startOf(record), record.text());
    if (record.kind == ColumnHeadingLine) addColumnHeading(grid.FormatTextLine(record));
}

void HeadingLines::noteBody() {
    if (std::exchange(changed_, false)) stale_.assign(rows_.size(), true);
    nextColumnHeading_ = 0;
    settled_ = true;
}

std::vector<std::string> HeadingLines::lines() const {
    std::vector<std::string> all = rows_;
    all.insert(all.end(), columnHeadings_.begin(), columnHeadings_.end());
    return all;
}

bool isLeftOutOfText(const ReportRecord& record) {
    return record.isHeading() || record.kind == Bar || record.kind == GroupBegin || record.kind == GroupEnd ||
           record.kind == FieldAttributes;
}

}  // namespace print
