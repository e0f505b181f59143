// The framework's keys, frames and totals, and its hint-card file, as a user meets them.
#include <algorithm>

#include "dentry/cards/card_file.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "platform/base/settings.h"
#include "platform/window/mdi.h"
#include "platform/window/metrics.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

using namespace builder;
using Framework = support::TestClient;

constexpr int kFixed = 10, kGrowing = 11, kBatch = 12;
enum Id { Name = 100, List, Grid, Code, Net, NetTotal, Tax, TaxTotal };

Dialog fixed(int number = kFixed) {
    return Dialog(number, "Fixed " + std::to_string(number), Kind::Mdi)
        .form({{"&Name", text(Name, 10)}})
        .buttons({ok(), cancel()});
}

Dialog growing() {
    return Dialog(kGrowing, "Growing", Kind::Mdi)
        .add(listView(List, {}, {{"Name", text(Name, 30)}}))
        .buttons({builder::close()});
}

bool isFunctionKey(const platform::MSG& message) {
    return message.message == kFunctionKey;
}

TEST_F(Framework, FunctionKeysReachTheApplicationWithCtrlHeldButCtrlF6) {
    // Each row says whether the key must reach the application's frame. F1, F3 and F12 do so with
    // Ctrl held, F6 does so without it but not with it, and F5 and Ctrl+F10 do not.
    const struct {
        UINT key;
        support::Held held;
        bool sent;
    } cases[] = {
        {VK_F3, support::kNone, true},     {VK_F3, support::kControl, true},   {VK_F1, support::kControl, true},
        {VK_F12, support::kControl, true}, {VK_F6, support::kNone, true},      {VK_F6, support::kControl, false},
        {VK_F5, support::kNone, false},    {VK_F10, support::kControl, false},
    };
    open(fixed());
    for (const auto& [key, held, sent] : cases) {
        // Without this, a message left from the row before would pass for one sent by the present
        // key.
        frameHeard.clear();
        user.key(key, held);
        const auto heard = std::ranges::find_if(frameHeard, isFunctionKey);
        EXPECT_EQ(heard != frameHeard.end(), sent) << key << " " << held;
        // EXPECT_EQ lets the loop go on after a failure, so the end iterator must be ruled out
        // again before heard is read.
        if (sent && heard != frameHeard.end()) {
            EXPECT_EQ(heard->wParam, key);
        }
    }
}

TEST_F(Framework, AFrameWithNoRememberedPlaceOpensInTheCorner) {
    open(fixed(kFixed));
    open(growing());
    // Both frames must stand at 0, 0, so the second is not stepped down and right from the first
    // as cascaded windows would be.
    for (const HWND frame : childWindows(mdiClient)) {
        const RECT place = rectInParent(frame);
        EXPECT_EQ(place.left, 0) << GetWindowText(frame);
        EXPECT_EQ(place.top, 0) << GetWindowText(frame);
    }
}

TEST_F(Framework, ANewFrameIsMaximisedLikeTheActiveOneOrAsTheSettingSays) {
    // The form's window is a child of its MDI frame, and it is the frame that can be maximised,
    // hence GetParent.
    const auto openedMaximised = [&](int number) { return IsZoomed(GetParent(open(fixed(number)).window())); };

    EXPECT_FALSE(openedMaximised(kFixed));
    ShowWindow(activeMdiChild(mdiClient), SW_SHOWMAXIMIZED);
    user.settle();
    EXPECT_TRUE(openedMaximised(kFixed + 10));  // though it has no maximise box
    // With no active frame left to copy, the next opening depends on the setting alone.
    user.run([&] { DECLOSEALLCHILDREN(frame); });

    WritePrivateProfileString("Tolbane", "MaximizeMDI", "1");
    EXPECT_TRUE(openedMaximised(kFixed + 20));
    WritePrivateProfileString("Tolbane", "MaximizeMDI", "0");
    // The frame just opened is maximised and would pass that on to the next one, hiding the effect
    // of the 0.
    user.run([&] { DECLOSEALLCHILDREN(frame); });
    EXPECT_FALSE(openedMaximised(kFixed + 30));
}

TEST_F(Framework, TheApplicationWindowTakesExactlyTheRoomOfAMaximisedDialog) {
    const RECT before = GetWindowRect(frame);
    // 1200 by 150 is wider and lower than the room a maximised dialog needs, so a correct result
    // must both shrink the width and raise the height. The two ASSERTs on least make sure of that
    // start.
    MoveWindow(frame, before.left, before.top, 1200, 150);
    WritePrivateProfileString("Tolbane", "MaximizeMDI", "1");
    const Form form = open(growing());
    ASSERT_TRUE(IsZoomed(GetParent(form.window())));
    MINMAXINFO least{};
    MAINWINDOWMINMAX(least, frame);
    ASSERT_GT(least.ptMinTrackSize.y, 150);
    ASSERT_LT(least.ptMinTrackSize.x, 1200);
    const RECT after = GetWindowRect(frame);
    EXPECT_EQ(after.width(), least.ptMinTrackSize.x);  // narrower than it was, since it was too low
    EXPECT_EQ(after.height(), least.ptMinTrackSize.y);
}

TEST_F(Framework, TotalBoxesStandOnTheGridsBottomBorderUnderTheirColumns) {
    const Form form = open(Dialog(kBatch, "Batch", Kind::Mdi)
                               .add(builder::grid(Grid, {{"Code", code(Code)},
                                                         {"Net", amount(Net).total(amount(NetTotal))},
                                                         {"Tax", amount(Tax).total(amount(TaxTotal))}}))
                               .buttons({builder::close()}));
    const RECT grid = rectInParent(form.control(Grid));
    // Pairs a column's position in the grid, counted from 0, with the id of its total box.
    // gridCellRect measures from the grid's own corner, so grid.left has to be added before
    // comparing with the box.
    for (const auto& [column, total] : {std::pair{1, NetTotal}, {2, TaxTotal}}) {
        const RECT cell = gridCellRect(form.control(Grid), 0, column);
        const RECT box = rectInParent(form.control(total));
        EXPECT_EQ(box.top, grid.bottom - 1) << total;
        EXPECT_EQ(box.left, grid.left + cell.left) << total;
        EXPECT_EQ(box.right, grid.left + cell.right + 1) << total;
    }
}

TEST(HintCardFile, ADamagedEntryLeavesOnlyItsOwnDialogWithoutCards) {
    const HintCards cards{{10, {{100, 0, "Ten"}}}, {20, {{100, 0, "Twenty"}}}, {30, {{100, 0, "Thirty"}}}};
    std::string bytes = encodeHintCards(cards);
    // 2 + 12 + 4 gives 18, so the byte changed is bytes[21]. The entries for dialogs 10 and 30
    // stay whole and must still be read.
    constexpr std::size_t kSecondEntryOffset = 2 + 12 + 4;
    bytes[kSecondEntryOffset + 3] = '\x7F';  // its block lies beyond the end of the file
    const HintCards read = decodeHintCards(bytes);
    EXPECT_EQ(findHint(read, 10, 100), "Ten");
    // A dialog whose entry cannot be used gives an empty hint, not an error.
    EXPECT_EQ(findHint(read, 20, 100), "");
    EXPECT_EQ(findHint(read, 30, 100), "Thirty");

    std::string more = encodeHintCards(cards);
    more[0] = '\x09';  // more entries than the file holds: those it does hold are read
    EXPECT_EQ(findHint(decodeHintCards(more), 30, 100), "Thirty");
}

}  // namespace
}  // namespace dentry
