/*
 * Drives the views that merge records into a layout, as pages, labels or forms, the way an
 * operator would: by menus, dialogs and message boxes. The fixture writes a layout to a temporary
 * folder and answers the desktop's print and file dialogs through a shared seam. A test starts a
 * view with a number of records, and mostly judges it by the words on each page of the PDF it
 * prints.
 */
#include <gtest/gtest.h>

#include "layout/format/layout_files.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "platform/writefile/codec.h"
#include "print/layout/print_layouts.h"
#include "support/layouts.h"
#include "support/operator/operator.h"
#include "support/pdf.h"
#include "support/temp_home.h"

using namespace platform;

namespace print {
namespace {

using Pages = std::vector<std::string>;

// Every variable is its name and the number of the record.
Result numbered(const layout::Request& request, std::string& value) {
    value = format("%s%-3d", std::string(request.name).c_str(), request.record + 1);
    return Result::Ok;
}

class LayoutViews : public testing::Test {
protected:
    LayoutViews() {
        use(support::layoutOf({"{!N}"}));
        // The printer picked has to be one that writes a PDF, since printed() reads its pages from
        // out.pdf.
        desktopSeam().print = [](PRINTDLG& request) {
            request.printer = installedPrinters().back();
            return true;
        };
        answerWith("out.pdf");
    }
    // The seam outlives the fixture, so the answers set here are taken out again before the next
    // test.
    ~LayoutViews() override { desktopSeam() = {}; }

    // ASSERT_TRUE cannot stand in a constructor, which is one reason for a function that returns
    // nothing.
    void use(const writefile::Document& document) { ASSERT_TRUE(replaceFile(path, *encode(document))); }

    void answerWith(std::string_view name, int filter = 1) {
        desktopSeam().file = [file = home.path(name), filter](OPENFILENAME& request) {
            request.file = file;
            request.filterIndex = filter;
            return true;
        };
    }

    void start(int records, std::function<Result(const LayoutRequest&)> print = PRINTLAYOUT) {
        // The arguments are captured by copy because start() returns as soon as a message box
        // appears, while the print call is still waiting behind it.
        user.run([=, this] { result = print({{}, numbered, path, records, 0, OutputMode::Preview, "Test"}); });
        user.waitUntil([&] { return !user.running() || !user.boxText().empty(); });
    }
    void startLabels(int records) {
        start(records, [](const LayoutRequest& request) { return PRINTLABEL(request, "Labels"); });
    }

    Pages printed() {
        // The box that names the saved PDF is answered first, so the file is read only after the
        // job has reported it.
        user.menu("File", "Print").answer(support::pdfSavedAs(home.path("out.pdf")));
        return support::wordsOfPdfPages(home.path("out.pdf"));
    }

