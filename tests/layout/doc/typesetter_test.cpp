/*
 * Checks where the typesetter puts each piece of a paragraph, and what is then drawn. The fixture
 * builds up one document; `set` adds a paragraph and typesets it for a printer, while the picture
 * test draws the whole document into a bitmap. Expected positions come from text widths measured
 * in the document's own font or from twips turned into printer dots.
 */
#include "layout/doc/typesetter.h"

#include <gtest/gtest.h>

#include "layout/doc/rendering.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "platform/printer/printers.h"
#include "support/layouts.h"
#include "support/operator/operator.h"

using namespace platform;

namespace layout {
namespace {

using writefile::Alignment;
using writefile::ParagraphFormat;

class Typesetting : public testing::Test {
protected:
    static constexpr int kWidth = 900;

    // Typefaces are made for the given device and the fields are found again on each call, so the
    // document may have grown since the last one.
    Copy copyFor(HDC dc) {
        EXPECT_TRUE(typefaces.make(document, dc));
        fields = findFields(document).all;
        return {document, typefaces, fields, values, dc, kWidth};
    }
    std::vector<PlacedText> set(std::string_view text, const ParagraphFormat& format = {}) {
        support::addParagraph(document, text, format);
        return typeset(copyFor(printer), document.paragraphs.back()).texts;
    }
    // Measures in the font of the first run, so a paragraph must have been added and the typefaces
    // made before this is called.
    int widthOf(std::string_view text) {
        const Selected font(printer, typefaces.of(document.runs[0].format).font);
        return GetTextExtent(printer, text).cx;
    }

    support::Operator user;
    const Owned<HDC> printer{CreateDC(installedPrinters().back())};
    writefile::Document document;
    Typefaces typefaces;
    std::vector<Field> fields;
    SpoolRecord values;
};

TEST_F(Typesetting, ValuesTakeTheirPlaceInABoxOfDigits) {
    values = {{0, Justification::Right, "AB  "}, {0, Justification::Left, "CD  "}};
    const std::vector<PlacedText> texts = set("{N..!}x{*N.......}y");
    ASSERT_EQ(texts.size(), 4u);
    // Four characters of value make a box four digits wide. The trailing blanks are dropped and
    // "AB" ends at the right edge of the box.
    EXPECT_EQ(texts[0].at.x + widthOf("AB"), 4 * widthOf("0"));
    // What follows an ordinary field stands after the room of the field's own text; after a `*`
    // field it follows the value directly.
    EXPECT_EQ(texts[1].at.x, widthOf("{N..!}"));
    EXPECT_EQ(texts[3].at.x, texts[2].at.x + widthOf("CD"));
}

TEST_F(Typesetting, ARunningHeadKeepsItsOwnValues) {
    values = {{0, Justification::Left, "head"}, {0, Justification::Left, "body"}};
    // Values go to fields in document order, so the head takes the first one even though only the
    // body is typeset below.
    support::addParagraph(document, "{!A}", {.flags = 0x02});
    EXPECT_EQ(set("{!B}").at(0).text, "body");
}

TEST_F(Typesetting, TabsAlignmentAndWrapping) {
    const std::vector<PlacedText> right = set("a\tb\tc\td", {.alignment = Alignment::Right, .tabs = {{480}}});
    // The printer has 300 dots to the inch: 480 twips are a third of an inch, or 100 dots, and
    // half an inch is 150.
    EXPECT_EQ(right.at(1).at.x, 100);
    EXPECT_EQ(right.at(2).at.x, 150);  // beyond the stops, every half inch
    // Right alignment moves what follows the last tab and leaves "b" and "c" at their stops.
    EXPECT_EQ(right.at(3).at.x + widthOf("d"), kWidth);
    EXPECT_EQ(set("a", {.alignment = Alignment::Centre}).at(0).at.x, 0);

    const std::string word(40, 'W');
    const std::vector<PlacedText> wrapped = set("one two " + word + " three", {.lineSpacing = 480});
    ASSERT_EQ(wrapped.size(), 3u);
    EXPECT_EQ(wrapped[1].text, word + " ");
    EXPECT_EQ(wrapped[2].at, (POINT{0, 200}));
}

TEST_F(Typesetting, DrawsStoredPicturesAndLeavesAnUnreadableOneBlank) {
    const ParagraphFormat centred{.alignment = Alignment::Centre, .flags = ParagraphFormat::kPicture};
    support::addParagraph(document, support::redSquare().substr(0, 60), centred);
    support::addParagraph(document, support::redSquare(), centred);
    // One pixel wide, two rows of two bytes, one plane of one bit: black above white.
    std::string bitmap;
    // A pixel is the top bit of its row's first byte, and 0xFF is written low byte first, so the
    // second row is white.
    ByteWriter(bitmap).u16(0).u16(1).u16(2).u16(2).u8(1).u8(1).u16(0).u16(0xFF);
    support::addParagraph(document, support::embeddedPicture("BITMAP", bitmap), centred);
    const Owned screen(CreateCompatibleDC({}));
    const Owned page(CreateCompatibleBitmap(screen, kWidth, 300));
    const Selected selected(screen, page);
    // On a page whitened first, a place where nothing was drawn reads as white.
    PatBlt(screen, {0, 0, kWidth, 300}, WHITENESS);
    drawCopy(screen, copyFor(screen), 0);
    // The unreadable picture still takes up its room: the red square is found at 144, below the
    // blank, and not at 48.
    EXPECT_EQ(GetPixel(screen, kWidth / 2, 48), kWhite);
    EXPECT_EQ(GetPixel(screen, kWidth / 2, 144), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(screen, 48, 144), kWhite);
    EXPECT_EQ(GetPixel(screen, kWidth / 2, 195), kBlack);
    EXPECT_EQ(GetPixel(screen, kWidth / 2, 285), kWhite);
}

}  // namespace
}  // namespace layout
