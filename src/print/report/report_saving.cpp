// Save As, and the conversion to a Write document, which needs the report's fonts.

#include "platform/base/settings.h"
#include "print/core/services.h"
#include "print/format/conversions.h"
#include "print/layout/layout_library.h"
#include "print/report/report_view.h"
#include "print/report/write_lines.h"

using namespace platform;

namespace print {

void TPrnReport::SaveReportAs() {
    ReportFile& file = report_->file();
    // The dialog's list of formats ends here, so CSV is offered only for a report that allows it.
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

// Lets the layout library write the document in three steps: start gives a state, each record's
// line is added to it, and end returns the finished bytes. The target is replaced only once all of
// that has worked.
Status TPrnReport::SaveAsWrite(const std::string& target, const Progress& progress) {
    decltype(layout::STARTSAVEFILE)* start = nullptr;
    decltype(layout::ADDSAVELINE)* addLine = nullptr;
    decltype(layout::ENDSAVEFILE)* end = nullptr;
    LayoutLibrary converter(appName());
    converter.bind(start, "StartSaveFile");
    converter.bind(addLine, "AddSaveLine");
    converter.bind(end, "EndSaveFile");
    // One check after the three binds covers them all, before any of the pointers is called.
    if (Status status = converter.status(); !status) return status;
    // The report is still being read during the conversion, so it cannot be its own target.
    if (Status status = checkDistinct(report_->file().path(), target); !status) return status;

    const HWND owner = dialogOwner();
    layout::SaveLineState* state = nullptr;
    if (const Result result = start(owner, state); result != Result::Ok) return {result};
    WriteLines lines(dc(), style_, std::bind_front(addLine, owner, state));
    const Status status = report_->file().walk(
        progress, [&](const ReportRecord& record, ReportFile::Offset) { return Status{lines.add(record)}; });

    std::string document;
    // Called even when the walk failed or was cancelled, so that the state given by start is
    // always brought to its end. The walk's own failure is returned after that.
    const Result ended = end(owner, state, dc(),
                             {lines.tabStops(), margins_.left, margins_.top, GetPhysicalPageWidth(),
                              GetPhysicalPageHeight(), GetPageWidth(), GetPageHeight()},
                             document);
    if (!status) return status;
    // A failed end is returned as it is. After a good one, `ended` is Ok and stands for success if
    // the file was replaced; otherwise a write failure is reported.
    return ended != Result::Ok || replaceFile(target, document) ? Status{ended} : writeFailed(target);
}

}  // namespace print
