// Turns a report's records into the lines of a word processor.
//
// Text in a word processor can only start at a tab stop, and a paragraph has few of them. So the columns of text
// have the stops, and amounts, heading rows and any further columns are brought into place with blanks.
#pragma once

#include <functional>

#include "print/format/character_grid.h"
#include "print/report/page_painter.h"

namespace print {

class WriteLines {
public:
    using AddLine = std::function<Result(std::string_view text, const platform::LOGFONT& font)>;

    WriteLines(platform::HDC printer, const ReportStyle& style, AddLine addLine);

    // In printer units from the left margin.
    const std::vector<int>& tabStops() const { return tabStops_; }

    Result add(const ReportRecord& record);

private:
    Result addHeading() const;
    int blanksBefore(const ReportRecord& row) const;
    std::string onColumns(std::string_view text, FontClass font) const;
    double widthOf(std::string_view text, FontClass font) const;

    platform::HDC printer_;
    const ReportStyle& style_;
    AddLine addLine_;
    std::vector<int> tabStops_;
    std::array<platform::Owned<platform::HFONT>, kFontClassCount> enlargedFonts_;
    HeadingLines heading_;
    bool atTop_ = true;
};

}  // namespace print
