/*
 * Exercises picture buttons, the progress meter, the colour chooser and bitmap files the way a
 * user meets them. Most tests open a small dialog, send it keys and clicks through the test client
 * and then look at the windows, or at the commands that the dialog's handler has recorded. The
 * meter and colour calls are made inside user.run, followed by the user's answer to whatever they
 * show. The bitmap check needs no window and works on a small file held in memory.
 */
#include "dentry/core/state.h"
#include "dentry/services.h"
#include "dentry/widgets/bitmap_button.h"
#include "dentry/widgets/bitmap_file.h"
#include "dentry/widgets/colours.h"
#include "dentry/widgets/meter.h"
#include "dentry/widgets/pictures.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

using namespace builder;
using namespace std::string_literals;

// Numbered from 100 upwards; the command handler treats Field apart from the buttons.
enum Id { Field = 100, First, Second, Third };

class WidgetsTest : public support::TestClient {
public:
    // A handler is a plain function, so it reaches the running test through current(). Events of
    // the text field are left out, which leaves only button presses in the list.
    static int command(const Event& event) {
        if (event.id() != Field) static_cast<WidgetsTest&>(current()).commands.push_back(event.id());
        return 1;
    }

    // The text field comes first, so it holds the focus at the start and one Tab leads to the
    // first button.
    Form openButtons(unsigned firstStyle, unsigned secondStyle) {
        return open(Dialog(10, "Buttons")
                        .handlers({}, function(command))
                        .form({{"&Name", text(Field, 10)}})
                        .row({pictureButton(First, "&First", "bank1").style(firstStyle),
                              pictureButton(Second, "&Second", "cash1").style(secondStyle)})
                        .buttons({ok()}));
    }

    std::vector<int> commands;
};

// Alt+S fires Second and leaves the focus in the field. Tab then reaches First, which Enter and
// Space fire once each, and the mouse fires Second. First is disabled by the time of Alt+F, so
// that adds nothing and four commands remain.
TEST_F(WidgetsTest, APictureButtonFiresOnceByMouseEnterSpaceOrMnemonic) {
    const Form form = openButtons(0, 0);
    user.key('S', support::kAlt);
    EXPECT_EQ(GetFocus(), form.control(Field));
    user.tab().enter().key(VK_SPACE).press("Second");
    form.enable(First, false);
    user.key('F', support::kAlt);
    EXPECT_EQ(commands, (std::vector<int>{Second, First, First, Second}));
}

// First is pressed once and stays down until its second press. Second is sticky: a second press
// does not release it, only setButtonPressed does.
TEST_F(WidgetsTest, AToggleFlipsAndAStickyOneStaysDown) {
    const Form form = openButtons(kButtonToggle, kButtonToggle | kButtonSticky);
    user.press("First").press("Second").press("Second");
    EXPECT_TRUE(isButtonPressed(form.control(First)));
    EXPECT_TRUE(isButtonPressed(form.control(Second)));
    user.press("First");
    setButtonPressed(form.control(Second), false);
    EXPECT_FALSE(isButtonPressed(form.control(First)));
    EXPECT_FALSE(isButtonPressed(form.control(Second)));
}

// A picture of a scroll bar laid over a button takes no click of its own.
TEST_F(WidgetsTest, AScrollPictureLetsTheMouseThroughToWhatItCovers) {
    const Form form = openButtons(0, 0);
    const RECT under = rectInParent(form.control(First));
    const HWND picture = CreateWindow({.lpszClass = kScrollClass,
                                       .style = WS_CHILD | WS_VISIBLE,
                                       .x = under.left,
                                       .y = under.top,
                                       .cx = 16,
                                       .cy = under.height(),
                                       .hwndParent = form});
    ASSERT_TRUE(picture);
    // The click is aimed at the middle of the picture, 8 of its 16 pixels across, yet First must
    // be the one to report it.
    user.click(picture, {8, under.height() / 2});
    EXPECT_EQ(commands, std::vector<int>{First});
}

TEST_F(WidgetsTest, OnlyOneOptionOfAGroupIsDown) {
    const Form form = openButtons(kButtonOption, kButtonOption);
    // Without WS_GROUP, Second no longer starts a group of its own and joins the one that First
    // begins.
    SetWindowStyle(form.control(Second), GetWindowStyle(form.control(Second)) & ~WS_GROUP);
    user.press("First").press("Second");
    EXPECT_FALSE(isButtonPressed(form.control(First)));
    EXPECT_TRUE(isButtonPressed(form.control(Second)));
}

