// The layout editor shows a paragraph's lines as the page prints them.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include "layout/doc/typesetter.h"
#include "layout/format/fields.h"
#include "platform/base/text.h"
#include "platform/draw/dc.h"
#include "platform/printer/printers.h"
#include "platform/wordproc/page_editor.h"
#include "support/layouts.h"
#include "support/operator/operator.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

constexpr int kTwipsPerMillimetre = 1440 * 10 / 254;
constexpr int kSpacing = 480;  // twips

// What each line holds, its tabs left out.
std::string shownLine(std::string text) {
    std::erase(text, '\t');
    return std::string(trimmed(text));
}

// A value as wide as its field, so that the page takes the room that the editor shows.
Lines onThePage(const writefile::Document& document) {
    const Owned<HDC> printer{CreateDC(installedPrinters().back())};
    layout::Typefaces faces;
    EXPECT_TRUE(faces.make(document, printer));
    const std::vector<layout::Field> fields = layout::findFields(document).all;
    layout::SpoolRecord values;
    for (const layout::Field& field : fields)
        values.push_back({0, layout::Justification::Left, document.text.substr(field.begin, field.end - field.begin)});
    const layout::Copy copy{document, faces,   fields,
                            values,   printer, layout::twipsAcross(printer, document.section.textWidth)};
    // Every line is as high as the spacing, which is more than any text in it needs.
    const int line = layout::twipsDown(printer, kSpacing);
    const layout::SetParagraph set = layout::typeset(copy, document.paragraphs.at(0));
    Lines lines(set.height / line);
    for (const layout::PlacedText& text : set.texts) lines.at(text.at.y / line) += text.text;
    for (std::string& text : lines) text = shownLine(text);
    return lines;
}

Lines inTheEditor(const writefile::Document& document) {
    wordproc::PageEditor editor;
    editor.load(document);
    const QTextBlock block = editor.document()->begin();
    Lines lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        lines.push_back(shownLine(block.text().mid(line.textStart(), line.textLength()).toStdString()));
    }
    return lines;
}

// A field split at its "!" on screen printed whole, and the label after it dropped to the margin on paper; a hyphen
// ended a line on screen, never on paper.
TEST(OneRuleForLines, TheEditorBreaksAParagraphWhereThePageDoes) {
    support::Operator user;
    std::string words;
    for (int i = 0; i < 12; ++i) words += "quarter-day part-payment thirty-day sixty-day ";
    const struct {
        std::string text;
        std::vector<int> tabsInMillimetres;
        Lines lines;
    } cases[] = {
        {"\t\t{!ADDRESS1.....................}\tFrom\t{!FROM-DATE}",
         {120, 140},
         {"", "{!ADDRESS1.....................}From{!FROM-DATE}"}},
        {"{!ADDRESS1.....................}\tFrom\t{!FROM-DATE}",
         {120, 140},
         {"{!ADDRESS1.....................}From{!FROM-DATE}"}},
        {words, {}, {}},
        {"Total now due from you:" + std::string(40, 'x') + "{!AMOUNT.........................}", {}, {}},
    };
    for (const auto& [text, tabs, expected] : cases) {
        SCOPED_TRACE(text);
        writefile::ParagraphFormat format{.lineSpacing = kSpacing};
        for (const int at : tabs) format.tabs.push_back({at * kTwipsPerMillimetre});
        writefile::Document document{.section = writefile::kA4};
        support::addParagraph(document, text, format);
        const Lines page = onThePage(document), shown = inTheEditor(document);
        EXPECT_EQ(shown, page);
        for (const std::string& line : shown) EXPECT_FALSE(line.ends_with('-')) << line;
        if (!expected.empty()) {
            EXPECT_EQ(page, expected);
        }
        EXPECT_GT(page.size(), text.size() > 150 ? 2u : 0u);
    }
}

}  // namespace
