/*
 * Breaks text into lines and draws them one at a time through drawLineOfText, which TextOut and
 * DrawText share. DrawText and measureText both get their lines from layOut, so the room measured
 * follows the same breaks as the text drawn. For each line of the source, layOut first resolves
 * marks and tabs, then wraps, and shortens at the very end. Only the anchor point goes through the
 * full mapping; offsets from it are scaled without regard to the direction of the axes.
 */
#include "platform/draw/text_out.h"

#include <QtMath>
#include <algorithm>
#include <string>

#include "platform/draw/context.h"
#include "platform/draw/shapes.h"

namespace platform {

using namespace drawing;

namespace {

constexpr std::size_t kNoMnemonic = std::string::npos;

struct Line {
    std::string text;
    // Index in `text` of the character to underline. It may lie past the end after wrapping or
    // shortening, and then nothing is underlined.
    std::size_t mnemonic = kNoMnemonic;
};

int wholeWidth(Font& font, std::string_view text) {
    // Rounded up, so that a fraction of a unit still counts when text is tested against a box.
    return qCeil(font.width(text));
}

// Draws a line whose cell has its top left corner at `offset` from `anchor`. Letters stay upright however the
// mapping turns the axes.
void drawLineOfText(Context& context, POINT anchor, QPointF offset, const Line& line) {
    constexpr double kTenthsPerDegree = 10;
    if (line.text.empty()) return;
    Font& font = *context.font.object;
    const TEXTMETRIC& metrics = font.metrics();
    const QRectF cell(offset, QSizeF(font.width(line.text), metrics.tmHeight));

    const QPointF origin = context.exactlyToDevice(QPointF(anchor.x, anchor.y));
    // QTransform applies the latest call first: points are turned, then scaled, then moved to the
    // anchor. The angle is negated because lfEscapement counts anticlockwise and Qt clockwise, so
    // 900 tenths become -90 degrees.
    QTransform placement = QTransform::fromTranslate(origin.x(), origin.y());
    placement.scale(std::abs(context.scale().x()), std::abs(context.scale().y()));
    placement.rotate(-font.description().lfEscapement / kTenthsPerDegree);

    // Slanted or ornate letters can reach outside their cell, so the canvas gets a margin of a
    // quarter of the height: 4 units for a height of 16. The background below still fills the cell
    // alone.
    const double overhang = metrics.tmHeight / 4.0;
    const Canvas canvas(context,
                        placement.mapRect(cell.adjusted(-overhang, -overhang, overhang, overhang)).toAlignedRect());
    if (!canvas) return;
    canvas->setTransform(placement, true);
    if (context.backMode == OPAQUE) canvas->fillRect(cell, toQColor(context.backColour));
    canvas->setFont(font.qt());
    canvas->setPen(toQColor(context.textColour));
    const QPointF baseline = offset + QPointF(0, metrics.tmAscent);
    canvas->drawText(baseline, printable(line.text));

    // This covers lines without a mark too, as npos is greater than any length.
    if (line.mnemonic >= line.text.size()) return;
    const std::string_view text = line.text;
    const QRectF underline(baseline + QPointF(font.width(text.substr(0, line.mnemonic)), 1),
                           QSizeF(font.width(text.substr(line.mnemonic, 1)), 1));
    canvas->fillRect(underline, toQColor(context.textColour));
}

// Takes out the "&" marks and expands the tabs, as the format asks.
Line interpret(std::string_view text, UINT format) {
    constexpr std::size_t kTabStop = 8;
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&File" becomes "File" with mark 0, and "A && B" becomes "A & B" with no mark. A single
        // "&" at the very end stays as text, and of several marks the last one counts.
        if (text[i] == '&' && !(format & DT_NOPREFIX) && i + 1 < text.size()) {
            if (text[++i] != '&') line.mnemonic = line.text.size();
        }
        if (text[i] == '\t' && (format & DT_EXPANDTABS)) {
            // Stops are counted in characters, not in width: after 2 characters a tab adds 6
            // blanks, after 8 it adds another 8.
            line.text.append(kTabStop - line.text.size() % kTabStop, ' ');
        } else {
            line.text += text[i];
        }
    }
    return line;
}

// Breaks at blanks; a word wider than the box has a line to itself.
void wrap(Font& font, Line rest, int width, std::vector<Line>& lines) {
    while (wholeWidth(font, rest.text) > width) {
        const std::string_view text = rest.text;
        // The first candidate is the blank after the first word, whether or not that word fits. So
        // each round takes at least one word off, and the loop comes to an end.
        std::size_t cut = text.find(' ', text.find_first_not_of(' '));
        for (std::size_t next = cut; next != text.npos && wholeWidth(font, text.substr(0, next)) <= width;
             next = text.find(' ', next + 1)) {
            cut = next;
        }
        const std::size_t resume = text.find_first_not_of(' ', cut);
        // Nothing but blanks follows, or there is no blank to break at: the remainder goes out
        // whole as the last line.
        if (resume == text.npos) break;
        lines.push_back({rest.text.substr(0, cut), rest.mnemonic});
        // The mark moves along with its character: at 8, with the next line resuming at 6, it
        // becomes 2. The line just stored keeps the old index, which drawLineOfText ignores when
        // it lies past the end.
        const bool markedLater = rest.mnemonic != kNoMnemonic && rest.mnemonic >= resume;
        rest = {rest.text.substr(resume), markedLater ? rest.mnemonic - resume : kNoMnemonic};
    }
    lines.push_back(std::move(rest));
}

void shorten(Font& font, Line& line, int width) {
    constexpr std::string_view kEllipsis = "\x85";
    std::string& text = line.text;
    if (wholeWidth(font, text) <= width) return;
    // Blanks at the end go first, since without them the text may fit and need no ellipsis.
    text.erase(text.find_last_not_of(' ') + 1);
    double used = font.width(text);
    if (used <= width) return;
    // Letter widths are taken off one by one instead of measuring the text anew. When even the
    // ellipsis is too wide, the text runs empty and the ellipsis stands alone.
    for (used += font.width(kEllipsis); used > width && !text.empty(); text.pop_back()) {
        used -= font.width({&text.back(), 1});
    }
    text += kEllipsis;
}

std::vector<Line> layOut(Font& font, std::string_view text, int width, UINT format) {
    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(interpret(text, format));
    } else {
        // The body runs at least once, so empty text still gives one line. A line break at the
        // very end adds no further line.
        do {
            const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
            Line line = interpret(text.substr(0, end), format);
            (format & DT_WORDBREAK) ? wrap(font, std::move(line), width, lines) : lines.push_back(std::move(line));
            // "\r\n" counts as one break. The min covers the last line, which has no break to step
            // over.
            text.remove_prefix(std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size()));
        } while (!text.empty());
    }
    if (format & DT_END_ELLIPSIS) {
        for (Line& line : lines) shorten(font, line, width);
    }
    return lines;
}

