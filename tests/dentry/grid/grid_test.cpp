/*
 * Drives a grid in an MDI dialog by simulated keys, clicks and window messages, then reads back
 * its lines, cursor and total box. The dialog's static callbacks find the running test through
 * test() and leave their traces in its counters and in savedTotals. A typed text passes its
 * column's check before it is taken; checkNet then brings the total up to date, and command stores
 * that total on Save or Post and empties the grid. An empty savedTotals therefore proves that a
 * refused cell kept the command from running.
 */
#include "dentry/grid/grid.h"

#include "dentry/services.h"
#include "dentry/widgets/meter.h"
#include "platform/window/message_box.h"
#include "platform/window/scroll.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

using namespace builder;
using support::kAlt;
using support::kShift;
using Lines = std::vector<std::string>;

enum Id { Reference = 100, Batch, Code, Name, Details, Date, Net, Total, Save, Post };
constexpr int kBatchDialog = 10, kFinderDialog = 11, kNominals = 258;

// A batch of lines whose codes must begin with 4.
class GridTest : public support::TestClient {
public:
    GridTest() {
        finders[kNominals] = kFinderDialog;
        publish(Dialog(kFinderDialog, "Finder").buttons({ok(), cancel()}));
        form =
            open(Dialog(kBatchDialog, "Batch", Kind::Mdi)
                     .handlers({}, function(command))
                     .on(kGridDoubleClick, function(doubleClicked))
                     .form({{"&Reference", text(Reference, 6)}})
                     .add(builder::grid(Batch, {{"Code", code(Code).check(function(checkCode)).lookup(kNominals)},
                                                {"Name", shown(Name, 20)},
                                                {"Details", text(Details, 30)},
                                                {"Date", date(Date)},
                                                {"Net", amount(Net).check(function(checkNet)).total(amount(Total))}})
                              .lines(6))
                     .buttons({button(Save, "&Save"), button(Post, "&Post").withPicture("bank1"), builder::close()}));
        grid = form.control(Batch);
    }

    // The callbacks are static functions without an object. The cast holds because this fixture
    // sets them up and they are called while its test is the current one.
    static GridTest& test() { return static_cast<GridTest&>(current()); }

    // Counts its calls even when it refuses, so a test can tell a skipped check from a passed one.
    // A code that begins with 4 also fills the Name cell: 4001 gives "Sales 4001".
    static bool checkCode(HWND dialog, HWND grid, int, TypedText text) {
        ++test().codeChecks;
        if (!text->starts_with('4')) {
            if (test().complains) MessageBox(dialog, "No such code", "Warning", MB_OK);
            return false;
        }
        FEFSETCELL(grid, Name, "Sales " + std::string(*text));
        return true;
    }

    static bool checkNet(HWND dialog, HWND grid, int, TypedText text) {
        // gridTotal adds up recorded amounts, so the new text has to be recorded before the total
        // is taken.
        FEFRECORDCELL(grid, text);
        Form(dialog).set(Total, gridTotal(grid, Net));
        return true;
    }

    static int command(const Event& event) {
        // A deleted line changes the sum without a check on a Net cell, so the total is worked out
        // anew here.
        if (event.id() == Batch && event.notification() == kGridLineDeleted) {
            event.dialog.set(Total, gridTotal(test().grid, Net));
        } else if (event.id() == Save || event.id() == Post) {
            test().savedTotals.push_back(event.dialog.amount(Total));
            FEFRESET(test().grid);
        } else if (event.id() == IDCANCEL) {
            ENDENTRY(event);
        }
        return 1;
    }

    static int doubleClicked(const Event&) { return ++test().doubleClicks; }

    std::pair<int, int> at() const { return {FEFGETCURRENTLINE(grid), FEFGETCURRENTID(grid)}; }
    bool editing() const { return GetFocus() == FEFGETEDITHANDLE(grid); }

    Form form;
    HWND grid;
    int codeChecks = 0;
    int doubleClicks = 0;
    bool complains = true;
    std::vector<double> savedTotals;
};

