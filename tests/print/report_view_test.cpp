/*
 * Runs the whole report viewer as an operator sees it, from PRINTREPORT through preview, file
 * view, printing and saving to the settings kept for the next time. The fixture writes a report to
 * a temporary file and starts the call; the test then works the windows through the Operator,
 * whose calls can be chained. Desktop dialogs are either worked for real or answered in advance
 * through a seam shared by the program. Results are read from window texts, the files left on
 * disk, the saved settings and the text of the PDF. Several tests also check that the viewer
 * deletes the temporary report it was given.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "platform/window/menu.h"
#include "platform/window/scroll.h"
#include "platform/writefile/codec.h"
#include "print/core/bitmap_button.h"
#include "print/core/commands.h"
#include "print/core/printer_choice.h"
#include "print/core/setting_texts.h"
#include "print/print.h"
#include "print/sample_report.h"
#include "support/operator/operator.h"
#include "support/pdf.h"
#include "support/temp_home.h"

using namespace platform;

namespace print {
namespace {

using namespace sample;
using support::kControl;

class ReportView : public testing::Test {
protected:
    ReportView() { WritePrivateProfileString("App", "DefaultPrinter", formatPrinterSetting({"PDF", "PDF", "file"})); }
    ~ReportView() override { desktopSeam() = {}; }

    support::Operator& show(const std::string& bytes, OutputMode mode = OutputMode::Preview) {
        written(path, bytes);
        // The report is written afresh for each run, because the viewer may have deleted the file
        // of the run before. The result is set only when PRINTREPORT returns.
        return user.run([=, this] { result = PRINTREPORT({}, path, mode, "App"); });
    }

    void answerFile(std::string name, int filter = 1) {
        desktopSeam().file = [=, this](OPENFILENAME& request) {
            request.file = home.path(name);
            request.filterIndex = filter;
            return true;
        };
    }

    std::string pageShown() const {
        // The page number is taken to be the first static control of the front window; with no
        // such control the text is empty.
        for (const HWND label : user.controlsOfClass("Static")) return GetWindowText(label);
        return {};
    }

    // Each page ends in a form feed.
    std::string textOfPdf(std::string_view name) const {
        // This needs the pdftotext program on the search path. The file names stand in single
        // quotes, so they must not contain one themselves.
        EXPECT_EQ(std::system(("pdftotext -layout '" + home.path(name) + "' '" + home.path("pdf.txt") + "'").c_str()),
                  0);
        return readFile(home.path("pdf.txt")).value_or("");
    }

    support::TempHome home;
    std::string path = home.path("KES1.TMP");
    Result result = Result::NotShown;
    support::Operator user;
};

TEST_F(ReportView, APreviewPagesByButtonAndKeyAndTakesItsTemporaryFileWithIt) {
    show(start() + details(250));
    EXPECT_EQ(result, Result::Ok);
    EXPECT_EQ(user.title(), "Print View - SAMPLE.RPT");
    EXPECT_EQ(LASTPRINTWINDOW(), user.front());
    EXPECT_FALSE(user.menuEnabled("Page", "Previous Page"));

    user.press(cmd::NextPage);
    EXPECT_EQ(pageShown(), "Page: 2");
    // Ctrl+L goes to the last page, and Ctrl+N there must leave it at 3.
    user.key('L', kControl).key('N', kControl);
    EXPECT_EQ(pageShown(), "Page: 3");
    EXPECT_FALSE(user.menuEnabled("Page", "Next Page"));

    EXPECT_FALSE(user.menuEnabled("Options", "Zoom Out"));
    user.key('I', kControl).key('I', kControl).key(VK_END);
    EXPECT_GT(GetScrollPos(user.controlsOfClass("~TPrnChildView").at(0), SB_VERT), 0);

    user.key('X', kControl);
    EXPECT_FALSE(LASTPRINTWINDOW());
    EXPECT_FALSE(fileExists(path));
    show(start());
    EXPECT_TRUE(user.menuEnabled("Options", "Zoom Out")) << "the zoom is remembered";
}

// Each button of the toolbar and each item of the menu opens a window, a box or a dialog of the desktop, or changes
// what the view shows. A command that both offer is used once.
TEST_F(ReportView, EveryButtonAndMenuItemDoesSomething) {
    // The middle one of three pages, so that moving either way changes the picture.
    show(start() + details(250)).press(cmd::NextPage);
    const HWND view = user.front();
    const auto look = [&] {
        user.screenshot(home.path("look.png"), view);
        return readFile(home.path("look.png")).value_or("");
    };
    // Two pictures of an untouched view must be the same, or a changed picture would prove nothing
    // about a command.
    ASSERT_EQ(look(), look());
    const auto expectSomething = [&](const std::string& before, int command) {
        const std::string box = user.boxText();
        const std::string desktop = user.desktopDialogTitle();
        // The box and the dialog are noted before anything is closed. Each thing the command
        // opened is then dismissed, since the next command needs the view in front again.
        EXPECT_TRUE(!box.empty() || !desktop.empty() || user.front() != view || look() != before) << command;
        if (!box.empty()) user.enter();
        if (!desktop.empty()) user.cancelDesktopDialog();
        if (user.front() != view) user.closeWindow();
        ASSERT_EQ(user.front(), view) << command << " leaves " << user.title();
    };

    std::set<int> used;
    for (const HWND button : user.controlsOfClass(kBitmapButtonClass)) {
        // A disabled button is skipped before its command is entered in the set, so the menu can
        // still try that command later.
        if (!IsWindowEnabled(button) || !used.insert(GetDlgCtrlID(button)).second) continue;
        const std::string before = look();
        user.click(button);
        // An ASSERT inside the lambda leaves only the lambda; this check is what stops the test.
        ASSERT_NO_FATAL_FAILURE(expectSomething(before, GetDlgCtrlID(button)));
    }
    const HMENU bar = GetMenu(view);
    for (int popup = 0; popup < GetMenuItemCount(bar); ++popup) {
        const HMENU items = GetSubMenu(bar, popup);
        for (int place = 0; place < GetMenuItemCount(items); ++place) {
            const int command = GetMenuItemID(items, place);
            // Separators and submenus have no positive identifier, and Exit would close the view
            // that the remaining commands need.
            if (command <= 0 || command == cmd::Exit || GetMenuState(items, place, MF_BYPOSITION) & MF_GRAYED ||
                !used.insert(command).second) {
                continue;
            }
            const std::string before = look();
            // The message is posted, not sent, so a command that opens a modal dialog does not
            // hold up the call.
            user.run([&] { PostMessage(view, WM_COMMAND, command); });
            ASSERT_NO_FATAL_FAILURE(expectSomething(before, command));
        }
    }
    // A new command in the toolbar or menu changes this count, and so does one that stays greyed
    // throughout.
    EXPECT_EQ(used.size(), 19u) << "every command but Exit";
}

TEST_F(ReportView, ThePdfHoldsEveryLineOnceOnThePreviewsPages) {
    show(start() + details(250)).key('L', kControl).press("Print").acceptDesktopDialog();
    user.chooseFile(home.path("all.pdf")).answer(support::pdfSavedAs(home.path("all.pdf")));
    const std::string text = textOfPdf("all.pdf");
    EXPECT_EQ(std::ranges::count(text, '\f'), 3);
    for (int n = 1; n <= 250; ++n) {
        const std::string code = format("L%04d", n);
        // The codes all have four digits, so none is part of another, and equal first and last
        // positions mean the line was printed once.
        ASSERT_TRUE(text.find(code) != text.npos && text.find(code) == text.rfind(code)) << code;
    }
    EXPECT_EQ(pageShown(), "Page: 1");  // choosing the printer, as Print does, starts again at the first page

    answerFile("part.pdf");
    desktopSeam().print = [](PRINTDLG& request) {
        // Page 9 does not exist: the range 2 to 9 must print pages 2 and 3, which is all the text
        // after the first form feed.
        request.pageRange = true;
        request.fromPage = 2;
        request.toPage = 9;
        return true;
    };
    user.press("Print").answer(support::pdfSavedAs(home.path("part.pdf")));
    EXPECT_EQ(textOfPdf("part.pdf"), text.substr(text.find('\f') + 1));
}

TEST_F(ReportView, TextAfterABarDoesNotOverprintWhatCameBefore) {
    desktopSeam().print = [](PRINTDLG&) { return true; };
    answerFile("job.pdf");
    show(start() + encodeRecord(DetailLine, "\tL0001\tNuts|Bolts\t"), OutputMode::Printer)
        .answer(support::pdfSavedAs(home.path("job.pdf")));
    EXPECT_NE(textOfPdf("job.pdf").find("Nuts Bolts"), std::string::npos);
}

TEST_F(ReportView, AFailedJobIsReportedAndACancelledOneIsNot) {
    desktopSeam().print = [](PRINTDLG&) { return true; };
    // The folder does not exist, so the PDF cannot be created and the job fails.
    answerFile("missing/job.pdf");
    show(start() + details(3), OutputMode::Printer).answer("Error printing to PDF");
    // Without an answer in the seam the desktop's own dialog appears, and cancelling it must end
    // the run with no box left to answer.
    desktopSeam().file = nullptr;
    show(start() + details(3), OutputMode::Printer).cancelDesktopDialog();
    EXPECT_FALSE(user.running());
    EXPECT_FALSE(fileExists(path));
}

TEST_F(ReportView, ClosingTheViewsInTheMiddleOfAPrintAbortsIt) {
    // A window whose only work is to call PRINTCLOSE when it gets WM_USER.
    RegisterClass({.lpfnWndProc =
                       [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                           if (message == WM_USER) PRINTCLOSE();
                           return DefWindowProc(window, message, wParam, lParam);
                       },
                   .lpszClassName = "Closer"});
    const HWND closer = CreateWindow({"Closer"});
    answerFile("job.pdf");
    // Posting leaves the message in the queue, so the dialog is accepted first and the views are
    // closed when the job next handles messages. Sending it would close them before printing
    // began. The result of PostMessage also serves as the dialog's OK.
    desktopSeam().print = [=](PRINTDLG&) { return PostMessage(closer, WM_USER); };
    show(start() + details(500)).press("Print");
    EXPECT_FALSE(LASTPRINTWINDOW());
    EXPECT_FALSE(fileExists(home.path("job.pdf")));
    EXPECT_FALSE(fileExists(path));
}

TEST_F(ReportView, MarginsAndFontsAreCheckedAndRemembered) {
    show(start() + details(90)).press("Layout").fill("Left", "0.10").press("OK");
    user.answer("Left Margin must be between 0.30 inches and 7.67 inches");
    // Each margin is within its own range, but 5 and 5 inches together are wider than the paper.
    user.fill("Left", "5").fill("Right", "5").press("OK").answer("no room");
    // Ticking cm converts the value already entered: 2 inches * 2.54 = 5.08.
    user.press("Default").fill("Top", "2").tick("cm");
    EXPECT_EQ(user.text("Top"), "5.08");
    user.press("OK");
    EXPECT_TRUE(user.menuEnabled("Page", "Next Page"));

    desktopSeam().font = [](CHOOSEFONT& request) {
        EXPECT_EQ(request.title, "Choose Total Font");
        request = {.font = {.lfWeight = FW_BOLD, .lfFaceName = "Arial"}, .points = 11, .colour = RGB(0, 0, 128)};
        return true;
    };
    user.press("Total").closeWindow();
    show(start()).closeWindow();
    // The section joins the application's name to the report's title, and the key starts with the
    // printer's name. The values follow the dialog's answer: colour 0,0,128, then 11 points, then
    // 700 for bold.
    EXPECT_EQ(GetPrivateProfileString("AppSample", "PDFTotal", ""), "0,0,128,11,700,0,0,0,0,Arial");
    EXPECT_EQ(GetPrivateProfileString("AppSample", "PDFPageLayout", ""), "90,90,600,120,1,300,300");
}

TEST_F(ReportView, SaveAsWritesEachFormatUnderItsOwnExtension) {
    const std::tuple<int, const char*, std::string_view> cases[] = {{1, "out.RPT", "KEST"},
                                                                    {2, "out.WRI", "L0001\tWidgets"},
                                                                    {3, "out.TXT", "L0001   Widgets"},
                                                                    {4, "out.CSV", "\"L0001 \","}};
    for (const auto& [filter, name, expected] : cases) {
        // The name is given without an extension, so the one on the saved file must come from the
        // chosen format.
        answerFile("out", filter);
        show(start() + details(1), OutputMode::SaveToFile);
        EXPECT_NE(readFile(home.path(name)).value_or("").find(expected), std::string::npos) << name;
    }
    EXPECT_EQ(GetPrivateProfileString("App", "PSavePath", ""), home.folder());
}

TEST_F(ReportView, InAWriteDocumentAmountsEndAtTheirColumns) {
    // More columns of text than a paragraph has tab stops, and then two amounts.
    std::vector<ReportColumn> columns;
    // Positions 0, 4 and so on up to 52 make fourteen text columns.
    for (int position = 0; position <= 52; position += 4) columns.push_back({position, kTextColumn, 4});
    columns.insert(columns.end(), {{70, kAmountColumn, 11}, {85, kAmountColumn, 11}, {90, 0, 0}});
    answerFile("out", 2);
    show(encodeReportStart(Paging::ByHeight, "Wide", "WIDE.RPT", columns) +
             encodeRecord(DetailLine, "\ta\tb\t" + std::string(11, '\t') + "n\t1.00\t12345.00\t") +
             encodeRecord(TotalLine, std::string(16, '\t') + "7.00\t"),
         OutputMode::SaveToFile);

    writefile::Document saved;
    ASSERT_EQ(writefile::decode(readFile(home.path("out.WRI")).value(), saved), writefile::Fault::None);
    EXPECT_EQ(saved.runs.front().format.halfPoints, 14);
    // From the last stop, at character 48.
    const std::string tabs(11, '\t');
    // Eleven tabs after b reach the stop at 48, and spaces do the rest: 48 + 5 + 16 = 69 ends the
    // first amount, and 15 more end the second at 84. The total has 48 + 36 = 84, so it ends under
    // the second amount.
    EXPECT_EQ(saved.text,
              format("a\tb%s%5s%16s%15s\r\n\t%s%36s\r\n", tabs.c_str(), "n", "1.00", "12345.00", tabs.c_str(), "7.00"));
}

TEST_F(ReportView, AnOpenedFileIsNeverDeletedNorSavedWhereItSays) {
    const std::string own = home.path("OWN.RPT");
    const std::string precious = written(home.path("precious"), "precious");
    const std::string opened = written(home.path("OTHER.TMP"), start(Paging::ByHeight, precious) + details(2));
    written(home.path("junk.rpt"), std::string(200, 'x'));
    for (const OutputMode mode : {OutputMode::Preview, OutputMode::FileView}) {
        show(start(Paging::ByHeight, own), mode).menu("File", "Save");
        // Removing the file proves that Save wrote it, and clears the way for the next mode.
        EXPECT_TRUE(removeFile(own));

        answerFile("junk.rpt");
        user.menu("File", "Open").answer("is not a valid report file");
        answerFile("OTHER.TMP");
        user.menu("File", "Open");
        EXPECT_TRUE(user.title().ends_with("precious"));
        EXPECT_FALSE(fileExists(path));

        // The opened report names the precious file as its save path, so Save must refuse instead
        // of writing there. Exit must then leave the opened file alone, although it too ends in
        // TMP.
        user.menu("File", "Save").answer("You cannot save the report").menu("File", "Exit");
        EXPECT_EQ(readFile(precious), "precious");
        EXPECT_TRUE(fileExists(opened));
    }
}

TEST_F(ReportView, TheFileViewScrollsToTheEndOfALongReport) {
    show(start() + details(70000), OutputMode::FileView).key(VK_END);
    EXPECT_EQ(user.title(), "File View - SAMPLE.RPT");
    // The position is beyond 65535, so it must not be cut to 16 bits on the way.
    EXPECT_GT(GetScrollPos(user.front(), SB_VERT), 69900);
    user.key(VK_F9, kControl);
    EXPECT_FALSE(fileExists(path));

    show(start() + details(2) + std::string(9, '\0'), OutputMode::FileView).answer("Invalid report file");
    EXPECT_EQ(result, Result::NotShown);
    EXPECT_FALSE(LASTPRINTWINDOW());
}

TEST_F(ReportView, EachReportKeepsItsPaperAndOutlivesItsPrinter) {
    PRINTDLG wide = InitPrinter("App", "Audit");
    wide.settings.dmOrientation = DMORIENT_LANDSCAPE;
    // Audit and AUDIT share one record because letter case does not count, which leaves two
    // records in the file for three calls.
    for (const char* report : {"Audit", "Trial", "AUDIT"}) StorePrinter("App", report, wide);
    EXPECT_EQ(readFile(joinPath(programFolder(), "PRINTER.DTA"))->size(), 2u + 2 * 168);
    EXPECT_EQ(InitPrinter("App", "Audit").settings, wide.settings);
    EXPECT_EQ(InitPrinter("App", "Other").settings, DEVMODE{});

    // The printer remembered for this report is not installed, so the PDF printer must be chosen
    // instead.
    WritePrivateProfileString("AppAudit", "DefaultPrinter", formatPrinterSetting({"Gone", "Gone", "queue"}));
    EXPECT_EQ(InitPrinter("App", "Audit").printer.device, "PDF");
}

}  // namespace
}  // namespace print
