/*
 * Drives the program through its real windows and checks when explanatory card windows appear,
 * where they stand and when they go. The fixture finds a card by words in its text, so a test
 * follows one explanation from the pointer, focus or grid cell that calls it up to the action that
 * removes it. Checks that a card is there wait with a time limit, while checks right after an
 * action do not wait, because the change has to be immediate. The last test uses the same fixture
 * to check the drawing style of buttons and dialogs.
 */
#include "app/shell/dialogs/application.h"
#include "dentry/cards/card_window.h"
#include "dentry/frame.h"
#include "platform/base/files.h"
#include "platform/controls/button.h"
#include "platform/window/metrics.h"
#include "support/journey/journey.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Absence can only be shown by waiting, so this has to exceed the delay before a card appears
// under a resting pointer. With a shorter time the tests of the switched-off setting would pass
// even if the card were merely late.
constexpr int kLongerThanHover = 3400;  // milliseconds
constexpr int kLongerThanPause = 1200;
constexpr int kSoonerThanAPause = 400;  // a card comes at once, and nobody pauses that briefly

class HintCards : public support::Journey {
protected:
    // The card whose text has these words.
    static HWND card(std::string_view words) {
        // A hidden card or another window with the same words does not count: class, visibility
        // and text must all match. The result is a null handle when nothing matches, so the tests
        // use it directly as a yes or no.
        for (const HWND window : childWindows({})) {
            const bool matches = GetWindowText(window).find(words) != std::string::npos;
            if (isOfClass(window, dentry::kCardClass) && IsWindowVisible(window) && matches) return window;
        }
        return {};
    }

    // Returns true as soon as the card is found and false once the given milliseconds have run
    // out. A test that expects no card therefore uses up the whole time, which is why those pass a
    // short limit instead of the ten-second default.
    bool comes(std::string_view words, int within = 10'000) {
        return user.waitUntil([words] { return !!card(words); }, within);
    }

    // The whole screen, for people to judge where the card stands and how it reads.
    void photograph(const std::string& name) {
        ASSERT_TRUE(platform::makeFolders(GALLERY_FOLDER));
        user.screenshot(GALLERY_FOLDER "/card-" + name + ".png");
    }

    void pointAtToolbar(int index) { user.mouseMove(dentry::DEGETTOOLBAR(frame())[index].window, {20, 20}); }

    // The option sits in the inner dialog that Defaults opens. OK leaves that dialog and Save
    // leaves the preferences, so both presses are needed before the change counts.
    void untickInDefaults(std::string_view option) {
        user.menu("Defaults", "Company Preferences").fill("Name", "Acme");
        user.press("Defaults").tick(option, false).press("OK").press("Save");
    }
};

TEST_F(HintCards, ExplainTheToolbarUntilSwitchedOff) {
    start();
    pointAtToolbar(0);
    // The card must not be there the moment the pointer arrives; it comes only after a wait.
    EXPECT_FALSE(card("sell to"));
    ASSERT_TRUE(comes("sell to"));
    photograph("toolbar");
    pointAtToolbar(1);
    // There is no wait here: once one card is showing, moving to the next button swaps the text at
    // once.
    EXPECT_TRUE(card("buy from") && !card("sell to"));
    user.mouseMove(application().client, {300, 300});
    EXPECT_FALSE(card("buy from"));

    untickInDefaults("Toolbar Help");
    pointAtToolbar(0);
    EXPECT_FALSE(comes("sell to", kLongerThanHover));
    exit();
    // Starting again shows that the choice was stored and did not just live in the running
    // program.
    start();
    pointAtToolbar(1);
    EXPECT_FALSE(comes("buy from", kLongerThanHover));
}

TEST_F(HintCards, ExplainAFieldAtOnceAndWhileItIsTypedInto) {
    start().menu("Defaults", "Company Preferences").press("Defaults");
    const HWND port = user.control("Port");
    user.click(port);
    ASSERT_TRUE(comes("Where the modem is", kSoonerThanAPause));
    EXPECT_EQ(GetFocus(), port);
    photograph("field");

    const std::string device = user.text("Port");
    // End puts the caret behind the existing text, so the typed 0 is appended and the whole device
    // name can be compared afterwards.
    user.key(VK_END).type("0");
    EXPECT_EQ(user.text("Port"), device + "0");
    EXPECT_TRUE(card("Where the modem is"));

    // The same right click is made twice: the first brings the card and the second takes it away.
    for (const bool shown : {true, false}) {
        user.click(user.control("Delay"), {5, 5}, support::MouseButton::Right);
        EXPECT_EQ(!!card("Seconds to wait"), shown);
    }
}

