/*
 * Exercises the percentage bar and the docked toolbars on a fresh frame window, with a scripted
 * user pressing buttons and letting messages run. A bar disables the frame while it is up and must
 * enable it again. Toolbars take over the frame's window procedure and must hand it back.
 */
#include <gtest/gtest.h>

#include "controls/percentage_bar.h"
#include "controls/toolbar.h"
#include "support/operator/operator.h"

using namespace platform;

namespace controls {
namespace {

class Controls : public testing::Test {
protected:
    Controls() {
        RegisterClass({.lpfnWndProc = DefWindowProc, .lpszClassName = "Plain"});
        frame = CreateWindow({"Plain", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300});
    }

    support::Operator user;
    HWND frame;
};

TEST_F(Controls, AModalBarRunsItsWorkToTheEndOrUntilCancelled) {
    int result = -1;
    int steps = 0;
    int wanted = 3;
    const auto work = [&] {
        result = CREATEPERCENTAGEBAR(
            frame, [&](HWND, bool) { return ++steps == wanted ? kBarFinished : kBarAgain; }, 1);
    };
    user.run(work);
    EXPECT_TRUE(user.waitUntil([&] { return result == 0; }));
    EXPECT_EQ(steps, 3);

    // The count goes on from 3 and so does not meet -1; the work keeps asking to be called again
    // until Cancel ends it.
    wanted = -1;
    user.run(work).press("Cancel");
    EXPECT_EQ(result, kBarCancelled);
    EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(Controls, AModelessBarHoldsItsOwnerUntilCancelledAndKeepsAQuit) {
    const HWND bar = CREATEPERCENTAGEBAR(frame);
    UPDATEPERCENTAGEBAR(bar, 40);
    EXPECT_EQ(GetWindowLong(GetDlgItem(bar, kBarControl), 0), 40);
    EXPECT_FALSE(IsWindowEnabled(frame));
    user.run([&] {
        // Asking about an abort must not swallow a waiting quit: GetMessage still returns false
        // for it and finds the code 7.
        PostQuitMessage(7);
        EXPECT_FALSE(QUERYPERCENTAGEBARABORT(bar));
        MSG message;
        EXPECT_FALSE(GetMessage(message));
        EXPECT_EQ(message.wParam, 7u);
    });

    user.press("Cancel");
    EXPECT_TRUE(QUERYPERCENTAGEBARABORT(bar));
    EXPECT_FALSE(DESTROYPERCENTAGEBAR(bar));
    EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(Controls, ToolbarsFollowTheirEdgesAndLeaveTheRestToTheFillWindow) {
    const HWND fill = CreateWindow({.lpszClass = "Plain", .style = WS_CHILD | WS_VISIBLE, .hwndParent = frame});
    const DialogTemplate bar{.style = WS_CHILD | WS_VISIBLE, .cx = 20, .cy = 10};
    const HWND top = CREATETOOLBAR(frame, bar, {Edge::Top, true, fill});
    const HWND right = CREATETOOLBAR(frame, bar, {Edge::Right, false, fill});
    MoveWindow(frame, 50, 50, 600, 500);
    user.settle();

    const RECT client = GetClientRect(frame);
    // Template sizes are dialog units: here 10 high becomes 20 pixels and 20 wide becomes 35. The
    // top bar spans the frame, and the fill window gets what lies below it and left of the other
    // bar.
    EXPECT_EQ(rectInParent(top), (RECT{0, 0, client.right, 20}));
    EXPECT_EQ(rectInParent(fill), (RECT{0, 20, client.right - 35, client.bottom}));
    DestroyWindow(top);
    // One toolbar is left, so the frame's procedure stays replaced until that one goes too.
    EXPECT_NE(GetWindowProc(frame), DefWindowProc);
    DestroyWindow(right);
    EXPECT_EQ(GetWindowProc(frame), DefWindowProc);
}

}  // namespace
}  // namespace controls
