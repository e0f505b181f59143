// A report prints in the font the user chose, whole as far as its file goes, to a PDF file that is named plainly and
// proposed where the last one went.
#include <gtest/gtest.h>

#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "print/core/setting_texts.h"
#include "print/print.h"
#include "print/sample_report.h"
#include "support/operator/operator.h"
#include "support/pdf.h"
#include "support/temp_home.h"

namespace print {
namespace {

using namespace platform;
using namespace sample;

class ReportPrinting : public testing::Test {
protected:
    ReportPrinting() {
        WritePrivateProfileString("App", "DefaultPrinter", formatPrinterSetting({"PDF", "PDF", "file"}));
        desktopSeam().print = [](PRINTDLG& request) {
            request.printer = {"PDF", "PDF", "file"};
            return true;
        };
    }
    ~ReportPrinting() override { desktopSeam() = {}; }

    support::Operator& show(const std::string& bytes, OutputMode mode) {
        written(path, bytes);
        return user.run([=, this] { result = PRINTREPORT({}, path, mode, "App"); });
    }

    // Answers the next file chooser with `answer`, noting the folder that it was to open in.
    void answerFile(std::string answer, int filter = 1) {
        desktopSeam().file = [=, this](OPENFILENAME& request) {
            proposedFolder = request.initialFolder;
            request.file = answer;
            request.filterIndex = filter;
            return true;
        };
    }

    support::TempHome home;
    std::string path = home.path("KES1.TMP");
    std::string proposedFolder;
    Result result = Result::NotShown;
    support::Operator user;
};

// Title and Total were made bold, and Total underlined, on top of the user's own choice.
TEST_F(ReportPrinting, EveryFontIsThePrintersDefaultFontAsChosen) {
    const std::pair<const char*, const char*> cases[] = {
        {"0,0,128,10,400,0,0,0,34,Arial", "0,0,128,10,400,0,0,0,34,Arial"},
        {"", "28,32,38,7,400,0,0,0,0,Courier New"},  // in the colour of a button's text
    };
    for (const auto& [chosen, expected] : cases) {
        SCOPED_TRACE(chosen);
        constexpr const char* kFonts[] = {"PDFHeader", "PDFTitle", "PDFText", "PDFTotal", "PDFMessage"};
        WritePrivateProfileString("App", "PDFDefaultFont", chosen);
        for (const char* font : kFonts) WritePrivateProfileString("AppSample", font, "");
        show(start() + details(1) + encodeRecord(TotalLine, "\t\t\t1.00\t"), OutputMode::Preview).closeWindow();
        for (const char* font : kFonts) EXPECT_EQ(GetPrivateProfileString("AppSample", font, ""), expected) << font;
    }
}

// The end of the file inside a record ends the body there: a record whose trailing length is missing, or that stops
// short of its length, is dropped, and everything before it is shown, printed and saved.
TEST_F(ReportPrinting, AFileCutInsideItsLastRecordShowsWhatCameBefore) {
    const std::string whole = start() + details(3);
    const std::string last = encodeRecord(DetailLine, "\tL0004\tCut\t4.00\t");
    for (const std::size_t cut : {std::size_t{2}, last.size() / 2}) {
        SCOPED_TRACE(cut);
        const std::string bytes = whole + last.substr(0, last.size() - cut);
        for (const OutputMode mode : {OutputMode::Preview, OutputMode::FileView}) {
            show(bytes, mode);
            EXPECT_EQ(result, Result::Ok);
            EXPECT_EQ(user.boxText(), "");
            user.closeWindow();
        }
        answerFile(home.path("cut"), 3);
        show(bytes, OutputMode::SaveToFile);
        const std::string text = readFile(home.path("cut.TXT")).value_or("");
        EXPECT_NE(text.find("L0003"), std::string::npos) << text;
        EXPECT_EQ(text.find("L0004"), std::string::npos) << text;
    }
}

// The notice named the file by a path that ran from the home folder up and down again; and the PDF chooser kept a
// folder of its own, forgotten at every start, where the report's Save As remembers the last.
TEST_F(ReportPrinting, APdfIsNamedPlainlyAndProposedInTheFolderLastSavedTo) {
    ASSERT_TRUE(makeFolders(home.path("Out")) && makeFolders(home.path("Later")));
    answerFile("../" + std::string(fileName(home.folder())) + "/Out/first.pdf");
    show(start() + details(2), OutputMode::Printer).answer(support::pdfSavedAs(home.path("Out/first.pdf")));
    EXPECT_TRUE(fileExists(home.path("Out/first.pdf")));

    answerFile(home.path("Out/second.pdf"));
    show(start() + details(2), OutputMode::Printer).answer(support::pdfSavedAs(home.path("Out/second.pdf")));
    EXPECT_EQ(proposedFolder, home.path("Out"));

    answerFile(home.path("Later/saved"));
    show(start() + details(2), OutputMode::SaveToFile);
    answerFile(home.path("Later/third.pdf"));
    show(start() + details(2), OutputMode::Printer).answer(support::pdfSavedAs(home.path("Later/third.pdf")));
    EXPECT_EQ(proposedFolder, home.path("Later"));
}

}  // namespace
}  // namespace print
