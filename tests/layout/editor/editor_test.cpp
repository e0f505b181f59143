/*
 * Drives the layout editor as an operator would, with keys, menus and dialogs, and then judges it
 * by the file it saves. `edit` starts the editor on a path or on a document written to `path`, and
 * `saved` presses Ctrl+S and reads that file back. The editor keeps running between these calls,
 * so a test that opens a second document closes the first window before it.
 */
#include "layout/editor/editor.h"

#include <gtest/gtest.h>

#include "layout/format/layout_files.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "platform/writefile/codec.h"
#include "support/layouts.h"
#include "support/operator/operator.h"
#include "support/temp_home.h"

namespace {

using namespace platform;
using support::kControl;
using support::kShift;
using writefile::Document;
using writefile::ParagraphFormat;

class LayoutEditor : public testing::Test {
protected:
    // A test may install a hook that refers to its own fixture, so the seam is cleared before the
    // members go.
    ~LayoutEditor() override { desktopSeam() = {}; }

    void edit(const std::string& what) {
        // `what` is captured by copy because the editor runs on after `edit` has returned;
        // `finished` turns true when LOADWRITEFILE returns.
        user.run([=, this] { finished = editor::LOADWRITEFILE(what, SW_SHOWNORMAL); });
    }
    void edit(const Document& document) {
        ASSERT_TRUE(replaceFile(path, *encode(document)));
        edit(path);
    }
    Document stored(const std::string& file) const {
        Document document;
        EXPECT_TRUE(layout::readLayout(file, document));
        return document;
    }
    Document saved() {
        user.key('S', kControl);
        return stored(path);
    }

    // `path` is built from `home` and so must follow it. `user` comes last and is destroyed first,
    // while `finished`, which the running editor sets, still exists.
    support::TempHome home;
    const std::string path = home.path("LETTER.SAL");
    bool finished = false;
    support::Operator user;
};

TEST_F(LayoutEditor, InsertsVariablesFromTheListByMouseAndByKey) {
    edit(support::layoutOf({"Dear "}));
    user.key(VK_END).menu("Edit", "Variables");
    // The first Insert takes the list as it opens. Two steps down from Sales then reach Statement,
    // and two more in the next group reach Right.
    user.press("Insert").click(user.control("Sales")).key(VK_DOWN).key(VK_DOWN).tab().key(VK_DOWN).key(VK_DOWN);
    EXPECT_TRUE(user.ticked("Statement") && user.ticked("Right"));
    user.choose("Variables", "REF").enter().escape();
    EXPECT_FALSE(user.window("Variable List"));
    EXPECT_EQ(saved().text, "Dear {!NAME" + std::string(25, '.') + "}{REF..!}\r\n");

    // Closing the editor while the list is open must close the list as well and let LOADWRITEFILE
    // return.
    user.menu("Edit", "Variables").activate("Layout Editor - LETTER.SAL").closeWindow();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(user.window("Variable List"));
}

TEST_F(LayoutEditor, SavesUnchangedWhatWasNotEdited) {
    Document document{.section = writefile::kA4};
    support::addParagraph(document, "A running head", {.flags = 0x02});
    support::addParagraph(document, support::redSquare(),
                          {.alignment = writefile::Alignment::Centre, .flags = ParagraphFormat::kPicture});
    // At 96 pixels to the inch a pixel is 15 twips, so neither 301 nor 1000 is a whole number of
    // them; an editor that kept pixels would not give them back.
    support::addParagraph(document, "\xA3 and\ta tab", {.leftIndent = 301, .lineSpacing = 480, .tabs = {{1000, 3}}});
    support::addParagraph(document, "");
    for (const Document& original : {document, stored(shippedFolder() + "/layouts/STATMENT.LYT")}) {
        edit(original);
        EXPECT_TRUE(saved() == original);
        user.closeWindow();
    }
}

TEST_F(LayoutEditor, FormatsTextButKeepsAFieldInOneRun) {
    edit(support::layoutOf({"{NAME} end"}));
    // Two steps right put the caret inside {NAME}, so the selection made bold begins in the middle
    // of the field.
    user.key(VK_RIGHT).key(VK_RIGHT).key(VK_END, kShift).key('B', kControl).menu("Paragraph", "Right");
    // Dialogs take centimetres: 5.08 is 2880 twips and 2.54 is 1440. The stops are entered in the
    // wrong order and must be saved in ascending order.
    user.menu("Paragraph", "Tab Stops").fill("Stop 1", "5.08").fill("Stop 2", "2.54");
    user.press("OK");
    user.menu("Paragraph", "Indent").fill("Left", "1.27").press("OK");
    // A margin of 30 is refused with a message and the dialog stays open for another value.
    user.menu("Document", "Margins").fill("Left", "30").press("OK").answer("no room").fill("Left", "2.54").press("OK");
    // The typed character is undone, so the saved text must not have it.
    user.key(VK_END).type("!").key('Z', kControl);

    const Document document = saved();
    ASSERT_EQ(document.text, "{NAME} end\r\n");
    ASSERT_EQ(document.runs.size(), 2u);
    // The field's 6 characters stay together in the run that is not bold.
    EXPECT_EQ(document.runs[0].end, 6u);
    EXPECT_TRUE(document.runs[1].format.bold);
    const ParagraphFormat wanted{.alignment = writefile::Alignment::Right, .leftIndent = 720, .tabs = {{1440}, {2880}}};
    EXPECT_TRUE(document.paragraphs[0].format == wanted);
    EXPECT_EQ(document.section.leftMargin, 1440);
}

TEST_F(LayoutEditor, CopiesFormatsWithTheText) {
    edit(support::layoutOf({"ab"}));
    user.key(VK_RIGHT, kShift).key('I', kControl).key('X', kControl).key(VK_END).key('V', kControl);
    const Document document = saved();
    EXPECT_EQ(document.text, "ba\r\n");
    EXPECT_TRUE(document.runs.back().format.italic);
}

TEST_F(LayoutEditor, StartsAPageAtEachBreakAndWhereOneIsFull) {
    // The hook stands in for the file dialog: it supplies `path` and reports that a file was
    // chosen.
    desktopSeam().file = [&](OPENFILENAME& request) { return !(request.file = path).empty(); };
    edit(home.folder());
    user.type("One").key(VK_RETURN, kControl).type("Two" + std::string(70, '\n'));
    // Cancel must leave the editor open with its text; the second close saves and ends it.
    user.closeWindow().answer("Save your changes", "Cancel").closeWindow().answer("Save your changes", "Yes");
    ASSERT_TRUE(finished);

    const Document document = stored(path);
    // One page ends at the typed break, and the 70 line ends overflow the next into a third.
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(document.text.substr(0, document.pageStarts[1]), "One\r\n\f");
    edit(path);
    // Opening and saving again must not add further page breaks.
    EXPECT_TRUE(saved() == document);
}

TEST_F(LayoutEditor, NeverOverwritesAFileThatItCouldNotRead) {
    ASSERT_TRUE(replaceFile(path, "plain text"));
    edit(path);
    user.answer("Invalid Write file");
    // Without a name, a later save cannot go straight to the file that was refused.
    EXPECT_EQ(user.title(), "Layout Editor - (Untitled)");
}

}  // namespace