TEST_F(WidgetsTest, TheMeterDisablesItsOwnerShowsProgressAndCanBeCancelled) {
    user.run([&] { STARTMETERDIALOG("Posting", 1000, true, frame); });
    EXPECT_FALSE(IsWindowEnabled(frame));
    const HWND bar = user.controlsOfClass("~TPBar").at(0);
    user.run([] { EXPECT_FALSE(USERCANCELLEDMETER(339)); });
    // 339 of 1000 is 33.9 per cent, and the bar keeps the whole part, 33.
    EXPECT_EQ(GetWindowLong(bar, 0), 33);

    // The press only leaves a mark; the job learns of it the next time it reports progress, and
    // still has to end the meter itself.
    user.press("Cancel").run([] {
        EXPECT_TRUE(USERCANCELLEDMETER(400));
        ENDMETERDIALOG();
    });
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_FALSE(IsWindow(bar));
}

TEST_F(WidgetsTest, ASecondMeterEndsTheFirstAndAQuitOutlivesThePump) {
    const Form modal = openButtons(0, 0);
    // This meter may not be cancelled, so Escape changes nothing and its owner stays disabled.
    user.run([&] { STARTMETERDIALOG("One", 1, false, modal); }).escape();
    EXPECT_FALSE(IsWindowEnabled(modal));
    // Starting a second meter reports a coding error, closes the first and enables the first one's
    // owner again.
    user.run([&] { STARTMETERDIALOG("Two", 1, false, frame); }).answer("Internal Coding Error");
    EXPECT_FALSE(user.window("One"));
    EXPECT_TRUE(IsWindowEnabled(modal));

    // The progress call pumps messages and so meets the quit message. It has to put it back with
    // its exit code, or the program's main loop would never end.
    user.run([] {
        PostQuitMessage(7);
        EXPECT_FALSE(USERCANCELLEDMETER(1));
        MSG quit;
        EXPECT_FALSE(GetMessage(quit));
        EXPECT_EQ(quit.wParam, 7u);
        ENDMETERDIALOG();
    });
}

TEST_F(WidgetsTest, AChosenColourIsStoredAndACancelledOneIsNot) {
    user.run([&] { EXPECT_FALSE(SETCOLOR(frame, false)); }).cancelDesktopDialog();
    EXPECT_TRUE(KESTCOLORSON(frame));
    user.run([&] { EXPECT_TRUE(SETCOLOR(frame, false)); }).acceptDesktopDialog();
    EXPECT_FALSE(KESTCOLORSON(frame));
    // The stored text, read back, must give the same colour that is now in use.
    EXPECT_EQ(GETRGBCOLOR(GetPrivateProfileString("Tolbane", "RGB", "")), GETGLOBALCOLOR(kColourBackground, frame));
}

// Three pixels by two, in two colours.
const std::string kBitmap =
    "BM\x46\0\0\0\0\0\0\0\x3E\0\0\0"
    "\x28\0\0\0\3\0\0\0\2\0\0\0\1\0\1\0"s +
    std::string(24, '\0') + "\0\0\0\0\xFF\xFF\xFF\0\xA0\0\0\0\x40\0\0\0"s;

TEST(BitmapFileTest, CountsAndOffsetsMustFitTheFile) {
    EXPECT_TRUE(isSoundBitmapFile(kBitmap));
    // The file is 70 bytes long: 14 of file header, 40 of picture header, 8 for two colours and 8
    // for two rows, each padded to 4 bytes. Every shorter beginning has to be refused, the empty
    // one included.
    for (std::size_t length = 0; length < kBitmap.size(); ++length) {
        EXPECT_FALSE(isSoundBitmapFile(kBitmap.substr(0, length))) << length;
    }
    // The signature, the pixels' offset, the header's size, the width, the height, the depth and the colours used.
    for (const int place : {0, 10, 14, 18, 22, 28, 46}) {
        std::string damaged = kBitmap;
        // Only the lowest byte of each number changes. A width of 127 would need 16 bytes a row,
        // 32 in all, where the file has 8.
        damaged[place] = '\x7F';
        EXPECT_FALSE(isSoundBitmapFile(damaged)) << place;
    }
}

TEST_F(WidgetsTest, APictureFileFollowsItsText) {
    const std::string folder = joinPath(home.folder(), "BITMAP");
    ASSERT_TRUE(makeFolders(folder) && replaceFile(joinPath(folder, "logo.bmp"), kBitmap));
    stateOf(frame)->options.dataFolder = home.folder();

    const HWND picture = open(Dialog(10, "Picture").add(pictureFile(First, 50, 50))).control(First);
    // The same control is given each name in turn, so a name that fails must also drop the picture
    // before it. Case does not matter, but a path is refused even where it leads to the very file
    // that was found.
    for (const auto& [name, width] : {std::pair{"LOGO", 3}, {"missing", 0}, {"../BITMAP/logo", 0}}) {
        SetWindowText(picture, name);
        EXPECT_EQ(GETBITMAPWIDTH(picture), width) << name;
    }
}

}  // namespace
}  // namespace dentry
