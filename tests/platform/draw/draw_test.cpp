/*
 * Checks drawing, fonts, printing and the desktop's dialogs by their visible results. Drawing goes
 * through a device context onto an image in memory, and the tests then look at which units changed
 * colour. Dialogs are either replaced through the desktop seam, which answers at once, or really
 * opened offscreen and worked by a timer set beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include "platform/base/files.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/seam.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/qt_bridge.h"
#include "platform/draw/shapes.h"
#include "platform/draw/text_out.h"
#include "support/file_faults.h"
#include "support/temp_home.h"

namespace platform {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// A white surface of 100 by 100 units, at two pixels to the unit.
class Drawing : public testing::Test {
protected:
    Drawing() {
        static int count = 3;
        static const char* arguments[] = {"test", "-platform", "offscreen"};
        // Made once, by the first test, and never deleted. Qt keeps references to the count and
        // the arguments, so these are static as well.
        static QApplication& application = *new QApplication(count, const_cast<char**>(arguments));
        std::ignore = application;
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
    }
    ~Drawing() override { desktopSeam() = {}; }

    // The units that are no longer white.
    RECT inked() const {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Two pixels make a unit, so pixels 38 and 39 both count as unit 19. The right and
                // bottom edges of the result lie just past the last inked unit.
                if (image.pixelColor(x, y) != Qt::white) box |= QRect(x / 2, y / 2, 1, 1);
            }
        }
        return fromQRect(box);
    }

    support::TempHome home;
    QImage image{200, 200, QImage::Format_RGB32};
    // Declared after the image that it draws on, and so destroyed before it.
    Owned<HDC> dc{createImageDC({[this] { return &image; }})};
};

TEST_F(Drawing, LinesAndBoxesStopShortOfTheirFarEdges) {
    drawLine(dc, {10, 5}, {20, 5});
    // From 10 to 20 the line inks units 10 to 19 and is one unit thick.
    EXPECT_EQ(inked(), (RECT{10, 5, 20, 6}));

    SelectObject(dc, Owned(CreateSolidBrush(kRed)));
    // The corners are given the wrong way round, yet units 20 to 29 across and 30 to 39 down are
    // filled. The outermost unit is the pen's black border.
    Rectangle(dc, {30, 40, 20, 30});
    EXPECT_EQ(inked(), (RECT{10, 5, 30, 40}));
    EXPECT_EQ(GetPixel(dc, 29, 39), kBlack);
    EXPECT_EQ(GetPixel(dc, 28, 38), kRed) << "a deleted brush stays selected";
}

TEST_F(Drawing, MappingAndClipLastUntilRestored) {
    {
        const SavedDC saved(dc);
        SetMapMode(dc, MM_ANISOTROPIC);
        // Ten logical units now make one unit of the surface, with y pointing up from (50, 50).
        // The clip of 200 by 300 thus covers 50 to 70 across and 20 to 50 down.
        SetWindowExt(dc, 10, 10);
        SetViewportExt(dc, 1, -1);
        SetViewportOrg(dc, 50, 50);
        IntersectClipRect(dc, {0, 0, 200, 300});
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        // A quarter circle with a radius of 40 units, larger than the clip, so that the clip alone
        // decides what is inked.
        Pie(dc, {-400, -400, 400, 400}, {1000, 0}, {0, 1000});
        EXPECT_EQ(GetPixel(dc, 100, 100), kBlack);
    }
    EXPECT_EQ(inked(), (RECT{50, 20, 70, 50}));
    EXPECT_EQ(GetClipBox(dc), (RECT{0, 0, 100, 100}));
}

TEST_F(Drawing, ArtworkIsSharpAndTransparentAtAnySize) {
    const Owned picture(
        createBitmapFromBytes("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                              "<rect x='1' y='1' width='2' height='2' fill='red'/></svg>"));
    // The picture is 4 wide and drawn at 80, a scale of 20, so its square from 1 to 3 lands on 20
    // to 60. The margin stays white because it is transparent.
    drawBitmap(dc, {0, 0, 80, 80}, picture);
    EXPECT_EQ(inked(), (RECT{20, 20, 60, 60}));
    EXPECT_EQ(GetPixel(dc, 20, 20), kRed);
    EXPECT_FALSE(createBitmapFromBytes("BM is not enough"));
}

TEST_F(Drawing, TextIsWrappedAlignedAndShortenedInsideItsBox) {
    const int line = GetTextMetrics(dc).tmHeight;
    // At the width of "one two" the words fall into "one two", "three" and "four", which makes
    // three lines.
    EXPECT_EQ(measureText(dc, "one two three\nfour", GetTextExtent(dc, "one two").cx, DT_WORDBREAK).cy, 3 * line);
    EXPECT_EQ(measureText(dc, "&Save && go", 0, DT_SINGLELINE), GetTextExtent(dc, "Save & go"));

    // The pound sign is a literal of its own, since the digit after it would otherwise be read as
    // part of the hexadecimal escape. Unshortened, this right-aligned text would stick out to the
    // left of 10, as DT_NOCLIP lets it.
    DrawText(dc,
             "\xA3"
             "1,234,567.89",
             {10, 10, 60, 40}, DT_SINGLELINE | DT_RIGHT | DT_NOCLIP | DT_END_ELLIPSIS);
    EXPECT_GE(inked().left, 10);
    EXPECT_NEAR(inked().right, 59, 2);
}

TEST_F(Drawing, ScreenFacesStayReadableAndOthersKeepTheirSize) {
    // Face, height asked for, size expected: Helv at 6 is raised to 11, Helv at 16 is left alone,
    // and so is Arial at 6.
    const std::tuple<const char*, int, int> cases[] = {{"Helv", -6, 11}, {"Helv", -16, 16}, {"Arial", -6, 6}};
    for (const auto& [face, height, size] : cases) {
        SelectObject(dc, Owned(CreateFontIndirect({.lfHeight = height, .lfFaceName = face})));
        const TEXTMETRIC metrics = GetTextMetrics(dc);
        // A negative lfHeight asks for the height of the characters without the internal leading,
        // so the leading is taken off before comparing.
        EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, size) << face << " " << height;
    }
}

TEST_F(Drawing, PrinterFontsKeepTheirSizeAndAWholePitch) {
    const Owned printer(CreateDC(installedPrinters().back()));
    for (const int height : {-17, -29, -42, -100}) {
        SelectObject(printer, Owned(CreateFontIndirect({.lfHeight = height, .lfFaceName = "Courier New"})));
        const TEXTMETRIC metrics = GetTextMetrics(printer);
        EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, -height);
        // The row has to be exactly 132 whole pitches wide. A pitch only 0.3 off would already put
        // its end about 40 units out.
        EXPECT_EQ(GetTextExtent(printer, std::string(132, 'i')).cx, 132 * metrics.tmAveCharWidth);
    }
}

TEST_F(Drawing, AnAbortedJobLeavesThePdfFileAsItWas) {
    const std::string path = home.path("Job.pdf");
    desktopSeam().file = [&](OPENFILENAME& request) {
        request.file = home.path("Job");
        return true;
    };
    const Owned printer(CreateDC(installedPrinters().back()));
    const auto sendPage = [&] {
        return StartDoc(printer, "Job") == JobStart::Started && StartPage(printer) && EndPage(printer);
    };
    // A finished job shows first that this printer really writes to Job.pdf, so that the aborted
    // one below proves something.
    ASSERT_TRUE(sendPage() && EndDoc(printer));
    EXPECT_TRUE(readFile(path)->starts_with("%PDF"));

    ASSERT_TRUE(replaceFile(path, "precious"));
    const support::FolderContents before = support::contentsOf(home.folder());
    // A page is sent before the abort, so there is output to throw away. The comparison covers the
    // whole folder, and a leftover temporary file would fail it too.
    ASSERT_TRUE(sendPage());
    AbortDoc(printer);
    EXPECT_TRUE(support::hasContents(home.folder(), before));
    EXPECT_FALSE(CreateDC({"Gone", "Gone"}));
}

TEST_F(Drawing, ALockedFileDialogCannotNameAFileElsewhere) {
    desktopSeam().file = [](OPENFILENAME& request) {
        request.file = "../../escape";
        return true;
    };
    OPENFILENAME request{.initialFolder = home.folder(), .defaultExtension = "slc", .lockedToFolder = true};
    ASSERT_TRUE(GetSaveFileName(request));
    // Only the last part of the name is kept; it is put in the locked folder and given the default
    // extension.
    EXPECT_EQ(request.file, home.path("escape.slc"));
}

// Once the desktop's dialog is open, hands it to `look` and then accepts it.
void whenOpen(std::function<void(QDialog&)> look) {
    // Call this before the dialog is opened, because opening it blocks. The timer fires once the
    // dialog's own event loop is running.
    QTimer::singleShot(0, [look] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        look(*dialog);
        dialog->accept();
        // A dialog may decline to be accepted and stay open. Rejecting it lets the blocked call
        // return, so the test fails instead of hanging.
        if (dialog->isVisible()) dialog->reject();
    });
}

// Keeps the event loop running meanwhile, since what is awaited arrives through events. It gives
// up after five seconds and returns the last state.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST_F(Drawing, TheDesktopsDialogsOfferOnlyWhatIsKeptAndShowItWhole) {
    const auto offered = [](QDialog& dialog) {
        std::vector<std::string> shown;
        for (QWidget* part : dialog.findChildren<QWidget*>()) {
            if (!part->isVisible()) continue;
            if (auto* box = qobject_cast<QCheckBox*>(part)) shown.push_back(fromQString(box->text()));
            if (auto* list = qobject_cast<QComboBox*>(part)) shown.push_back(fromQString(list->currentText()));
        }
        return shown;
    };
    for (const bool effects : {true, false}) {
        std::vector<std::string> shown;
        whenOpen([&](QDialog& dialog) { shown = offered(dialog); });
        CHOOSEFONT request{.effects = effects};
        ASSERT_TRUE(ChooseFont(request));
        // With effects the strikeout box and the colour list showing "Black" make two; without
        // them neither may be visible.
        EXPECT_EQ(std::ranges::count(shown, "Stri&keout") + std::ranges::count(shown, "Black"), effects ? 2 : 0);
    }

    ASSERT_TRUE(replaceFile(home.path("A.SAL"), "a layout"));
    OPENFILENAME locked{.file = "A.SAL", .initialFolder = home.folder(), .lockedToFolder = true};
    whenOpen([](QDialog&) {});
    ASSERT_TRUE(GetOpenFileName(locked));  // a chooser without its places, whose width Qt remembers
    OPENFILENAME request{.file = "A.SAL", .initialFolder = home.folder()};
    whenOpen([](QDialog& dialog) {
        auto* places = dialog.findChild<QWidget*>("sidebar");
        ASSERT_TRUE(places);
        EXPECT_GE(places->width(), places->sizeHint().width());
        auto* list = dialog.findChild<QTreeView*>("treeView");
        // The list of files fills only after the dialog has opened, and an empty list would have
        // no widths worth comparing.
        ASSERT_TRUE(list && waitUntil([&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
        // Starts after the name column. The cast is needed because QTreeView makes
        // sizeHintForColumn protected, while its base class has it public.
        for (int column = 1; column < list->header()->count(); ++column)
            EXPECT_GE(list->header()->sectionSize(column),
                      static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
                << column;
    });
    ASSERT_TRUE(GetOpenFileName(request));
}

TEST_F(Drawing, ADesktopEntryKeepsAnAwkwardFolderAsOneArgument) {
    ASSERT_TRUE(addDesktopEntry({"Kest", "Acme\nExec=evil", "/books/100% \"$HOME\""}));
    const std::string entry = support::contentsOf(home.folder()).begin()->second;
    // The line break is written as a backslash and an n, so the name cannot add an Exec line of
    // its own.
    EXPECT_NE(entry.find("Name=Acme\\nExec=evil\n"), entry.npos);
    // The percent sign is doubled, as a single one starts a field code. Quotes and the dollar sign
    // take two backslashes: one for the quoted argument, and another because the entry's strings
    // escape backslashes themselves.
    EXPECT_NE(entry.find(R"( "/books/100%% \\"\\$HOME\\"")"), entry.npos) << entry;
    // A shell would go on to run `true` and report success, so this result shows that none is
    // involved.
    EXPECT_EQ(WinExec("no-such-program; true"), kExecFileNotFound);
}

}  // namespace
}  // namespace platform
