/*
 * Takes report records one at a time and passes finished lines, each with its font, to a callback.
 * Heading records are only stored; the stored heading goes out just before the first body record
 * at the top of a page. Fields separated by tabs are brought to their columns with tab stops where
 * possible and blanks for the rest, by widths measured on the printer in enlarged fonts. Tab stops
 * and enlarged fonts are worked out once in the constructor, so the style must be complete by
 * then, and it must outlive the object because it is held by reference.
 */
#include "print/report/write_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/text.h"
#include "platform/draw/text_out.h"
#include "platform/writefile/document.h"

using namespace platform;

namespace print {
namespace {

using enum ReportRecordKind;

// Text is measured at this many times its size, since the rounding of one blank would add up along a line.
constexpr int kEnlargement = 24;

// Only left-aligned columns get a stop, and each stop must lie beyond the last, so the list rises
// without duplicates. Left-aligned columns at 0, 600, 600 and 1500 give 600 and 1500; a line
// starts at 0 anyway.
std::vector<int> stopsFor(const std::vector<PlacedColumn>& columns) {
    std::vector<int> stops;
    for (const PlacedColumn& column : columns) {
        const bool startsThere = !(column.flags & (kCentred | kRightAligned));
        if (startsThere && column.x > (stops.empty() ? 0 : stops.back()) && stops.size() < writefile::kMaxTabStops)
            stops.push_back(column.x);
    }
    return stops;
}

}  // namespace

WriteLines::WriteLines(HDC printer, const ReportStyle& style, AddLine addLine)
    : printer_(printer), style_(style), addLine_(std::move(addLine)), tabStops_(stopsFor(style.columns)) {
    for (int i = 0; i < kFontClassCount; ++i) {
        LOGFONT font = style.fonts[i].font;
        // A font of 10 points is created at 240, and widthOf divides by the same factor.
        font.lfHeight = heightForPoints(printer, pointsOf(printer, font) * kEnlargement);
        enlargedFonts_[i].reset(CreateFontIndirect(font));
    }
    // The heading's width in blanks: 4500 units with a blank of 25 make 180. It has to follow the
    // loop, since widthOf measures with the enlarged fonts.
    heading_ = HeadingLines(static_cast<int>(style.printableWidth / widthOf(" ", FontClass::Header)));
}

Result WriteLines::add(const ReportRecord& record) {
    if (record.kind == HeaderLine || record.kind == TitleLine)
        heading_.setRow(record.row(), blanksBefore(record), record.text());
    if (record.kind == ColumnHeadingLine) heading_.addColumnHeading(onColumns(record.text(), FontClass::Title));
    if (record.isHeading()) return Result::Ok;

    heading_.noteBody();
    if (isLeftOutOfText(record) || record.kind == Rule) return Result::Ok;
    // True for the first body record and for the one after a page break. The break itself sets the
    // flag again, so of two breaks in a row the second is preceded by a heading for the otherwise
    // empty page. Records that returned above leave the flag alone.
    if (std::exchange(atTop_, record.kind == PageBreak)) {
        if (const Result result = addHeading(); result != Result::Ok) return result;
    }
    const FontClass font = record.isText() ? fontClassOf(record.kind) : FontClass::Text;
    return addLine_(record.kind == PageBreak ? "\f" : onColumns(record.text(), font), style_.font(font).font);
}

Result WriteLines::addHeading() const {
    for (int index = 0; const std::string& line : heading_.lines()) {
        const std::string_view text = trimmedRight(line);
        // The rows come first in the list, then the column headings, which take the title font.
        const FontClass font = index++ < heading_.rowCount() ? FontClass::Header : FontClass::Title;
        if (const Result result = addLine_(text.empty() ? " " : text, style_.font(font).font); result != Result::Ok)
            return result;
    }
    return Result::Ok;
}

// Rounded down, so that the longest line still fits the heading.
int WriteLines::blanksBefore(const ReportRecord& row) const {
    const double room = style_.printableWidth - widthOf(row.text(), FontClass::Header);
    const int spare = static_cast<int>(room / widthOf(" ", FontClass::Header));
    // With room for 33 blanks, a centred row gets 16 and a right-aligned one 33.
    return row.alignment() == Alignment::Left ? 0 : row.alignment() == Alignment::Centre ? spare / 2 : spare;
}

std::string WriteLines::onColumns(std::string_view text, FontClass font) const {
    const double blank = widthOf(" ", font);
    const std::vector<std::string_view> fields = split(text, '\t');
    std::string line;
    double reached = 0;
    // Field 0 belongs to the left margin and field k to column k - 1; fields beyond the last
    // column are dropped. Without columns all fields are kept, and they follow one another with a
    // blank between.
    for (std::size_t k = 0; k < fields.size() && (style_.columns.empty() || k <= style_.columns.size()); ++k) {
        const std::string_view field = trimmedRight(fields[k]);
        if (field.empty() || field.starts_with('\n')) continue;
        const PlacedColumn column = k == 0 || style_.columns.empty() ? PlacedColumn{} : style_.columns[k - 1];
        const double width = widthOf(field, font);
        // For a column at 2000 and a text 300 wide, the text starts at 1850 if centred and at 1700
        // if right-aligned.
        const double start = column.x - (column.flags & kCentred        ? width / 2
                                         : column.flags & kRightAligned ? width
                                                                        : 0);

        // A stop that the text has all but reached is not relied on: the word processor may find it passed.
        for (const int stop : tabStops_) {
            // One tab is added for every usable stop up to the start. From 0, with stops at 600
            // and 1500 and a start at 1700, that is two tabs; 200 units remain, which blanks of 30
            // fill with 7.
            if (stop > start || stop < reached + blank / 2) continue;
            line += '\t';
            reached = stop;
        }
        // Keeps neighbouring fields apart even when the text before has run past this column and
        // the distance is negative.
        const long fewest = line.empty() || line.back() == '\t' ? 0 : 1;
        const long blanks = std::max(std::lround((start - reached) / blank), fewest);
        line.append(blanks, ' ').append(field);
        // Counts what was really laid down, not the intended start, so that rounding to whole
        // blanks does not add up from field to field.
        reached += blanks * blank + width;
    }
    return line;
}

// Never nothing, so that it can be divided by.
double WriteLines::widthOf(std::string_view text, FontClass font) const {
    // Dividing as a double keeps fractions of a unit: a measured 612 becomes 25.5.
    const Selected selected(printer_, enlargedFonts_[static_cast<int>(font)]);
    return std::max(static_cast<double>(GetTextExtent(printer_, text).cx) / kEnlargement, 1.0);
}

}  // namespace print
