// The widget in which a document is edited: a sheet of its paper, in the middle of the window.
#pragma once

#include <QTextDocumentFragment>
#include <QTextEdit>
#include <functional>

#include "platform/wordproc/conversion.h"

namespace wordproc {

class PageEditor : public QTextEdit {
public:
    PageEditor();

    void load(const writefile::Document& source);
    writefile::Document contents() const { return documentOf(*document(), untouched_); }
    writefile::Section section() const { return sectionOf(*document(), untouched_.paper); }

    // At the caret.
    writefile::CharFormat characters() const { return fromQt(currentCharFormat()); }
    writefile::ParagraphFormat paragraph() const { return fromQt(textCursor().blockFormat()); }

    // Each changes what is selected, or without a selection the place of the caret, as one step to undo.
    void setTypeface(const writefile::CharFormat& format);
    void changeParagraphs(const std::function<void(writefile::ParagraphFormat&)>& change);
    void breakPage();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void centrePaper();

    Untouched untouched_;

    // The clipboard carries only plain text. While it is still what was copied here, pasting brings the formats too.
    mutable QTextDocumentFragment copied_;
};

}  // namespace wordproc
