// How a layout's paragraphs are set and loaded: where a wrapped line starts, and a picture that cannot be read.
#include <gtest/gtest.h>

#include "layout/doc/typesetter.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "platform/draw/dc.h"
#include "platform/printer/printers.h"
#include "platform/writefile/codec.h"
#include "print/layout/print_layouts.h"
#include "support/layouts.h"
#include "support/operator/operator.h"
#include "support/temp_home.h"

using namespace platform;

namespace print {
namespace {

using writefile::ParagraphFormat;

// The indent is in twips, 1440 to the inch, and applies to the first line alone: `twipsAcross`
// gives where that line starts on this printer, and the last line must start at 0.
TEST(LayoutParagraphs, AWrappedLineStartsAtTheLeftEdgeWhateverTheIndent) {
    constexpr int kWidth = 900;
    support::Operator user;
    const Owned<HDC> printer{CreateDC(installedPrinters().back())};
    writefile::Document document;
    layout::Typefaces typefaces;
    const std::string words = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
    for (const int indent : {0, 720, 1440}) {
        // Starting from an empty document keeps `paragraphs[0]` the one just added, and the
        // typefaces are made after it, from the runs it brought.
        document = {};
        support::addParagraph(document, words + " " + words, ParagraphFormat{.leftIndent = indent});
        ASSERT_TRUE(typefaces.make(document, printer));
        const std::vector<layout::Field> fields;
        const layout::SpoolRecord values;
        const auto texts =
            layout::typeset({document, typefaces, fields, values, printer, kWidth}, document.paragraphs[0]).texts;
        // With a single piece of text, front and back would be the same one and the comparisons
        // below would say nothing about wrapping.
        ASSERT_GE(texts.size(), 2u) << indent;
        EXPECT_EQ(texts.front().at.x, layout::twipsAcross(printer, indent)) << indent;
        EXPECT_EQ(texts.back().at.x, 0) << indent;
        EXPECT_GT(texts.back().at.y, texts.front().at.y) << indent;
    }
}

// An unreadable picture fails the whole load, as memory that ran out would, and the preview is not shown.
TEST(LayoutParagraphs, APictureThatCannotBeReadFailsTheLoad) {
    support::TempHome home;
    support::Operator user;
    const std::string path = home.path("TEST.LYT");
    // The source answers every request with "x" and Ok, so a load that fails here does so because
    // of the picture.
    const auto data = [](const layout::Request&, std::string& value) {
        value = "x";
        return Result::Ok;
    };
    // `name` labels a failed check, `picture` is the stored picture, and `result` is what
    // PRINTLAYOUT must return for it.
    struct Case {
        const char* name;
        std::string picture;
        Result result;
    };
    const Case cases[] = {
        {"readable", support::redSquare(), Result::Ok},
        {"cut short", support::redSquare().substr(0, 60), Result::NotShown},
        {"no picture inside", support::embeddedPicture("METAFILEPICT", ""), Result::NotShown},
    };
    for (const Case& c : cases) {
        writefile::Document document = support::layoutOf({"{!N}"});
        support::addParagraph(document, c.picture, {.flags = ParagraphFormat::kPicture});
        const std::string words =
            "An indented paragraph long enough to be wrapped, whose later lines start at the edge.";
        support::addParagraph(document, words + " " + words + " " + words, ParagraphFormat{.leftIndent = 1440});
        // PRINTLAYOUT takes a path, so the document goes through its file form; each case replaces
        // the file of the one before.
        ASSERT_TRUE(replaceFile(path, *encode(document)));
        Result result = Result::NotShown;
        user.run([&] { result = PRINTLAYOUT({{}, data, path, 1, 0, OutputMode::Preview, "Test"}); });
        // A failed load shows a message box that has to be answered, so the wait also ends when a
        // box appears; waiting for the call alone could hang.
        user.waitUntil([&] { return !user.running() || !user.boxText().empty(); });
        if (c.result == Result::Ok) {
            EXPECT_TRUE(LASTPRINTWINDOW()) << c.name;
            ASSERT_TRUE(makeFolders(GALLERY_FOLDER));
            user.screenshot(std::string(GALLERY_FOLDER) + "/layout-picture-and-wrapped-indent.png", user.front());
            user.closeWindow();
        } else {
            // The picture that cannot be read is reported in the same words as memory that ran
            // out.
            user.answer("Out of memory");
        }
        // The running call writes to `result` by reference, so it must be over before the value is
        // read and the variable goes out of scope.
        user.waitUntil([&] { return !user.running(); });
        EXPECT_EQ(result, c.result) << c.name;
    }
}

}  // namespace
}  // namespace print