TEST_F(GridTest, ABatchIsTypedWithTheKeyboardAlone) {
    // The blank Tab after Goods skips the date; 1x2.5 is refused with a message, and 12.5 then
    // replaces it. On the second line F5 puts in the date and moves on to Net, where 7 is typed.
    // The total is 12.50 + 7.00 = 19.50.
    user.type("INV1\t4a-0\tGoods\t\t1x2.5\t").answer(kNotANumber).type("12.5\t4001\t\t").key(VK_F5).type("7\t");
    EXPECT_EQ(user.gridLines(), (Lines{"4A0|Sales 4A0|Goods||12.50", "4001|Sales 4001||26/12/26|7.00"}));
    EXPECT_EQ(user.text(Total), "19.50");
    EXPECT_TRUE(isGridModified(grid));

    user.tab();
    EXPECT_FALSE(editing());
    EXPECT_EQ(FEFGETLINECOUNT(grid), 2);

    user.fill("Reference", "INV2").tab();
    // The plus turns the enumerator into an int, so the pair has the type that at() returns.
    EXPECT_EQ(at(), std::pair(0, +Code));
    user.key(VK_F6);
    EXPECT_EQ(user.text(Total), "7.00");
    user.key(VK_TAB, kShift);
    EXPECT_EQ(GetFocus(), form.control(Reference));
}

TEST_F(GridTest, ARefusedCellKeepsItsTextAndStopsEveryWayOfSaving) {
    user.gridLine({"4000", "Goods", "", "10"}).type("999");
    user.tab().answer("No such code");
    user.press("Save").answer("No such code");
    user.key('S', kAlt).answer("No such code");
    complains = false;
    user.key('S', kAlt).key('P', kAlt).press("Save").press("Post");

    EXPECT_TRUE(savedTotals.empty());
    EXPECT_TRUE(editing());
    EXPECT_EQ(FEFGETEDITTEXT(grid), "999");
    EXPECT_EQ(user.gridLines().size(), 1u);

    // 998 is refused in silence, and 4001 replaces it instead of being added to it.
    user.type("998").tab().type("4001\t");
    EXPECT_EQ(user.cell(1, "Code"), "4001");
}

TEST_F(GridTest, SavingTakesTheCellBeingTypedAndTypingGoesOnInTheEmptiedGrid) {
    // The 5 is still in the editor when Alt+P is pressed. It must be checked and recorded first
    // for the total to be 10 + 5 = 15.
    user.gridLine({"4000", "Goods", "", "10"}).type("4001\t\t\t5").key('P', kAlt);
    EXPECT_EQ(savedTotals, std::vector{15.0});
    user.type("4002\tNext\t");
    EXPECT_EQ(user.gridLines(), Lines{"4002|Sales 4002|Next"});
}

TEST_F(GridTest, TheTotalIsRightBeforeACommandRunsWhenALineIsDropped) {
    user.gridLine({"4000", "", "", "10"}).gridLine({"4001", "", "", "20"}).clickCell(1, "Details");
    // Emptying the code by a call, and not by typing, leaves a line that still holds 10.00 but is
    // dropped on the way to Save. The command must see 20.00, not the old 30.00.
    FEFSETACTUALLINE(grid, 0);
    FEFSETCELL(grid, Code, "");
    FEFSETACTUALLINE(grid, 1);
    user.press("Save");
    EXPECT_EQ(savedTotals, std::vector{20.0});
}

TEST_F(GridTest, AButtonThatStartedGreyedStillChecksTheCellHoweverItIsEnabled) {
    const Form greyed = open(Dialog(13, "Greyed", Kind::Mdi)
                                 .handlers({}, function(command))
                                 .add(builder::grid(Batch, {{"Code", code(Code).check(function(checkCode))},
                                                            {"Net", amount(Net).total(amount(Total))}}))
                                 .buttons({button(Save, "&Save").readOnly()}));
    EnableWindow(greyed.control(Save), true);
    user.type("999");
    user.press("Save").answer("No such code");
    user.key('S', kAlt).answer("No such code");
    EXPECT_TRUE(savedTotals.empty());
}

