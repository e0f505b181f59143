/*
 * Edits a document as a sheet of fixed width, centred in the widget, with a PageLayout breaking
 * its lines. load sets the paper width before it fills the document, and keeps in untouched_ what
 * contents and section later need besides the Qt document. Editing commands go through text
 * cursors within edit blocks, and copying keeps a formatted fragment beside the plain text for
 * pasting back.
 */
#include "platform/wordproc/page_editor.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/draw/colours.h"
#include "platform/draw/qt_bridge.h"
#include "platform/wordproc/page_layout.h"

namespace wordproc {

PageEditor::PageEditor() {
    constexpr double kDefaultTab = 0.5 * writefile::kTwipsPerInch / kTwipsPerPixel;
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(FixedPixelWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt keeps this distance in the document's default text option, from which PageLayout starts
    // for each paragraph; it serves beyond the paragraph's own stops.
    setTabStopDistance(kDefaultTab);
    document()->setUseDesignMetrics(true);
    document()->setDocumentLayout(new PageLayout(document()));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, platform::toQColor(platform::GetSysColor(platform::COLOR_APPWORKSPACE)));
    setPalette(colours);
    setAutoFillBackground(true);
}

void PageEditor::load(const writefile::Document& source) {
    setLineWrapColumnOrWidth(qRound(source.section.pageWidth / kTwipsPerPixel));
    document()->setTextWidth(lineWrapColumnOrWidth());  // as Qt would set it only once the editor is shown
    untouched_ = loadInto(*document(), source);
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
    centrePaper();
}

void PageEditor::setTypeface(const writefile::CharFormat& format) {
    mergeCurrentCharFormat(toQt(format));
}

void PageEditor::changeParagraphs(const std::function<void(writefile::ParagraphFormat&)>& change) {
    QTextCursor selection = textCursor();
    selection.beginEditBlock();
    QTextBlock block = document()->findBlock(selection.selectionStart());
    // The paragraph holding the end of the selection counts too, even when the selection stops
    // right at its start. Without a selection both ends are the caret, so one paragraph changes.
    for (; block.isValid() && block.position() <= selection.selectionEnd(); block = block.next()) {
        writefile::ParagraphFormat format = fromQt(block.blockFormat());
        change(format);
        QTextCursor(block).setBlockFormat(toQt(format));
    }
    selection.endEditBlock();
}

void PageEditor::breakPage() {
    QTextCursor cursor = textCursor();
    // Taken before the cursor moves, so that typing after the break goes on in the format used
    // before it.
    const QTextCharFormat typing = toQt(characters());
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // The break gets a paragraph of its own; at the start of one there is nothing to split off
    // first.
    if (!cursor.atBlockStart()) cursor.insertBlock();
    insertPageBreak(cursor, section());
    cursor.insertBlock(cursor.blockFormat(), typing);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void PageEditor::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    centrePaper();
}

void PageEditor::centrePaper() {
    const int beside = std::max((width() - verticalScrollBar()->sizeHint().width() - lineWrapColumnOrWidth()) / 2, 0);
    // New margins resize the viewport, which brings another resizeEvent, so they are set only when
    // they differ. A widget 900 wide with a bar of 16 and a sheet of 794 leaves 45 on either side.
    if (viewportMargins().left() != beside) setViewportMargins(beside, 0, beside, 0);
}

QMimeData* PageEditor::createMimeDataFromSelection() const {
    copied_ = textCursor().selection();
    auto* data = new QMimeData;
    data->setText(copied_.toPlainText());
    return data;
}

void PageEditor::insertFromMimeData(const QMimeData* source) {
    // The match is by text, so the formats come back only while the clipboard still reads the same
    // as the fragment. The test for empty keeps an unused fragment from matching an empty
    // clipboard.
    if (!copied_.isEmpty() && source->text() == copied_.toPlainText())
        textCursor().insertFragment(copied_);
    else
        insertPlainText(source->text());
    ensureCursorVisible();
}

}  // namespace wordproc
