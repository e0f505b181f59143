// The print view's desk and printer choice, its page layout, the stored fonts, and the report file as read and saved.
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"
#include "platform/window/scroll.h"
#include "print/core/commands.h"
#include "print/core/printer_choice.h"
#include "print/core/setting_texts.h"
#include "print/format/conversions.h"
#include "print/print.h"
#include "print/sample_report.h"
#include "print/view/page_layout_dialog.h"
#include "support/operator/operator.h"
#include "support/temp_home.h"

using namespace platform;

namespace print {
namespace {

using namespace sample;
using support::kControl;

class Printing : public testing::Test {
protected:
    // home and path are built before this body runs, in that order, so the setting is written with
    // the temporary home in place and path can be made from it.
    Printing() { WritePrivateProfileString("App", "DefaultPrinter", formatPrinterSetting({"PDF", "PDF", "file"})); }
    // The desktop seam is shared and a test may replace parts of it; resetting it keeps the
    // replacement from the next test.
    ~Printing() override { desktopSeam() = {}; }

    // Returns with the preview still open, so tests chain keys and clicks on the result and close
    // the window themselves.
    support::Operator& show(const std::string& bytes) {
        written(path, bytes);
        return user.run([=, this] { PRINTREPORT({}, path, OutputMode::Preview, "App"); });
    }
    // Looked up on each call, because every show opens a new view; at throws if there is none.
    HWND page() { return user.controlsOfClass("~TPrnChildView").at(0); }
    std::string pageShown() const { return GetWindowText(user.controlsOfClass("Static").at(0)); }

