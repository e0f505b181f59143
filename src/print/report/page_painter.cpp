/*
 * Paints one report page on a screen or printer context, first the heading and then the body
 * records from top to bottom, each record giving the y at which the next one starts. Positions and
 * sizes are in printer units for both targets. The painter remembers which font is selected, so
 * that a run of like fields selects it once. Field attributes met in one record wait for the next
 * line of text, which uses and then drops them. Logos are loaded through a cache kept in the
 * report's style and scaled from screen to printer resolution.
 */
#include "print/report/page_painter.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"

using namespace platform;

namespace print {
namespace {

using enum ReportRecordKind;

// Unchanged demands nothing, On demands that the style is there, and the remaining choice demands
// that it is not.
bool allows(Style wanted, bool has) {
    return wanted == Style::Unchanged || (wanted == Style::On) == has;
}

bool changed(bool now, Style wanted) {
    return wanted == Style::Unchanged ? now : wanted == Style::On;
}

// Where something of that width starts.
int placed(Alignment alignment, int width, int room) {
    // A width of 200 in a room of 1000 starts at 0, 800 or 400 for left, right or centre.
    // Something wider than the room starts at a negative x unless it is aligned left.
    return alignment == Alignment::Left ? 0 : alignment == Alignment::Right ? room - width : (room - width) / 2;
}

// Lives for the drawing of one page. It keeps references to the metrics and the style, so both
// must outlive it, and it leaves its last font and pen selected on the target for the caller to
// restore.
class PagePainter {
public:
    PagePainter(HDC target, HDC printer, const PageMetrics& metrics, ReportStyle& style)
        : dc_(target), printer_(printer), metrics_(metrics), style_(style) {}

    void DrawHeading(const PageHeading& heading, int pageNumber) {
        // When a heading names several logos, the last one is drawn.
        if (!heading.logos.empty()) drawLogo(heading.logos.back());
        const int top = metrics_.rowsTop(heading);
        if (!heading.headers.empty()) {
            // Shares the top row with the header lines. Pages are counted from 0 inside the
            // program and from 1 on paper.
            drawRow(FontClass::Header, top, Alignment::Right, format("Page No: %d", pageNumber + 1));
        }
        for (const auto* part : {&heading.headers, &heading.titles}) {
            for (const ReportRecord& line : *part) {
                // The row number gives the place, not the order in the list: row 2 with a line
                // height of 40 lies 80 below the top.
                drawRow(fontClassOf(line.kind), top + line.row() * metrics_.heightOf(line), line.alignment(),
                        line.text());
            }
        }
        int y = metrics_.columnHeadingsTop(heading);
        for (int number = 1; const ReportRecord& line : heading.columnHeadings) {
            for (const ReportRecord& shading : heading.shadings) {
                // A shading names its heading line by number, counted from 1. It is filled before
                // the line is drawn, because the fill would otherwise cover the text.
                if (shading.shadedLine() == number) DrawBoxes(shading, y, FontClass::Title);
            }
            y = DrawRecord(line, y);
            ++number;
        }
    }

    // Gives the y of the next record.
    int DrawRecord(const ReportRecord& record, int y) {
        if (record.isText()) drawText(record, y);
        if (record.kind == Rule) DrawRule(record, y);
        if (record.kind == Bar) DrawBoxes(record, y, fontClassOf(record.boxes().heightOf));
        // Replaces attributes that are still waiting; they do not add up.
        if (record.kind == FieldAttributes) pendingAttributes_ = record.attributes();
        return y + metrics_.heightOf(record);
    }

private:
    // A printer without colour would turn a pale ink into nothing.
    COLORREF ink(COLORREF colour) const {
        // Equal handles mean that the page goes to the printer itself. A preview keeps its
        // colours, and white stays white on both.
        return dc_ == printer_ && colour != kWhite && GetDeviceCaps(dc_, NUMCOLORS) <= 2 ? kBlack : colour;
    }

    void use(const FontSetting& setting) {
        // Relies on nothing else selecting a font on dc_ or changing its text colour. Code that
        // does so must also reset current_, or this test would keep the wrong font.
        if (current_ == setting) return;
        current_ = setting;
        SelectObject(dc_, Owned(CreateFontIndirect(setting.font)));
        SetTextColor(dc_, ink(setting.colour));
    }

