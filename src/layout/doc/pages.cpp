// The entry points that page through a merged layout, and draw and print it.
#include <algorithm>

#include "controls/percentage_bar.h"
#include "layout/doc/loaded_layout.h"
#include "layout/doc/rendering.h"
#include "layout/format/layout_files.h"
#include "platform/draw/dc.h"
#include "platform/printer/printers.h"
#include "platform/window/dialog.h"

using namespace platform;

namespace layout {
namespace {

Status readRecords(const LoadedLayout& layout, int first, int count, std::vector<SpoolRecord>& records) {
    return readSpoolRecords(layout.files.spoolPath, layout.spool, first, count, records);
}

Status readLayoutPage(LoadedLayout& layout, int& page, bool& isLast) {
    const int perRecord = layout.document.pageCount();
    const int pages = layout.spool.recordCount * perRecord;
    if (page == kLast) page = pages - 1;
    if (page < 0 || page >= pages) return invalidSpool(layout.files.spoolPath);
    isLast = page == pages - 1;
    layout.page = page % perRecord;
    return readRecords(layout, page / perRecord, 1, layout.records);
}

Status readSheet(LoadedLayout& layout, int& page, bool& isLast, int perSheet) {
    const int count = layout.spool.recordCount;
    const int first = page == kLast ? (count - 1) / perSheet * perSheet : page;
    if (first < 0 || first >= count) return invalidSpool(layout.files.spoolPath);
    isLast = count - first <= perSheet;
    page = first / perSheet;
    return readRecords(layout, first, std::min(perSheet, count - first), layout.records);
}

Status drawRecord(const LoadedLayout& layout, HDC target, HDC printer, int record, std::optional<int> page) {
    const std::size_t index = std::max(record, 1) - 1;
    if (index < layout.records.size()) drawCopy(target, layout.copyOf(layout.records[index], printer), page);
    return {};
}

// False when the printer refuses a page or the user cancels.
bool printRecord(const LoadedLayout& layout, HDC printer, const SpoolRecord& values) {
    for (int page = 0; page < layout.document.pageCount(); ++page) {
        if (!QueryAbort(printer) || !StartPage(printer)) return false;
        const POINT origin = GetViewportOrg(printer);
        drawCopy(printer, layout.copyOf(values, printer), page);
        if (!EndPage(printer)) return false;
        SetViewportOrg(printer, origin.x, origin.y + layout.pageAdjust);
    }
    return true;
}

Status printRecords(const LoadedLayout& layout, HWND progress, HDC printer, int first, int last) {
    const HWND bar = GetDlgItem(progress, controls::kBarControl);
    const int count = layout.spool.recordCount;
    const int end = last == kLast ? count : std::min(last, count);
    std::vector<SpoolRecord> records;
    for (int number = 1; number <= end; ++number) {
        SetDlgItemText(progress, controls::kBarSecondLine, format("Page No: %d", number));
        if (number < first) continue;
        controls::setBarPercentage(bar, (number - 1) * 100 / count);
        if (Status read = readRecords(layout, number - 1, 1, records); !read) return read;
        if (!printRecord(layout, printer, records.front()))
            return {QueryAbort(printer) ? Result::WriteFailed : Result::Ok};
    }
    controls::setBarPercentage(bar, 100);
    return {};
}

}  // namespace

Result READPAGE(DocumentHandle handle, int& page, bool& isLast, int recordsPerPage) {
    return withDocument(handle, [&](LoadedLayout& layout) {
        return recordsPerPage > 0 ? readSheet(layout, page, isLast, recordsPerPage)
                                  : readLayoutPage(layout, page, isLast);
    });
}

Result DRAWFILE(HDC target, HDC printer, int record, DocumentHandle handle) {
    return withDocument(handle,
                        [&](LoadedLayout& layout) { return drawRecord(layout, target, printer, record, layout.page); });
}

Result PRINTPAGE(HDC printer, int record, DocumentHandle handle) {
    return withDocument(handle, [&](LoadedLayout& layout) { return drawRecord(layout, printer, printer, record, {}); });
}

Result PRINTFILE(HWND progressDialog, HDC printer, int first, int last, DocumentHandle handle) {
    return withDocument(
        handle, [&](LoadedLayout& layout) { return printRecords(layout, progressDialog, printer, first, last); });
}

}  // namespace layout
