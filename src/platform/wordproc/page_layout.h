// Lays out the editor's paragraphs as a layout's page sets them: lines end only after a blank or a tab, or on either
// side of a field, which is never split; a word too wide for any line stands alone; tabs go to the paragraph's stops
// and then to every half inch. Qt's own layout would break after hyphens and marks too, and so show what never prints.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <string_view>
#include <vector>

namespace wordproc {

// Where a line may end in a paragraph's text: the positions after which the next line may begin.
std::vector<int> lineEnds(std::u16string_view text);

class PageLayout : public QAbstractTextDocumentLayout {
public:
    explicit PageLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return size_; }
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format) override;
    void positionInlineObject(QTextInlineObject, int, const QTextFormat&) override {}
    void drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int position,
                          const QTextFormat& format) override;

private:
    void layOut();
    qreal layOutBlock(const QTextBlock& block, qreal top, qreal width);
    std::vector<qreal> placesFrom(const QTextBlock& block, const QTextOption& option, int start) const;

    QSizeF size_;
    std::vector<qreal> heights_;  // of each block, in order
};

}  // namespace wordproc
