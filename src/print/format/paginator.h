// Divides a report into pages, reading only as far as the page asked for.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "print/format/report_file.h"

namespace print {

// What stands at the top of a page. Each part holds until the file brings a new run of records of its kind.
struct PageHeading {
    std::vector<ReportRecord> headers;
    std::vector<ReportRecord> titles;
    std::vector<ReportRecord> columnHeadings;
    std::vector<ReportRecord> shadings;
    std::vector<ReportRecord> logos;  // the last one counts
};

// In printer units.
struct PageMetrics {
    int printableHeight = 0;
    std::array<int, kFontClassCount> lineHeights{};
    std::function<int(std::string_view path)> logoHeight;  // 0 for a logo that cannot be shown

    int lineHeight(FontClass font) const { return lineHeights[static_cast<int>(font)]; }
    int heightOf(const ReportRecord& record) const;

    // From the top of the page: where the heading's rows begin, its column headings, and the body.
    int rowsTop(const PageHeading& heading) const;
    int columnHeadingsTop(const PageHeading& heading) const;
    int bodyTop(const PageHeading& heading) const;
};

struct Page {
    int number = 0;  // from 0
    bool isLast = true;
    ReportFile::Offset start = 0;
    std::shared_ptr<const PageHeading> heading = std::make_shared<PageHeading>();
    std::vector<ReportRecord> body;
};

// The font of the line at that height on the page.
std::optional<FontClass> fontAt(const Page& page, const PageMetrics& metrics, int y);

// Remembers where each page starts and under what heading, so that pages are the same from either direction.
class Paginator {
public:
    Paginator(ReportFile& file, PageMetrics metrics);

    const PageMetrics& metrics() const { return metrics_; }

    // A number beyond the end gives the last page. After a failure `page` is as it was.
    Status BuildPage(int number, Page& page);

private:
    struct Start {
        ReportFile::Offset offset;
        std::shared_ptr<const PageHeading> heading;
    };

    Status layOut(int number, Page& page, bool keepLines);
    Status fill(Page& page, ReportFile::Offset& at, bool keepLines);
    Status readHeading(ReportFile::Offset& at, PageHeading& heading);
    bool KeepTogetherBreak(ReportFile::Offset at, int used, int usable, bool isGroup);
    int usableHeight(const PageHeading& heading) const;

    ReportFile& file_;
    PageMetrics metrics_;
    std::vector<Start> starts_;
};

}  // namespace print
