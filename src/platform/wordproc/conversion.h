// Between a Write document and the text that Qt edits.
#pragma once

#include <QTextCursor>
#include <QTextDocument>

#include "platform/writefile/document.h"

namespace wordproc {

constexpr double kTwipsPerPixel = 15;

// What is kept beside the text, out of the user's reach.
struct Untouched {
    writefile::Document runningHeads;
    writefile::Section paper;  // its margins are those of the text's root frame
    bool holdsObjects = false;
};

Untouched loadInto(QTextDocument& text, const writefile::Document& document);

// Each field is kept in one run, and a page starts after each page break and wherever the one before is full.
writefile::Document documentOf(const QTextDocument& text, const Untouched& untouched);

QTextCharFormat toQt(const writefile::CharFormat& format);
QTextBlockFormat toQt(const writefile::ParagraphFormat& format);
writefile::CharFormat fromQt(const QTextCharFormat& format);
writefile::ParagraphFormat fromQt(const QTextBlockFormat& format);

writefile::Section sectionOf(const QTextDocument& text, writefile::Section paper);
void setMargins(QTextDocument& text, const writefile::Section& section);

// A page break is one character, shown as a dashed line.
void insertPageBreak(QTextCursor& cursor, const writefile::Section& section);

}  // namespace wordproc
