/*
 * Turns a report file into numbered lines of text by reading it through once and keeping the file
 * offset of every 64th counted line. A later fetch starts from the last mark at or before the
 * wanted line and reads forward, so index has to run first, and both must count lines by the same
 * test.
 */
#include "print/format/report_lines.h"

namespace print {
namespace {

bool isCounted(const ReportRecord& record) {
    return !record.isHeading() && record.kind != ReportRecordKind::Bar;
}

}  // namespace

Status ReportLines::index(ReportFile& file, CharacterCell cell, const Progress& progress) {
    *this = {};
    file_ = &file;
    grid_ = CharacterGrid(file, cell);
    HeadingLines heading(grid_.width());
    const Status status = file.walk(progress, [&](const ReportRecord& record, ReportFile::Offset at) {
        // count_ is still 0 when the first counted record arrives, so the heading is offered that
        // one too, and nothing after it.
        if (count_ == 0) heading.add(record, grid_);
        if (isCounted(record) && count_++ % kLinesPerMark == 0) marks_.push_back(at);
        return Status{};
    });
    heading_ = heading.lines();
    return status;
}

Status ReportLines::fetch(int first, int wanted, std::vector<std::string>& lines) const {
    lines.clear();
    if (first < 0 || first >= count_) return {};
    ReportFile::Offset at = marks_[first / kLinesPerMark];
    int toSkip = first % kLinesPerMark;
    for (ReportRecord record; std::ssize(lines) < wanted && !file_->atEnd(at);) {
        if (Status status = file_->read(at, record); !status) return status;
        // The order of the tests matters: an uncounted record must not use up toSkip, while a
        // record left out of the text has a number but yields no line.
        if (!isCounted(record) || toSkip-- > 0 || isLeftOutOfText(record)) continue;
        lines.push_back(record.kind == ReportRecordKind::PageBreak ? std::string(width(), '-')
                                                                   : grid_.FormatTextLine(record));
    }
    return {};
}

}  // namespace print