    support::TempHome home;
    std::string path = home.path("KES1.TMP");
    support::Operator user;
};

TEST_F(Printing, TheDeskIsGreenUnlessTheSettingsSayOtherwise) {
    const struct {
        const char* colourOn;
        const char* colour;
        COLORREF desk;
    } cases[] = {{nullptr, nullptr, RGB(0, 255, 128)},
                 {"1", "0,0,128", RGB(0, 0, 128)},
                 {"0", "0,0,128", GetSysColor(COLOR_APPWORKSPACE)}};
    for (const auto& [colourOn, colour, desk] : cases) {
        // No value leaves the setting out, so the first case tests the defaults.
        WritePrivateProfileString("App", "Color", colourOn ? std::optional<std::string_view>(colourOn) : std::nullopt);
        WritePrivateProfileString("App", "RGB", colour ? std::optional<std::string_view>(colour) : std::nullopt);
        show(start());
        if (!colourOn) user.screenshot(std::string(GALLERY_FOLDER) + "/print-view-desk.png", user.front());
        // The pixel at 1,1 lies beside the sheet, where the desk shows.
        EXPECT_EQ(GetPixel(ClientDC(page()), 1, 1), desk) << (colour ? colour : "none");
        user.closeWindow();
    }
}

TEST_F(Printing, ChoosingThePrinterStartsAgainAtTheTopOfTheFirstPage) {
    // Stands in for the printer dialog and answers as if the user had accepted it.
    desktopSeam().print = [](PRINTDLG&) { return true; };
    show(start() + details(250)).key('L', kControl).key('I', kControl).key('I', kControl).key(VK_END);
    // The view must first have left the top of page 1, or the checks after the choice would hold
    // without any reset.
    ASSERT_EQ(pageShown(), "Page: 3");
    ASSERT_GT(GetScrollPos(page(), SB_VERT), 0);
    user.press(cmd::PrintSetup);
    EXPECT_EQ(pageShown(), "Page: 1");
    EXPECT_EQ(GetScrollPos(page(), SB_VERT), 0);
    EXPECT_EQ(GetScrollPos(page(), SB_HORZ), 0);
    user.closeWindow();
}

// On a printer of 300 dots an inch across and 600 down, an inch is 300 dots across and 600 down.
TEST_F(Printing, LengthsDownThePageAreMeasuredInTheirOwnDensity) {
    int left = 300, top = 600, height = 600;
    bool inCm = false;
    using enum LayoutField::Kind;
    // The fields point at the locals above. 600 dots down read as 1.00 inch, where the density
    // across would give 2.00; a height of 2 comes back as 2 times 600, or 1200, not 600.
    const PageLayoutForm form{.groups = {{"Margins",
                                          {{103, "&Left:", &left, 0, Length},
                                           {105, "&Top:", &top, 0, Height},
                                           {107, "&Height:", &height, 0, Height}}}},
                              .unitsPerInch = {300, 600},
                              .inCm = &inCm};
    bool accepted = false;
    user.run([&] { accepted = askPageLayout({}, form); });
    EXPECT_EQ(user.text("Left"), "1.00");
    EXPECT_EQ(user.text("Top"), "1.00");
    user.fill("Height", "2").press("OK");
    EXPECT_TRUE(accepted);
    EXPECT_EQ(height, 1200);
    EXPECT_EQ(top, 600);
}

TEST_F(Printing, AFontSettingTakesItsFieldsAsFarAsTheTextHasThem) {
    const Owned<HDC> printer{CreateDC(installedPrinters().back())};
    // Negative, as a LOGFONT height that means the character height. At 600 dots an inch it is
    // -83, from 6000 / 72.
    const int tenPoints = -MulDiv(GetDeviceCaps(printer, LOGPIXELSY), 10, 72);
    constexpr COLORREF kBefore = RGB(1, 2, 3), kNavy = RGB(0, 0, 128);
    // A field ahead of the face name counts only once a comma closes it: "0,0,128" leaves the old
    // colour, while "0,0,128," sets navy. Likewise 700 becomes the weight only with its comma. The
    // face name comes last and needs none.
    const struct {
        std::string_view text;
        COLORREF colour;
        LOGFONT font;
    } cases[] = {
        {"0,0,128,10,700,0,1,0,34,Arial",
         kNavy,
         {.lfHeight = tenPoints, .lfWeight = 700, .lfUnderline = true, .lfPitchAndFamily = 34, .lfFaceName = "Arial"}},
        {"0,0,128,", kNavy, {.lfWeight = 0}},
        {"0,0,128", kBefore, {.lfWeight = 0}},
        {"0,0,128,10,700", kNavy, {.lfHeight = 10, .lfWeight = 0}},  // the size is not yet in the printer's units
        {"0,0,128,10,700,", kNavy, {.lfHeight = 10, .lfWeight = 700}},
    };
    for (const auto& [text, colour, font] : cases) {
        // Starting from a height of 99 and the face Before shows that the font is cleared even for
        // a short text, while the colour stays unless the text replaces it.
        FontSetting setting{{.lfHeight = 99, .lfFaceName = "Before"}, kBefore};
        ParseFontSetting(printer, text, setting);
        EXPECT_EQ(setting.colour, colour) << text;
        EXPECT_EQ(setting.font, font) << text;
    }

    const FontSetting standard = defaultReportFont(printer, "App", "PDF");
    EXPECT_EQ(standard.colour, GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(standard.font.lfWeight, FW_NORMAL);
}

TEST_F(Printing, EveryFontOfAReportIsStoredForItsPrinter) {
    // One preview, opened and closed, is enough to store all five. The keys begin with PDF, the
    // default printer's name set by the fixture.
    show(start()).closeWindow();
    for (const char* font : {"Header", "Title", "Text", "Total", "Message"}) {
        EXPECT_FALSE(GetPrivateProfileString("AppSample", std::string("PDF") + font, "").empty()) << font;
    }
}

TEST_F(Printing, AReportFileIsReadPastATrailerThatDisagrees) {
    std::string bytes = start() + details(1);
    bytes[bytes.size() - 1] ^= 0x7F;  // the last record's trailing length
    ReportFile file;
    ASSERT_TRUE(file.open(written(path, bytes)));
    EXPECT_TRUE(SaveAsText(file, home.path("out.txt"), CharacterGrid(file), 66));
}

// Each page break is a form feed at once; the next line starts a page with the heading.
TEST_F(Printing, TextPagesEndAtEachBreak) {
    // Each line is padded to 40 columns before its line end.
    const std::string heading =
        "Date: 26/12/26                          \r\n"
        "                Acme Ltd                \r\n"
        "Code    Name                    Amount  \r\n";
    const std::string line = "L0001   Widgets                   1.00  \r\n";
    const std::string pageBreak = encodeRecord(PageBreak);
    // Two breaks in a row leave a page with only its heading. A break at the very end adds its
    // form feed but no heading, as nothing follows it.
    const std::pair<std::string, std::string> cases[] = {
        {details(1) + pageBreak + pageBreak + details(1), heading + line + "\f" + heading + "\f" + heading + line},
        {details(1) + pageBreak, heading + line + "\f"},
    };
    for (const auto& [body, text] : cases) {
        ReportFile file;
        ASSERT_TRUE(file.open(written(path, start() + body)));
        ASSERT_TRUE(SaveAsText(file, home.path("out.txt"), CharacterGrid(file), 66));
        EXPECT_EQ(readFile(home.path("out.txt")).value_or(""), text);
    }
}

}  // namespace
}  // namespace print