// How far in something of that size starts, when it is centred or set against the far side.
int indent(int room, int size, bool centred, bool farSide) {
    // Negative when the content is larger than the room: 16 centred in 10 starts at -3 and sticks
    // out equally on both sides.
    return centred ? (room - size) / 2 : farSide ? room - size : 0;
}

}  // namespace

UINT SetTextAlign(HDC dc, UINT alignment) {
    return std::exchange(contextOf(dc).textAlign, alignment);
}

SIZE GetTextExtent(HDC dc, std::string_view text) {
    Font& font = *contextOf(dc).font.object;
    return {wholeWidth(font, text), font.metrics().tmHeight};
}

void TextOut(HDC dc, int x, int y, std::string_view text) {
    Context& context = contextOf(dc);
    Font& font = *context.font.object;
    // The settings share bits: TA_CENTER contains TA_RIGHT, and TA_BASELINE contains TA_BOTTOM.
    // Hence the masked value is compared as a whole.
    const UINT across = context.textAlign & TA_CENTER;
    const UINT down = context.textAlign & TA_BASELINE;
    const double left = across == TA_CENTER ? font.width(text) / 2 : across == TA_RIGHT ? font.width(text) : 0;
    const int up = down == TA_BASELINE ? font.metrics().tmAscent : down == TA_BOTTOM ? font.metrics().tmHeight : 0;
    drawLineOfText(context, {x, y}, QPointF(-left, -up), {std::string(text)});
}

void ExtTextOut(HDC dc, int x, int y, UINT options, const RECT& box, std::string_view text) {
    const SavedDC saved(dc);
    if (options & ETO_OPAQUE) FillRect(dc, box, GetBkColor(dc));
    if (options & ETO_CLIPPED) IntersectClipRect(dc, box);
    TextOut(dc, x, y, text);
}

int DrawText(HDC dc, std::string_view text, const RECT& box, UINT format) {
    Context& context = contextOf(dc);
    Font& font = *context.font.object;
    // Where y grows upwards, a box with its bottom below its top in number is normal and must not
    // be taken for empty.
    const bool mirrored = context.scale().y() < 0;
    if (!(format & DT_NOCLIP) && (box.width() <= 0 || (box.height() <= 0 && !mirrored))) return 0;

    const std::vector<Line> lines = layOut(font, text, box.width(), format);
    const int lineHeight = font.metrics().tmHeight;
    const int height = lineHeight * static_cast<int>(lines.size());
    // Layout runs down from the upper edge as seen, which is the greater y when mirrored.
    const POINT corner{box.left, mirrored ? std::max(box.top, box.bottom) : box.top};

    // Kept so that the narrower clip ends with this call.
    const std::optional<QRegion> clip = context.clip;
    if (!(format & DT_NOCLIP)) IntersectClipRect(dc, box);
    int y = indent(std::abs(box.height()), height, format & DT_VCENTER, format & DT_BOTTOM);
    for (const Line& line : lines) {
        const int x = indent(box.width(), wholeWidth(font, line.text), format & DT_CENTER, format & DT_RIGHT);
        drawLineOfText(context, corner, QPointF(x, y), line);
        y += lineHeight;
    }
    context.clip = clip;
    return height;
}

SIZE measureText(HDC dc, std::string_view text, int width, UINT format) {
    Font& font = *contextOf(dc).font.object;
    SIZE size;
    // The ellipsis flag is taken out, so the result is the room the text needs uncut.
    for (const Line& line : layOut(font, text, width, format & ~DT_END_ELLIPSIS)) {
        size.cx = std::max(size.cx, wholeWidth(font, line.text));
        size.cy += font.metrics().tmHeight;
    }
    return size;
}

}  // namespace platform
