// What the windows look like where it matters to the user.
#include <QImage>

#include "app/res/ids/batches.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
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

}  // namespace
}  // namespace app