    void stroke(POINT from, POINT to, int width, COLORREF colour, int style = PS_SOLID) const {
        SelectObject(dc_, Owned(CreatePen(style, width, ink(colour))));
        drawLine(dc_, from, to);
    }

    void drawLogo(const ReportRecord& logo) {
        const SIZE size = style_.logos.sizeOn(printer_, logo.text());
        const int left = placed(logo.alignment(), size.cx, style_.printableWidth);
        drawBitmap(dc_, {left, 0, left + size.cx, size.cy}, style_.logos.LoadLogo(logo.text()));
    }

    void drawRow(FontClass font, int y, Alignment alignment, std::string_view text) {
        // The font must be in use before GetTextExtent measures the text, or the alignment would
        // be worked out from another font's width.
        use(style_.font(font));
        TextOut(dc_, placed(alignment, GetTextExtent(dc_, text).cx, style_.printableWidth), y, text);
    }

    void DrawBoxes(const ReportRecord& record, int y, FontClass heightOf) const {
        const BoxShade shade = record.boxes().shade;
        const COLORREF colour = shade == BoxShade::LightGrey  ? kLightGrey
                                : shade == BoxShade::DarkGrey ? kDarkGrey
                                                              : kBlack;
        for (const ColumnPair pair : record.pairs(style_.columns.size())) {
            // A pair may name its columns in either order, so the smaller x is taken as the left
            // edge.
            const auto [left, right] = std::minmax(style_.columns[pair.first].x, style_.columns[pair.second].x);
            FillRect(dc_, {left, y, right, y + metrics_.lineHeight(heightOf)}, colour);
        }
    }

    void DrawRule(const ReportRecord& record, int y) const {
        const RuleHead rule = record.rule();
        // For rules alone, the title's number stands for the header's colour.
        const FontClass colourOf = rule.colourOf == TitleLine ? FontClass::Header : fontClassOf(rule.colourOf);
        for (const ColumnPair pair : record.pairs(style_.columns.size())) {
            stroke({style_.columns[pair.first].x, y + 1}, {style_.columns[pair.second].x, y + 1}, rule.penWidth,
                   style_.font(colourOf).colour, rule.penStyle);
        }
    }

    FontSetting ApplyFieldAttributes(FontSetting setting, std::size_t column) const {
        // The first item whose range holds the field wins, with both ends included. Field 0 is the
        // text before the first tab.
        const auto item = std::ranges::find_if(pendingAttributes_, [column](const FieldAttributeItem& candidate) {
            return candidate.firstColumn <= column && column <= candidate.lastColumn;
        });
        if (item == pendingAttributes_.end()) return setting;
        const FontSetting& model = style_.font(fontClassOf(item->fontOf));
        // An item without a font kind applies unconditionally. Otherwise the font it names must
        // already show each style it asks for: bold On applies when that font's weight is 700, but
        // at 400 the field keeps its line's font and colour.
        const bool applies =
            item->fontOf == ReportRecordKind{} ||
            (allows(item->bold, model.font.lfWeight > FW_NORMAL) && allows(item->italic, model.font.lfItalic) &&
             allows(item->strikeOut, model.font.lfStrikeOut) && allows(item->underline, model.font.lfUnderline));
        if (!applies) return setting;
        if (item->takeColour) setting.colour = model.colour;
        LOGFONT& font = setting.font;
        // Unchanged keeps the exact weight, so 600 stays 600, while On sets 700.
        if (item->bold != Style::Unchanged) font.lfWeight = item->bold == Style::On ? FW_BOLD : FW_NORMAL;
        font.lfItalic = changed(font.lfItalic, item->italic);
        font.lfStrikeOut = changed(font.lfStrikeOut, item->strikeOut);
        font.lfUnderline = changed(font.lfUnderline, item->underline);
        return setting;
    }

