/*
 * Sets paragraphs one below another and ends their lines at the places lineEnds allows. A change
 * to the document runs layOut, which has layOutBlock set each block; that measures the rest of the
 * text with placesFrom before it fixes the width of a line. layOut leaves the block heights in
 * heights_, by block number, and the whole extent in size_. Drawing, hit testing and the bounding
 * rectangles rely on both, so they follow the last layout.
 */
#include "platform/wordproc/page_layout.h"

#include <QPainter>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

namespace wordproc {
namespace {

// Wider than any page, so that Qt never ends a line itself: without a width, it stops a line at a tab.
constexpr qreal kRoom = 100000;

// The image's name is its key among the document's resources. Where none is found the result is a
// null image, whose width and height are 0, so the object takes no room.
QImage imageOf(const QTextDocument& document, const QTextFormat& format) {
    return document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QImage>();
}

}  // namespace

// Scans once, treating what stands between braces as a unit, so blanks inside a field give no line
// end. For "ab {x} c" the result is 3, 6, 7, 8: after the blank, after the field, after the next
// blank, and the end of the text. An unclosed brace allows no further end but that of the text,
// and an empty text gives just 0.
std::vector<int> lineEnds(std::u16string_view text) {
    std::vector<int> ends;
    bool inField = false;
    for (int i = 0; i < std::ssize(text); ++i) {
        const char16_t character = text[i];
        if (inField) {
            if (character == u'}') {
                inField = false;
                ends.push_back(i + 1);
            }
        } else if (character == u'{') {
            inField = true;
            if (i > 0) ends.push_back(i);
        } else if (character == u' ' || character == u'\t') {
            ends.push_back(i + 1);
        }
    }
    ends.push_back(static_cast<int>(text.size()));
    std::ranges::sort(ends);
    // A field that follows a blank gives the same position twice, and so does a blank at the very
    // end.
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

// Lays out the whole document whatever the extent of the change, since a change of height moves
// the blocks below and heights_ goes by block number.
void PageLayout::documentChanged(int, int, int) {
    layOut();
}

void PageLayout::layOut() {
    const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    const qreal page = document()->textWidth() > 0 ? document()->textWidth() : document()->pageSize().width();
    const qreal width = std::max(page - frame.leftMargin() - frame.rightMargin(), qreal{1});
    qreal top = frame.topMargin();
    heights_.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const qreal height = layOutBlock(block, top, width);
        // Replaces the position layOutBlock gave, which has no left margin in it. Drawing and hit
        // testing both start from this one.
        block.layout()->setPosition({frame.leftMargin(), top});
        heights_.push_back(height);
        top += height;
    }
    size_ = QSizeF(std::max(page, qreal{1}), top + frame.bottomMargin());
    // Sent once heights_ and size_ are complete, because receivers may ask for the new geometry at
    // once.
    emit documentSizeChanged(size_);
    emit update(QRectF(QPointF(0, 0), size_));
}

// Where each position of the block's text from `start` on would stand, were it all set on one line from the left.
std::vector<qreal> PageLayout::placesFrom(const QTextBlock& block, const QTextOption& option, int start) const {
    const QString text = block.text().mid(start);
    QList<QTextLayout::FormatRange> formats;
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        const QTextFragment fragment = piece.fragment();
        // Moves the fragment's range to count from `start` and cuts off what lies before it. A
        // fragment at offset 3 of length 6, with `start` at 5, gives from = -2 and to = 4, hence a
        // range of 4 characters from 0.
        const int from = fragment.position() - block.position() - start, to = from + fragment.length();
        if (to > 0) formats.append({std::max(from, 0), to - std::max(from, 0), fragment.charFormat()});
    }
    QTextLayout scratch(text, document()->defaultFont(), paintDevice());
    QTextOption oneLine = option;
    oneLine.setWrapMode(QTextOption::NoWrap);
    scratch.setTextOption(oneLine);
    scratch.setFormats(formats);
    scratch.beginLayout();
    QTextLine line = scratch.createLine();
    line.setLineWidth(kRoom);
    std::vector<qreal> places;
    // One more entry than there are characters, so that the place after the last one can be looked
    // up as well.
    for (int i = 0; i <= text.size(); ++i) places.push_back(line.isValid() ? line.cursorToX(i) : 0);
    scratch.endLayout();
    return places;
}

