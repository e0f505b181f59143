// The starter labels print whole on the usual papers.
#include <gtest/gtest.h>

#include "platform/base/paths.h"
#include "platform/desktop/seam.h"
#include "print/core/printer_choice.h"
#include "print/layout/print_layouts.h"
#include "support/operator/operator.h"
#include "support/pdf.h"
#include "support/temp_home.h"

namespace print {
namespace {

using namespace platform;

// NAME is N and a letter for the record, ADDRESS3 is A3 and the letter: short enough for any field.
Result numbered(const layout::Request& request, std::string& value) {
    const std::string name(request.name);
    const std::string code = name.starts_with("ADDRESS") ? "A" + name.substr(7) : "N";
    value = code + static_cast<char>('a' + request.record);
    return Result::Ok;
}

// A sheet of the labels shipped with the program, in their own measurements for the paper, holds every line of
// every address, and nothing goes over to a second sheet.
TEST(StarterLabels, FitTheirSheetWholeOnA4AndLetter) {
    struct Paper {
        const char* name;
        int width, length;  // tenths of a millimetre
    };
    for (const Paper paper : {Paper{"A4", 2100, 2970}, Paper{"Letter", 2159, 2794}}) {
        SCOPED_TRACE(paper.name);
        support::TempHome home;
        support::Operator user;
        const DEVNAMES pdf = installedPrinters().back();
        PRINTDLG choice{.printer = pdf, .settings = {.dmPaperWidth = paper.width, .dmPaperLength = paper.length}};
        StorePrinter("Test", "Labels", choice);
        desktopSeam().print = [&](PRINTDLG& request) {
            request.printer = pdf;
            return true;
        };
        desktopSeam().file = [&](OPENFILENAME& request) {
            request.file = home.path("out.pdf");
            return true;
        };

        const auto start = [&](int records) {
            user.run([=] {
                (void)PRINTLABEL(
                    {{}, numbered, shippedFolder() + "/layouts/ADDRESS.SLB", records, 0, OutputMode::Preview, "Test"},
                    "Labels");
            });
            user.waitUntil([&] { return !user.running() || !user.boxText().empty(); });
        };
        start(1);
        user.menu("Page", "Page Layout");
        const int sheet = std::stoi(user.text("Across")) * std::stoi(user.text("Down"));
        user.press("Cancel").closeWindow();

        start(sheet);
        user.menu("File", "Print").answer(support::pdfSavedAs(home.path("out.pdf")));
        const std::vector<std::string> pages = support::wordsOfPdfPages(home.path("out.pdf"));
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_LE(sheet, 26);
        for (char record = 'a'; record < 'a' + sheet; ++record)
            for (const char* line : {"N", "A1", "A3", "A5"})
                EXPECT_NE((" " + pages[0] + " ").find(format(" %s%c ", line, record)), std::string::npos)
                    << line << record;
        user.closeWindow();
        desktopSeam() = {};
    }
}

}  // namespace
}  // namespace print