    // With an underlined Total font, a total line's amounts are ruled above and below, and its words are not.
    void drawText(const ReportRecord& record, int y) {
        const FontSetting& lineFont = style_.font(fontClassOf(record.kind));
        const bool ruledTotals = record.kind == TotalLine && lineFont.font.lfUnderline;
        const std::vector<std::string_view> fields = split(record.text(), '\t');
        // Field 0 starts at the left margin and field k at column k - 1. With three columns,
        // fields 0 to 3 are drawn and further ones are dropped.
        for (std::size_t k = 0; k < fields.size() && (style_.columns.empty() || k <= style_.columns.size()); ++k) {
            const PlacedColumn column = k == 0 || style_.columns.empty() ? PlacedColumn{} : style_.columns[k - 1];
            FontSetting setting = lineFont;
            // Words on a ruled total line lose the underline and take no field attributes. Amounts
            // keep the font's underline as their lower rule.
            if (ruledTotals && (column.flags & kTextColumn)) {
                setting.font.lfUnderline = false;
            } else {
                setting = ApplyFieldAttributes(setting, k);
            }
            use(setting);
            // After the last tab a bar is an ordinary character.
            const auto pieces = k + 1 < fields.size() ? split(fields[k], '|') : std::vector{fields[k]};
            // Only numeric columns get the upper rule, which is drawn as a line because a font can
            // supply only the lower one.
            drawField(pieces, column, y, metrics_.heightOf(record), ruledTotals && (column.flags & kNumericColumn));
        }
        pendingAttributes_.clear();
    }

    // An upright rule stands between each piece and the next, which goes on from there and so never overprints it.
    void drawField(const std::vector<std::string_view>& pieces, PlacedColumn column, int y, int height, bool ruled) {
        constexpr int kRuleAbove = 2;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                // Reaches one unit past the line at both ends, so that the rules of successive
                // lines of text join up.
                stroke({column.x, y - 1}, {column.x, y + height + 1}, 1, current_->colour);
                column.x += GetTextExtent(dc_, "|").cx;
            }
            // A skipped piece leaves the column's place and alignment to the next one.
            if (pieces[i].empty() || pieces[i].starts_with('\n')) continue;
            const int width = GetTextExtent(dc_, pieces[i]).cx;
            // At x 500, a piece 80 wide starts at 460 when centred, at 420 when aligned right and
            // at 500 otherwise.
            const int left = column.x - (column.flags & kCentred        ? width / 2
                                         : column.flags & kRightAligned ? width
                                                                        : 0);
            if (ruled) {
                stroke({left, y - kRuleAbove}, {left + width, y - kRuleAbove}, style_.totalRuleWidth, current_->colour);
            }
            TextOut(dc_, left, y, pieces[i]);
            // The next piece starts where this one ended. Its flags fall back to the default, so
            // the column's alignment is not applied a second time.
            column = {left + width};
        }
    }

    HDC dc_;
    HDC printer_;
    const PageMetrics& metrics_;
    ReportStyle& style_;
    // Empty until the first use(), so the first font is selected whatever the context held before.
    std::optional<FontSetting> current_;
    std::vector<FieldAttributeItem> pendingAttributes_;  // for the next line of text only
};

}  // namespace

HBITMAP Logos::LoadLogo(std::string_view path) {
    constexpr int kMostColours = 16;
    // A refused file is remembered too, as an empty handle, so it is not read again for every
    // page.
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
    const std::string bytes = readFile(path).value_or("");
    // A file whose colours cannot be told counts as having 17, one above the limit, and is
    // refused.
    const bool acceptable = bitmapFileColours(bytes).value_or(kMostColours + 1) <= kMostColours;
    return loaded_.emplace(path, acceptable ? createBitmapFromBytes(bytes) : HBITMAP{}).first->second;
}

SIZE Logos::sizeOn(HDC printer, std::string_view path) {
    // A logo 96 pixels wide, on a screen of 96 pixels per inch, becomes 600 units on a printer of
    // 600, one inch on both.
    const SIZE pixels = bitmapSize(LoadLogo(path));
    return {MulDiv(pixels.cx, GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps({}, LOGPIXELSX)),
            MulDiv(pixels.cy, GetDeviceCaps(printer, LOGPIXELSY), GetDeviceCaps({}, LOGPIXELSY))};
}

void drawReportPage(HDC target, HDC printer, const Page& page, const PageMetrics& metrics, ReportStyle& style) {
    // Puts back the font, pen and colours that the target had before, once the painter is done
    // with them.
    const SavedDC saved(target);
    PagePainter painter(target, printer, metrics, style);
    painter.DrawHeading(*page.heading, page.number);
    int y = metrics.bodyTop(*page.heading);
    for (const ReportRecord& record : page.body) y = painter.DrawRecord(record, y);
}

}  // namespace print