    support::TempHome home;
    const std::string path = home.path("TEST.LYT");
    Result result = Result::NotShown;
    // Declared last and so destroyed first, while the path and result that its running call uses
    // still exist.
    support::Operator user;
};

TEST_F(LayoutViews, EveryPageOfEveryRecordIsShownPrintedAndSaved) {
    ASSERT_TRUE(makeFolders(home.path("tmp")));
    // A temporary folder of the test's own makes it possible to check at the end that the closed
    // view left nothing behind.
    setenv("TMPDIR", home.path("tmp").c_str(), 1);
    writefile::Document twoPages = support::layoutOf({"{!A...}"});
    twoPages.startPage();
    support::addParagraph(twoPages, "{!B...}");
    use(twoPages);
    start(2);
    EXPECT_TRUE(user.menu("Page", "Last Page").shows("Page: 4"));
    EXPECT_FALSE(user.menuEnabled("Page", "Next Page"));
    EXPECT_EQ(printed(), (Pages{"A1", "B1", "A2", "B2"}));

    answerWith("out.wri", 2);
    user.menu("File", "Save As");
    writefile::Document saved;
    ASSERT_TRUE(layout::readLayout(home.path("out.wri"), saved));
    // A field keeps the seven characters of its placeholder, so A1 is followed by five spaces. The
    // form feed comes after each record, not between its two paragraphs.
    EXPECT_EQ(saved.text, "A1     \r\nB1     \r\n\fA2     \r\nB2     \r\n\f");

    answerWith("TEST.LYT", 2);
    user.menu("File", "Save As").answer("same report name").closeWindow();
    EXPECT_EQ(listFolder(temporaryFolder()).value().size(), 0u);
    unsetenv("TMPDIR");
}

TEST_F(LayoutViews, ASavedSpoolFileOpensOnlyInItsOwnKindOfViewAndIsNeverDeleted) {
    start(3);
    user.menu("File", "Save").closeWindow();
    answerWith("TEST.RPT");
    startLabels(1);
    user.menu("File", "Open").answer("is not a valid label file").closeWindow();
    start(1);
    // This view was started with one record, so a third page can only come from the opened file.
    EXPECT_TRUE(user.menu("File", "Open").menu("Page", "Last Page").shows("Page: 3"));
    user.closeWindow();
    EXPECT_TRUE(fileExists(home.path("TEST.RPT")));
}

TEST_F(LayoutViews, FailuresAreShownAndOpenNoView) {
    use(support::layoutOf({"{A{B}"}));
    start(1);
    user.answer("Invalid variable found.\nCannot locate ending bracket.\n{A");
    EXPECT_EQ(result, Result::Invalid);

    // The layout is still the broken one, so the library must be looked for before the layout is
    // read for this box to come first.
    WritePrivateProfileString("Test", "Convert", "NRV9PR01.DLL");
    start(1);
    user.answer("Invalid library");
    EXPECT_EQ(result, Result::LibraryInvalid);
    EXPECT_FALSE(LASTPRINTWINDOW());
}

TEST_F(LayoutViews, AFullSheetOfLabelsIsTheLastAndOneMoreStartsAnother) {
    // A sheet of A4 holds two labels across and seven down.
    startLabels(14);
    EXPECT_FALSE(user.menuEnabled("Page", "Next Page") || user.menuEnabled("Page", "Last Page"));
    const Pages full = printed();
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(full[0].starts_with("N1 N2 N3 N4") && full[0].ends_with("N14"));
    user.closeWindow();

    startLabels(15);
    EXPECT_EQ(printed(), (Pages{full[0], "N15"}));
}

TEST_F(LayoutViews, TheSheetOfLabelsIsMeasuredOnceAndRemembered) {
    startLabels(3);
    user.menu("Page", "Page Layout");
    Pages shown;
    for (const char* label : {"Width", "Height", "Full Width", "Full Height", "Across", "Down"})
        shown.push_back(user.text(label));
    EXPECT_EQ(shown, (Pages{"2.56", "1.44", "2.69", "1.50", "2", "7"}));
    // With 0 across and 2 down a sheet still takes two labels, so 0 across counts as 1.
    user.fill("Across", "0").fill("Down", "2").press("OK").closeWindow();

    startLabels(3);
    EXPECT_EQ(printed(), (Pages{"N1 N2", "N3"}));
}

TEST_F(LayoutViews, FormsKeepTheirCountOnlyForTheSameType) {
    const auto startForms = [&](int type) {
        start(5, [=](const LayoutRequest& request) { return PRINTFORM(request, 2, type); });
    };
    startForms(1);
    user.menu("Page", "Page Layout");
    EXPECT_EQ(user.text("Left Margin") + user.text("Bottom Margin"), "0.000.00");
    user.fill("Number of Forms", "4").press("OK").closeWindow();
    startForms(1);
    EXPECT_EQ(printed(), (Pages{"N1 N2 N3 N4", "N5"}));
    user.closeWindow();
    // The 4 entered for type 1 does not carry over to type 2, which falls back to the 2 that the
    // call passes.
    startForms(2);
    EXPECT_EQ(printed(), (Pages{"N1 N2", "N3 N4", "N5"}));
}

}  // namespace
}  // namespace print
