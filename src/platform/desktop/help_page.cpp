/*
 * Shows one topic at a time: Qt turns the Markdown into a document, and the code then goes over
 * its blocks and tables to set sizes, spacing and colours. The search marks are laid over the
 * document and leave it unchanged. Typesetting clears them, so marking has to come after it.
 */
#include "platform/desktop/help_page.h"

#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

#include "platform/draw/colours.h"
#include "platform/draw/qt_bridge.h"

namespace platform {
namespace {

// In pixels.
constexpr int kTextSize = 14;
constexpr int kPageMargin = 28;
constexpr int kWidestPage = 780;  // longer lines are hard to follow
constexpr int kListIndent = 24;
constexpr int kCellPadding = 5;
constexpr int kLineSpacingPercent = 120;

// The text's size and the margins above and below its block, in pixels.
struct BlockLook {
    int size, above, below;
};
constexpr BlockLook kTitle{24, 0, 10};
constexpr BlockLook kHeading{17, 18, 6};
constexpr BlockLook kParagraph{kTextSize, 8, 8};
constexpr BlockLook kListItem{kTextSize, 3, 3};
constexpr BlockLook kTableText{kTextSize - 1, 0, 0};

constexpr char kFixedFont[] = "Liberation Mono";
constexpr QRgb kMarkerColour = qRgb(255, 238, 160);

QColor systemColour(SystemColour which) {
    return toQColor(GetSysColor(which));
}

BlockLook lookOf(const QTextBlock& block) {
    // The heading level is asked first, so a heading keeps its look wherever it stands. Level 1 is
    // the title, and deeper levels share one look.
    if (const int level = block.blockFormat().headingLevel()) return level == 1 ? kTitle : kHeading;
    if (QTextCursor(block).currentTable()) return kTableText;
    return block.textList() ? kListItem : kParagraph;
}

void styleBlock(const QTextBlock& block) {
    const BlockLook look = lookOf(block);
    QTextCursor cursor(block);
    QTextBlockFormat spacing;
    spacing.setTopMargin(look.above);
    spacing.setBottomMargin(look.below);
    spacing.setLineHeight(kLineSpacingPercent, QTextBlockFormat::ProportionalHeight);
    // Merged, not set: the heading level that Markdown gave the block must survive, as it is read
    // again below.
    cursor.mergeBlockFormat(spacing);

    // A list's bullet stands one blank away from its text, and this font's blanks are wide.
    QTextCharFormat bullet;
    bullet.setFontFamilies({kFixedFont});
    if (block.textList() && block.textList()->format().style() == QTextListFormat::ListDisc)
        cursor.setBlockCharFormat(bullet);

    // The runs are a copy made before the loop, and a change of format moves no text, so their
    // starts and lengths stay right.
    for (QTextLayout::FormatRange run : block.textFormats()) {
        // The Markdown reader sizes headings by an adjustment. Both other ways of giving a size
        // are cleared so that the one in pixels alone decides.
        run.format.clearProperty(QTextFormat::FontSizeAdjustment);
        run.format.clearProperty(QTextFormat::FontPointSize);
        run.format.setProperty(QTextFormat::FontPixelSize, look.size);
        if (run.format.fontFixedPitch()) run.format.setFontFamilies({kFixedFont});
        if (run.format.isAnchor() || block.blockFormat().headingLevel()) {
            run.format.setForeground(systemColour(COLOR_HIGHLIGHT));
        }
        if (run.format.isAnchor()) run.format.setFontUnderline(true);
        // A run's start counts from its block: start 5 and length 3 in a block at 40 select from
        // 45 to 48.
        cursor.setPosition(block.position() + run.start);
        cursor.setPosition(block.position() + run.start + run.length, QTextCursor::KeepAnchor);
        // Set, not merged, since a merge would leave the cleared properties in place.
        cursor.setCharFormat(run.format);
    }
}

// Ruled between the rows only, under a shaded heading.
void styleTable(QTextTable& table) {
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(kCellPadding);
    format.setTopMargin(kParagraph.above);
    format.setBottomMargin(kParagraph.below);
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        QTextTableCellFormat rule;
        // With no rules between the columns, this wider blank of 15 pixels keeps them apart.
        rule.setRightPadding(3 * kCellPadding);
        rule.setBottomBorder(1);
        rule.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        rule.setBottomBorderBrush(systemColour(COLOR_INACTIVECAPTION));
        if (row == 0) rule.setBackground(systemColour(COLOR_BTNFACE));
        for (int column = 0; column < table.columns(); ++column) table.cellAt(row, column).setFormat(rule);
    }
}

}  // namespace

HelpPage::HelpPage() {
    setFrameShape(NoFrame);
    // A click then only raises anchorClicked, and the window looks the topic up in its book.
    // Otherwise the browser would try to load the link itself.
    setOpenLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HelpPage::typeset(const QString& markdown) {
    setExtraSelections({});
    setMarkdown(markdown);
    QTextDocument& page = *document();
    page.setDocumentMargin(kPageMargin);
    page.setIndentWidth(kListIndent);
    // This walk passes through the cells of tables too, which leaves styleTable() the frame and
    // the cell formats.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) styleBlock(block);
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) styleTable(*table);
    }
    moveCursor(QTextCursor::Start);
}

void HelpPage::mark(const QString& words) {
    QTextCharFormat marker;
    marker.setBackground(QColor(kMarkerColour));
    QList<ExtraSelection> marks;
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
        // The search ignores case and finds parts of words, so "tax" is marked in "Taxes" as well.
        // Each find starts behind the last match. With no words the list stays empty, which
        // removes the earlier marks.
        for (QTextCursor at = document()->find(word); !at.isNull(); at = document()->find(word, at)) {
            marks.append({at, marker});
        }
    }
    setExtraSelections(marks);
}

void HelpPage::resizeEvent(QResizeEvent* event) {
    // In a viewport 1000 pixels wide the page wraps at 780, and the rest stays blank at the right.
    // The page margins come out of that, leaving 780 - 2 * 28 = 724 for text. A narrower viewport
    // sets the width itself.
    const bool roomy = viewport()->width() > kWidestPage;
    if (roomy) setLineWrapColumnOrWidth(kWidestPage);
    setLineWrapMode(roomy ? FixedPixelWidth : WidgetWidth);
    QTextBrowser::resizeEvent(event);
}

}  // namespace platform