TEST_F(HintCards, LetAClickThroughToWhatTheyCover) {
    start().menu("Defaults", "Company Preferences");
    ASSERT_TRUE(comes("heads every report"));
    // The card stands clear of the fields, so a field is put under it to be clicked through it.
    const HWND street = user.control("Street1");
    const RECT place = GetWindowRect(card("heads every report"));
    const POINT corner = ScreenToClient(GetParent(street), {place.left + 12, place.top + 20});
    // The field's corner goes 5 pixels left of and above the point (12, 20) of the card. A press
    // at that point of the card therefore lands at (5, 5) of the field, which is also where the
    // button is let go below.
    MoveWindow(street, corner.x - 5, corner.y - 5, 60, 24);
    user.mouseDown(card("heads every report"), {12, 20});
    EXPECT_EQ(GetFocus(), street);
    EXPECT_FALSE(card("heads every report"));
    user.mouseUp(GetFocus(), {5, 5});
}

TEST_F(HintCards, StayOnTheScreenWhenTheWindowHangsOverItsEdge) {
    start();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    ShowWindow(frame(), SW_RESTORE);
    // The window is 1000 wide and starts 600 before the right edge, so 400 pixels hang over while
    // its middle is 100 pixels inside.
    MoveWindow(frame(), screenWidth - 600, 40, 1000, 650);  // its middle still on the screen
    user.menu("Defaults", "Company Preferences");
    ASSERT_TRUE(comes("heads every report"));
    const RECT place = GetWindowRect(card("heads every report"));
    EXPECT_LE(place.right, screenWidth);
    EXPECT_GE(place.left, 0);
}

TEST_F(HintCards, FollowTheColumnsOfAGrid) {
    start().menu("Options", "Nominal Ledger").press("Journals").clickCell(0, "N/C");
    EXPECT_TRUE(comes("One line for each"));
    user.type("4000\t");
    EXPECT_FALSE(card("One line for each"));
    ASSERT_TRUE(comes("What the line is for"));
    photograph("grid-column");
    // The card may touch the cell being edited but not cover it, so its top is at or below the
    // cell's bottom.
    EXPECT_GE(GetWindowRect(card("What the line is for")).top, GetWindowRect(GetFocus()).bottom);
}

// A dialog's card is dragged by the strip along its top, and the box at the strip's left closes it.
TEST_F(HintCards, OfDialogsMoveByTheirStripAndEndWithTheCloseBox) {
    constexpr std::string_view kWords = "The company's name, address";
    constexpr POINT kOnStrip{60, 6}, kOnCloseBox{6, 6};
    start().menu("Defaults", "Company Preferences");
    ASSERT_TRUE(comes(kWords));
    photograph("dialog");
    const HWND focus = GetFocus();
    const RECT before = GetWindowRect(card(kWords));
    user.mouseDown(card(kWords), kOnStrip).mouseMove(card(kWords), {kOnStrip.x + 30, kOnStrip.y + 20});
    // The card has followed the pointer by then, so the release is again at (60, 6) of the card
    // although the pointer itself moved by (30, 20).
    user.mouseUp(card(kWords), kOnStrip);
    EXPECT_EQ(GetWindowRect(card(kWords)), before.moved(30, 20));
    EXPECT_EQ(GetFocus(), focus);

    // The press starts on the box but the pointer is at x 46 when the button goes up. Closing
    // needs both the press and the release on the box, so the card stays.
    user.mouseDown(card(kWords), kOnCloseBox).mouseMove(card(kWords), {kOnCloseBox.x + 40, kOnCloseBox.y});
    user.mouseUp(card(kWords), {kOnCloseBox.x + 40, kOnCloseBox.y});
    EXPECT_TRUE(card(kWords)) << "let go away from the box";
    user.click(card(kWords), kOnCloseBox);
    EXPECT_FALSE(card(kWords));
    EXPECT_EQ(GetFocus(), focus);
    user.escape().menu("Defaults", "Company Preferences");
    // A card closed by its box stays away when the same dialog is opened again in the same run.
    EXPECT_FALSE(comes(kWords, kLongerThanPause));
}

using Look3D = HintCards;

// With the look, push buttons are shaded and the dialogs are drawn by the look itself.
TEST_F(Look3D, FollowsTheSetting) {
    // Reads the look from two independent signs, the relief style of a button and the window
    // procedure of the inner dialog, and fails the test if they disagree. It ends with two
    // escapes, one for each dialog it opened, so it can be called again from the main window.
    const auto hasLook = [this] {
        user.menu("Defaults", "Company Preferences");
        const bool relief = GetWindowStyle(user.control("Save")) & BS_RELIEF;
        user.press("Defaults");
        const bool styled = GetWindowProc(user.front()) != DefDlgProc;
        user.escape().escape();
        EXPECT_EQ(relief, styled);
        return relief && styled;
    };
    start();
    EXPECT_TRUE(hasLook());
    untickInDefaults("Use 3D Effect");
    EXPECT_FALSE(hasLook());
}

}  // namespace
}  // namespace app
