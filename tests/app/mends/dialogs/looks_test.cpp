// What the windows look like where it matters to the user.
#include <QImage>

#include "app/res/ids/batches.h"
#include "platform/draw/colours.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "print/core/bitmap_button.h"
#include "support/journey/journey.h"

using namespace platform;

namespace app {
namespace {

using Looks = support::Journey;

QImage shotOf(support::Operator& user, HWND window, const char* name) {
    const std::string path = testing::TempDir() + name + ".png";
    user.screenshot(path, window);
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

std::string colourAt(const QImage& shot, int x, int y) {
    return QColor(shot.pixel(x, y)).name().toStdString();
}

// A figure that is only shown is as easy to read as one that is typed: black on white, with no dimmed ground.
TEST_F(Looks, ADisplayOnlyFieldIsWhiteLikeOneThatIsTypedInto) {
    start().menu("Options", "Customers").press("Invoice");
    const QImage shot = shotOf(user, user.control(id::GrossTotal), "display-only");
    ASSERT_FALSE(shot.isNull());
    for (const int x : {shot.width() / 8, shot.width() / 4}) EXPECT_EQ(colourAt(shot, x, shot.height() / 2), "#ffffff");
    user.press("Close");
    exit();
}

// The 3-D look's grey runs under a message's text as under the rest of its box.
TEST_F(Looks, AMessageBoxIsOneGreyUnderItsText) {
    start().menu("Data", "Backup").press("OK");
    ASSERT_EQ(user.boxText(), "The Backup has been Successful");
    const HWND box = user.front();
    const QImage shot = shotOf(user, box, "message");
    const RECT text = rectInParent(GetDlgItem(box, kMessageBoxTextId));
    EXPECT_EQ(colourAt(shot, text.right - 1, text.bottom - 1), colourAt(shot, 2, 2));
    user.answer("The Backup has been Successful");
    exit();
}

// A print view's button stands in a black edge, raised by a white bevel at its top and left and a shadow at its
// bottom and right.
TEST_F(Looks, APrintViewsButtonsAreFramedAndRaised) {
    start().menu("Options", "Financials").press("Trial").press("Print").tick("Preview").press("Run");
    const std::vector<HWND> buttons = user.controlsOfClass(print::kBitmapButtonClass);
    ASSERT_FALSE(buttons.empty());
    const QImage shot = shotOf(user, buttons.front(), "print-button");
    const int right = shot.width() - 1, bottom = shot.height() - 1;
    const auto named = [](COLORREF colour) {
        return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)).name().toStdString();
    };
    EXPECT_EQ(colourAt(shot, 0, bottom / 2), "#000000");
    EXPECT_EQ(colourAt(shot, right, bottom / 2), "#000000");
    EXPECT_EQ(colourAt(shot, 2, bottom / 2), "#ffffff");
    EXPECT_EQ(colourAt(shot, right / 2, 3), "#ffffff");
    EXPECT_EQ(colourAt(shot, right - 2, bottom / 2), named(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(colourAt(shot, right / 2, bottom - 3), named(GetSysColor(COLOR_BTNSHADOW)));
    user.key('X', support::kControl);
    exit();
}

}  // namespace
}  // namespace app
