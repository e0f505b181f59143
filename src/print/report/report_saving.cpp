// Save As, and the conversion to a Write document, which needs the report's fonts.

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/draw/text_out.h"
#include "print/core/services.h"
#include "print/format/conversions.h"
#include "print/layout/layout_library.h"
#include "print/report/report_view.h"

namespace print {
namespace {

using enum ReportRecordKind;

// Turns records into lines of a word processor, which keep their tabs. Heading rows are placed with blanks.
class WriteLines {
public:
    using AddLine = std::function<Result(std::string_view text, const LOGFONT& font)>;

    WriteLines(HDC printer, const ReportStyle& style, AddLine addLine)
        : printer_(printer),
          style_(style),
          addLine_(std::move(addLine)),
          headerFont_(CreateFontIndirect(style.font(FontClass::Header).font)),
          blank_(std::max(widthOf(" "), 1)),
          heading_(style.printableWidth / blank_) {}

    Result add(const ReportRecord& record) {
        if (record.kind == HeaderLine || record.kind == TitleLine) {
            heading_.setRow(record.row(), blanksBefore(record), record.text());
        }
        if (record.kind == ColumnHeadingLine) heading_.addColumnHeading(record.text());
        if (record.isHeading()) return Result::Ok;
        heading_.noteBody();
        if (isLeftOutOfText(record) || record.kind == Rule) return Result::Ok;

        if (std::exchange(atTop_, record.kind == PageBreak)) {
            if (const Result result = addHeading(); result != Result::Ok) return result;
        }
        const FontClass font = record.isText() ? fontClassOf(record.kind) : FontClass::Text;
        return addLine_(record.kind == PageBreak ? "\f" : record.text(), style_.font(font).font);
    }

private:
    int widthOf(std::string_view text) const {
        const Selected font(printer_, headerFont_);
        return GetTextExtent(printer_, text).cx;
    }

    // Counted in whole blanks, so that the longest line still fits the heading.
    int blanksBefore(const ReportRecord& row) const {
        const int spare = (style_.printableWidth - widthOf(row.text())) / blank_;
        return row.alignment() == Alignment::Left ? 0 : row.alignment() == Alignment::Centre ? spare / 2 : spare;
    }

    Result addHeading() const {
        for (int index = 0; const std::string& line : heading_.lines()) {
            const std::string_view text = trimmedRight(line);
            const FontClass font = index++ < heading_.rowCount() ? FontClass::Header : FontClass::Title;
            if (const Result result = addLine_(text.empty() ? " " : text, style_.font(font).font);
                result != Result::Ok) {
                return result;
            }
        }
        return Result::Ok;
    }

    HDC printer_;
    const ReportStyle& style_;
    AddLine addLine_;
    Owned<HFONT> headerFont_;
    int blank_;
    HeadingLines heading_;
    bool atTop_ = true;
};

}  // namespace

void TPrnReport::SaveReportAs() {
    ReportFile& file = report_->file();
    const SaveFormat last = offersCsv(file) ? SaveFormat::Csv : SaveFormat::Text;
    const std::optional<SaveTarget> target = askSaveTarget(dialogOwner(), appName(), last, file.savePath());
    if (!target) return;
    saveMetered(dialogOwner(), target->path, [&](const Progress& progress) {
        switch (target->format) {
            case SaveFormat::Report: return copyReport(file.path(), target->path, progress);
            case SaveFormat::Write: return SaveAsWrite(target->path, progress);
            case SaveFormat::Text:
                return SaveAsText(file, target->path, CharacterGrid(file, screenCell()),
                                  GetPrivateProfileInt(appName(), "LinesPerPage", kStandardLinesPerPage), progress);
            default: return SaveAsCsv(file, target->path, progress);
        }
    });
}

Status TPrnReport::SaveAsWrite(const std::string& target, const Progress& progress) {
    decltype(layout::STARTSAVEFILE)* start = nullptr;
    decltype(layout::ADDSAVELINE)* addLine = nullptr;
    decltype(layout::ENDSAVEFILE)* end = nullptr;
    LayoutLibrary converter(appName());
    converter.bind(start, "StartSaveFile");
    converter.bind(addLine, "AddSaveLine");
    converter.bind(end, "EndSaveFile");
    if (Status status = converter.status(); !status) return status;
    if (Status status = checkDistinct(report_->file().path(), target); !status) return status;

    const HWND owner = dialogOwner();
    layout::SaveLineState* state = nullptr;
    if (const Result result = start(owner, state); result != Result::Ok) return {result};
    WriteLines lines(dc(), style_, std::bind_front(addLine, owner, state));
    const Status status = report_->file().walk(
        progress, [&](const ReportRecord& record, ReportFile::Offset) { return Status{lines.add(record)}; });

    std::vector<int> tabStops;
    for (const PlacedColumn& column : style_.columns) tabStops.push_back(column.x);
    std::string document;
    const Result ended = end(owner, state, dc(),
                             {tabStops, margins_.left, margins_.top, GetPhysicalPageWidth(), GetPhysicalPageHeight(),
                              GetPageWidth(), GetPageHeight()},
                             document);
    if (!status) return status;
    return ended != Result::Ok || replaceFile(target, document) ? Status{ended} : writeFailed(target);
}

}  // namespace print
