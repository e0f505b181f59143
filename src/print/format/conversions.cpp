#include "print/format/conversions.h"

#include <utility>

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace print {
namespace {

using namespace platform;

constexpr std::string_view kLineEnd = "\r\n";

// Adds to `text` what a record becomes.
using Converter = std::function<void(const ReportRecord&, std::string& text)>;

Status convert(ReportFile& report, std::string_view target, const Progress& progress, const Converter& converter) {
    if (Status status = checkDistinct(report.path(), target); !status) return status;
    ReplacementFile output(target);
    if (!output.ok()) return openFailed(target);
    std::string text;
    const Status status = report.walk(progress, [&](const ReportRecord& record, ReportFile::Offset) {
        text.clear();
        converter(record, text);
        return output.append(text) ? Status{} : writeFailed(target);
    });
    return !status || output.commit() ? status : writeFailed(target);
}

// A text is padded to the column's width but never cut, so that no name or amount is lost, and a quote inside it is
// doubled, as programs that read such files expect. A number that holds a comma or a quote is quoted too.
std::string csvField(std::string_view text, const ReportColumn& column) {
    const std::size_t width = column.width > 0 ? column.width - 1 : 0;
    const std::string padding(width > text.size() ? width - text.size() : 0, ' ');
    if ((column.flags & kNumericColumn) && text.find_first_of(",\"") == text.npos) return padding + std::string(text);
    std::string field = "\"";
    for (const char letter : text) field.append(letter == '"' ? 2 : 1, letter);
    return field + padding + '"';
}

}  // namespace

// Refused with the box, and as a cancel: nothing was saved, so the caller is not told that it was. Every form is
// refused alike, since writing any of them over the report would destroy what is being read.
Status checkDistinct(std::string_view source, std::string_view target) {
    if (!isSameFile(source, target)) return {};
    return {Result::Cancelled, "You cannot save the report to a file with\nthe same report name."};
}

Status copyReport(std::string_view source, std::string_view target, const Progress& progress) {
    constexpr std::size_t kBlock = 1 << 16;
    if (Status status = checkDistinct(source, target); !status) return status;
    const File input(source, Access::Read);
    if (!input) return openFailed(source);
    ReplacementFile output(target);
    if (!output.ok()) return openFailed(target);
    const std::optional<std::int64_t> size = input.size();
    if (!size) return readFailed(source);

    std::string block(kBlock, '\0');
    while (output.size() < *size) {
        if (progress && !progress(static_cast<int>(output.size() * 100 / *size))) return {Result::Cancelled};
        const std::size_t count = input.read(output.size(), block.data(), block.size()).value_or(0);
        if (count == 0) return readFailed(source);
        if (!output.append({block.data(), count})) return writeFailed(target);
    }
    return output.commit() ? Status{} : writeFailed(target);
}

// A page break and a full page each end the page with a form feed at once; the next record that is not a heading
// starts the next page with the heading lines. The file does not end in an extra form feed of its own.
Status SaveAsText(ReportFile& report, std::string_view target, const CharacterGrid& grid, int linesPerPage,
                  const Progress& progress) {
    using enum ReportRecordKind;
    HeadingLines heading(grid.width());
    int linesOnPage = 0;
    bool atTop = true;
    return convert(report, target, progress, [&](const ReportRecord& record, std::string& text) {
        if (record.isHeading()) return heading.add(record, grid);
        heading.noteBody();
        if (record.kind == Bar) return;
        if (std::exchange(atTop, false)) {
            const std::vector<std::string> lines = heading.lines();
            for (const std::string& line : lines) text.append(line).append(kLineEnd);
            linesOnPage = static_cast<int>(lines.size());
        }
        if (record.kind == PageBreak) {
            text += '\f';
            atTop = true;
            return;
        }
        if (isLeftOutOfText(record)) return;
        text.append(grid.FormatTextLine(record)).append(kLineEnd);
        if (++linesOnPage >= linesPerPage) {
            text += '\f';
            atTop = true;
        }
    });
}

Status SaveAsCsv(ReportFile& report, std::string_view target, const Progress& progress) {
    return convert(report, target, progress, [&](const ReportRecord& record, std::string& text) {
        if (record.kind != ReportRecordKind::DetailLine || record.text().empty()) return;
        text.append(ToCsvLine(record.text(), report.columns())).append(kLineEnd);
    });
}

bool offersCsv(const ReportFile& report) {
    return report.columns().empty() || report.columns().front().width != 0;
}

std::string ToCsvLine(std::string_view line, std::span<const ReportColumn> columns) {
    if (columns.empty()) return std::string(line);
    const std::vector<std::string_view> segments = split(line, '\t');
    std::string csv;
    for (std::size_t k = 1; k < columns.size() && k < segments.size(); ++k) {
        if (segments[k].starts_with('\n') || columns[k - 1].width == 1) continue;
        csv += csvField(segments[k], columns[k - 1]) + ',';
    }
    if (!csv.empty()) csv.pop_back();
    return csv;
}

bool isTemporaryReport(std::string_view path) {
    return equalIgnoringCase(fileExtension(path), "TMP");
}

}  // namespace print