TEST_F(GridTest, ALookUpLeavesThePartialCodeUncheckedAndFillsTheCell) {
    user.tab().type("BO").key(VK_F4);
    EXPECT_EQ(user.title(), "Finder");
    EXPECT_EQ(key, "BO");
    user.press("Cancel");
    EXPECT_EQ(FEFGETEDITTEXT(grid), "BO");
    // BO would fail checkCode, so a count of 0 shows that opening and cancelling the finder does
    // not check the cell.
    EXPECT_EQ(codeChecks, 0);

    user.key(VK_F4);
    // Stands in for a choice made in the finder. OK writes it to the cell and has it checked,
    // which fills Name, and the cursor passes over the display cell Name to Details.
    key = "4100";
    user.press("OK");
    EXPECT_EQ(user.gridLines(), Lines{"4100|Sales 4100"});
    EXPECT_EQ(at(), std::pair(0, +Details));
    EXPECT_TRUE(editing());
}

TEST_F(GridTest, TheFindButtonWorksOnTheCellBeingTypedAsF4Does) {
    user.gridLine({"4000", "Goods", "", "10"}).press("Find Code");
    EXPECT_EQ(key, "");
    user.press("Cancel").type("BO").press("Find Code");
    EXPECT_EQ(key, "BO");
    EXPECT_EQ(codeChecks, 1);
    key = "4001";
    user.press("OK");
    EXPECT_EQ(user.cell(1, "Name"), "Sales 4001");
    EXPECT_EQ(at(), std::pair(1, +Details));
}

TEST_F(GridTest, TypingSurvivesAMeterAndAVisitToAnotherWindow) {
    user.gridLine({"4000", "Goods", "", "10"}).fillCell(0, "Details", "Ha");
    user.run([&] {
        STARTMETERDIALOG("Working", 1, false, form);
        ENDMETERDIALOG();
    });
    // lf has to join the Ha typed before the meter came and went; had the text been selected on
    // return, it would have replaced Ha.
    user.type("lf");
    open(Dialog(12, "Other", Kind::Mdi).form({{"&Name", text(Name, 10)}}));
    user.activate("Batch").tab();
    EXPECT_EQ(user.gridLines(), Lines{"4000|Sales 4000|Half||10.00"});
    EXPECT_EQ(at(), std::pair(0, +Date));
}

TEST_F(GridTest, TheMouseAndThePageKeysMoveTheCursorAndEscapeCancels) {
    for (int line = 0; line < 20; ++line) user.gridLine({"4000", std::to_string(line)});
    user.key(VK_PRIOR).key(VK_PRIOR);
    EXPECT_EQ(at(), std::pair(8, +Code));

    user.fill("Reference", "X").fillCell(10, "Details", "Ten").clickCell(2, "Net");
    EXPECT_EQ(at(), std::pair(2, +Net));
    EXPECT_EQ(FEFGETPTR(grid, Details).text(), "2");
    EXPECT_EQ(user.cell(10, "Details"), "Ten");

    user.clickCell(2, "Code").type("9").escape();
    EXPECT_FALSE(IsWindow(form));
}

TEST_F(GridTest, TheScrollBarsTopChecksTheCellAndOnlyALeftDoubleClickIsPassedOn) {
    for (int line = 0; line < 20; ++line) user.gridLine({"4000", std::to_string(line)});
    user.fillCell(15, "Code", "999");
    const auto top = [&] { SendMessage(grid, WM_VSCROLL, SB_TOP, 0); };
    user.run(top).answer("No such code");
    EXPECT_EQ(at(), std::pair(15, +Code));

    user.fillCell(15, "Code", "4015").run(top);
    EXPECT_EQ(at(), std::pair(0, +Code));
    EXPECT_EQ(FEFGETEDITTEXT(grid), "4000");
    EXPECT_EQ(user.cell(15, "Name"), "Sales 4015");

    const HWND editor = FEFGETEDITHANDLE(grid);
    user.doubleClick(editor, {5, 5}, support::MouseButton::Middle);
    EXPECT_TRUE(IsWindow(form));
    EXPECT_EQ(doubleClicks, 0);
    user.doubleClick(editor, {5, 5});
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(GridTest, TheGridAndItsTotalFollowTheWindow) {
    const int details = FEFCALCEDITWIDTH(grid, 2);
    ShowWindow(GetParent(form), SW_SHOWMAXIMIZED);
    user.settle();
    EXPECT_GT(FEFCALCEDITWIDTH(grid, 2), details);
    EXPECT_NEAR(rectInParent(form.control(Total)).right, rectInParent(grid).left + gridCellRect(grid, 0, 4).right, 1);
}

}  // namespace
}  // namespace dentry
