// The percentage bar's colours: blue filled, white beyond, and the figure inverted into whichever it stands on.
#include <gtest/gtest.h>

#include "controls/percentage_bar.h"
#include "platform/base/files.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"
#include "support/operator/operator.h"

using namespace platform;

namespace controls {
namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);

// Inverting the figure into blue or white gives a shade of full blue with equal red and green, however the edges of
// its letters are smoothed.
bool isBarShade(COLORREF colour) {
    return GetBValue(colour) == 255 && GetRValue(colour) == GetGValue(colour);
}
bool isFigure(COLORREF colour) {
    return colour != kBlue && colour != kWhite;
}

TEST(PercentageBarColours, FillsBlueOnWhiteWithTheFigureInverted) {
    struct Case {
        int percent;
        COLORREF left, right;
    };
    const Case cases[] = {{0, kWhite, kWhite}, {20, kBlue, kWhite}, {80, kBlue, kWhite}, {100, kBlue, kBlue}};
    support::Operator user;
    const HWND dialog = CREATEPERCENTAGEBAR({});
    const HWND bar = GetDlgItem(dialog, kBarControl);
    const RECT client = GetClientRect(bar);
    for (const Case& c : cases) {
        UPDATEPERCENTAGEBAR(dialog, c.percent);
        user.settle();
        const ClientDC dc(bar);
        EXPECT_EQ(GetPixel(dc, 1, 1), c.left) << c.percent;
        EXPECT_EQ(GetPixel(dc, client.right - 2, client.bottom - 2), c.right) << c.percent;
        int figure = 0, stray = 0;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                const COLORREF colour = GetPixel(dc, x, y);
                figure += isFigure(colour);
                stray += !isBarShade(colour);
            }
        }
        EXPECT_GT(figure, 10) << c.percent;
        EXPECT_EQ(stray, 0) << c.percent;
    }
    UPDATEPERCENTAGEBAR(dialog, 50);
    ASSERT_TRUE(makeFolders(GALLERY_FOLDER));
    user.screenshot(std::string(GALLERY_FOLDER) + "/percentage-bar.png", dialog);
    EXPECT_TRUE(DESTROYPERCENTAGEBAR(dialog));
}

}  // namespace
}  // namespace controls