// Each line takes the most that fits of what may end a line; the first begins at the paragraph's indent.
qreal PageLayout::layOutBlock(const QTextBlock& block, qreal top, qreal width) {
    QTextLayout* layout = block.layout();
    const QTextBlockFormat format = block.blockFormat();
    QTextOption option = document()->defaultTextOption();
    option.setTabs(format.tabPositions());
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);  // so that a line ends where its width says, inside a word too
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);

    const QString text = block.text();
    const std::vector<int> ends = lineEnds({reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())});
    const qreal least = format.lineHeightType() == QTextBlockFormat::MinimumHeight ? format.lineHeight() : 0;
    qreal height = 0;
    layout->beginLayout();
    // The test of count gives an empty paragraph its one line, and so a height and a place for the
    // caret.
    for (int start = 0, count = 0; count == 0 || start < text.size(); ++count) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        const qreal x = count == 0 ? format.leftMargin() : 0;
        const int hard = text.indexOf(QChar::LineSeparator, start);
        const int limit = hard < 0 ? static_cast<int>(text.size()) : hard + 1;
        const std::vector<qreal> places = placesFrom(block, option, start);
        int chosen = -1, first = limit;
        for (const int end : ends) {
            if (end <= start || end > limit) continue;
            first = std::min(first, end);
            // With a width of 100, an indent of 20 and ends at 40, 70 and 85, the sums are 60, 90
            // and 105, so the line takes the second end. The blank before an end is part of its
            // place and has to fit too.
            if (x + places[end - start] >= width) break;
            chosen = end;
        }
        if (chosen < 0) chosen = first;  // a word too wide for the line stands alone
        // Half a pixel more than the text takes, and less than any character that could follow it.
        line.setLineWidth(chosen < text.size() ? places[chosen - start] + 0.5 : kRoom);
        // As on the page, text stands at the foot of a line that its spacing makes taller.
        const qreal tall = std::max(line.height(), least);
        line.setPosition({x, height + tall - line.height()});
        height += tall;
        // Goes by what Qt put on the line, not by `chosen`, so that no text is skipped or set
        // twice. A line that took nothing ends the loop, which would otherwise never advance.
        start = line.textStart() + line.textLength();
        if (line.textLength() == 0) break;
    }
    layout->endLayout();
    layout->setPosition({0, top});
    return height;
}

QRectF PageLayout::frameBoundingRect(QTextFrame*) const {
    return {QPointF(0, 0), size_};
}

QRectF PageLayout::blockBoundingRect(const QTextBlock& block) const {
    const int number = block.blockNumber();
    // A block without a recorded height, such as one added since the last layout, gets an empty
    // rectangle instead of a read past the end.
    if (number < 0 || number >= std::ssize(heights_)) return {};
    return {0, block.layout()->position().y(), size_.width(), heights_[number]};
}

int PageLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // The last block takes points below the text, and the last line of a block takes those
        // below its lines, so that a click in the empty part of the sheet still finds a position.
        if (point.y() >= blockBoundingRect(block).bottom() && block.next().isValid()) continue;
        const QTextLayout* layout = block.layout();
        const QPointF inside = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (inside.y() >= line.y() + line.height() && i + 1 < layout->lineCount()) continue;
            if (accuracy == Qt::ExactHit && !line.naturalTextRect().contains(inside)) return -1;
            return block.position() + line.xToCursor(inside.x());
        }
        return block.position();
    }
    return accuracy == Qt::ExactHit ? -1 : document()->characterCount() - 1;
}

void PageLayout::draw(QPainter* painter, const PaintContext& context) {
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (context.clip.isValid() && !blockBoundingRect(block).intersects(context.clip)) continue;
        const int begin = block.position(), length = block.length();
        QList<QTextLayout::FormatRange> selected;
        for (const Selection& selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart() - begin, 0);
            // A block's length counts its closing separator: five characters make a length of 6. A
            // selection that runs on into the next block therefore covers the separator here.
            const int to = std::min(selection.cursor.selectionEnd() - begin, length);
            if (from < to) selected.append({from, to - from, selection.format});
        }
        block.layout()->draw(painter, {}, selected, context.clip);
        const int caret = context.cursorPosition - begin;
        // In that block of length 6 a caret at 5 stands after the last character; at 6 it belongs
        // to the next block, so two blocks never both draw it.
        if (context.cursorPosition >= 0 && caret >= 0 && caret < length) block.layout()->drawCursor(painter, {}, caret);
    }
    painter->restore();
}

void PageLayout::resizeInlineObject(QTextInlineObject item, int, const QTextFormat& format) {
    const QImage image = imageOf(*document(), format);
    item.setWidth(image.width());
    // The whole height lies above the baseline, so a picture stands on the same line as the text
    // beside it.
    item.setAscent(image.height());
    item.setDescent(0);
}

void PageLayout::drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject, int,
                                  const QTextFormat& format) {
    painter->drawImage(rect, imageOf(*document(), format));
}

}  // namespace wordproc
