#include "print/format/paginator.h"

#include <algorithm>

namespace print {
namespace {

using enum ReportRecordKind;

std::vector<ReportRecord>& partFor(ReportRecordKind kind, PageHeading& heading) {
    switch (kind) {
        case HeaderLine: return heading.headers;
        case TitleLine: return heading.titles;
        case ColumnHeadingLine: return heading.columnHeadings;
        case HeadingShading: return heading.shadings;
        default: return heading.logos;
    }
}

bool isDrawn(const ReportRecord& record) {
    return record.isText() || record.kind == Rule || record.kind == Bar || record.kind == FieldAttributes;
}

}  // namespace

int PageMetrics::heightOf(const ReportRecord& record) const {
    constexpr int kRoomRoundRule = 2;
    if (record.kind == Rule) return record.rule().penWidth + kRoomRoundRule;
    return record.kind >= HeaderLine && record.kind <= MessageLine ? lineHeight(fontClassOf(record.kind)) : 0;
}

int PageMetrics::rowsTop(const PageHeading& heading) const {
    return heading.logos.empty() || !logoHeight ? 0 : logoHeight(heading.logos.back().text());
}

int PageMetrics::columnHeadingsTop(const PageHeading& heading) const {
    int rows = lineHeight(FontClass::Header);
    for (const auto* part : {&heading.headers, &heading.titles}) {
        for (const ReportRecord& line : *part) rows = std::max(rows, (line.row() + 1) * heightOf(line));
    }
    return rowsTop(heading) + rows;
}

int PageMetrics::bodyTop(const PageHeading& heading) const {
    return columnHeadingsTop(heading) + static_cast<int>(heading.columnHeadings.size()) * lineHeight(FontClass::Title);
}

std::optional<FontClass> fontAt(const Page& page, const PageMetrics& metrics, int y) {
    const PageHeading& heading = *page.heading;
    for (const auto* part : {&heading.headers, &heading.titles}) {
        for (const ReportRecord& line : *part) {
            const int top = metrics.rowsTop(heading) + line.row() * metrics.heightOf(line);
            if (y >= top && y < top + metrics.heightOf(line)) return fontClassOf(line.kind);
        }
    }
    if (y < metrics.columnHeadingsTop(heading)) return std::nullopt;
    int bottom = metrics.bodyTop(heading);
    if (y < bottom) return FontClass::Title;
    for (const ReportRecord& record : page.body) {
        bottom += metrics.heightOf(record);
        if (y < bottom) return record.isText() ? std::optional(fontClassOf(record.kind)) : std::nullopt;
    }
    return std::nullopt;
}

Paginator::Paginator(ReportFile& file, PageMetrics metrics)
    : file_(file), metrics_(std::move(metrics)), starts_{{file.bodyStart(), std::make_shared<PageHeading>()}} {}

// A page before the current one starts where it started going forward, so that every page is the same however it
// was reached, and the same as printed; the starts of the pages found so far are all that is kept.
Status Paginator::BuildPage(int number, Page& page) {
    for (int n = std::clamp(number, 0, static_cast<int>(starts_.size()) - 1);; ++n) {
        Page built{.number = n, .start = starts_[n].offset, .heading = starts_[n].heading};
        ReportFile::Offset next = built.start;
        if (Status status = fill(built, next); !status) return status;
        built.isLast = file_.atEnd(next);
        if (!built.isLast && n + 1 == std::ssize(starts_)) starts_.push_back({next, built.heading});
        if (built.isLast || n >= number) {
            page = std::move(built);
            return {};
        }
    }
}

int Paginator::usableHeight(const PageHeading& heading) const {
    constexpr int kFoot = 2;
    return metrics_.printableHeight - metrics_.bodyTop(heading) - kFoot;
}

// Leaves `at` on the first record of the next page. An empty page takes whatever comes, so paging always ends.
Status Paginator::fill(Page& page, ReportFile::Offset& at) {
    int usable = usableHeight(*page.heading);
    int used = 0;
    bool inGroup = false;
    ReportRecord record;
    for (ReportFile::Offset next = at; !file_.atEnd(at); at = next) {
        if (Status status = file_.read(next, record); !status) return status;
        if (record.kind == PageBreak) {
            at = next;
            break;
        }
        if (record.isHeading()) {
            PageHeading heading = *page.heading;
            next = at;
            if (Status status = readHeading(next, heading); !status) return status;
            usable = usableHeight(heading);
            // A heading that would push the lines already on this page past its foot starts the next page instead:
            // there those lines would be lost off the paper.
            if (used > 0 && used > usable) break;
            page.heading = std::make_shared<PageHeading>(std::move(heading));
            continue;
        }
        const int height = metrics_.heightOf(record);
        const bool leads = file_.paging() == Paging::KeepTogether && !inGroup && used + height < usable &&
                           (record.kind == GroupHeading || record.kind == Rule || record.kind == GroupBegin);
        if (used > 0 && height > 0 && used + height > usable) break;
        if (used > 0 && leads && KeepTogetherBreak(next, used, usable, record.kind == GroupBegin)) break;
        if (record.kind == GroupBegin || record.kind == GroupEnd) inGroup = record.kind == GroupBegin;
        used += height;
        if (isDrawn(record)) page.body.push_back(record);
    }
    return {};
}

// Takes a whole run of heading records. The first of each kind clears out the earlier ones.
Status Paginator::readHeading(ReportFile::Offset& at, PageHeading& heading) {
    std::vector<ReportRecordKind> replaced;
    ReportRecord record;
    for (ReportFile::Offset next = at; !file_.atEnd(at); at = next) {
        if (Status status = file_.read(next, record); !status) return status;
        if (!record.isHeading()) break;
        std::vector<ReportRecord>& part = partFor(record.kind, heading);
        if (std::ranges::count(replaced, record.kind) == 0) {
            replaced.push_back(record.kind);
            part.clear();
        }
        part.push_back(record);
    }
    return {};
}

// A group moves to the next page when it would fit there but not here; a heading or rule does when ten lines could
// not follow it. A record that cannot be read is reported when paging reaches it.
bool Paginator::KeepTogetherBreak(ReportFile::Offset at, int used, int usable, bool isGroup) {
    constexpr int kLinesAfterHeading = 10;
    int ahead = 0;
    ReportRecord record;
    while (ahead < usable && !file_.atEnd(at)) {
        if (!file_.read(at, record)) return false;
        if (isGroup && record.kind == PageBreak) return false;
        if (isGroup ? record.kind == GroupEnd : record.kind == DetailLine || record.kind == PageBreak) break;
        ahead += metrics_.heightOf(record);
    }
    if (isGroup) return ahead < usable && used + ahead > usable;
    return used + ahead + kLinesAfterHeading * metrics_.lineHeight(FontClass::Text) > usable;
}

}  // namespace print
