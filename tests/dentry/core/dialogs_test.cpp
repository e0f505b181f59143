/*
 * Opens dialogs from descriptions and checks how they close, keep their focus, resize, are
 * restored and share the frame with a toolbar or a host. A test publishes a description under a
 * number, or passes it to open, and later calls refer to the window by that number. The fixture
 * supplies the frame, the MDI client and the scripted user, and records the last result. Work that
 * may wait for the user goes through user.run, so that the script can go on answering.
 */
#include "dentry/fields.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "platform/base/settings.h"
#include "platform/window/mdi.h"
#include "platform/window/message_box.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

using namespace builder;
using Dialogs = support::TestClient;

constexpr int kDialog = 10, kOther = 11;
constexpr int kName = 100, kList = 101, kTotal = 102, kBalance = 103;

Dialog simple(int number, Kind kind) {
    return Dialog(number, "Window " + std::to_string(number), kind)
        .form({{"&Name", text(kName, 10)}})
        .buttons({ok(), cancel()});
}

Dialog ledger() {
    return Dialog(kDialog, "Ledger", Kind::Mdi)
        .add(listView(kList, {}, {{"Name", text(kName, 30)}, {"Balance", amount(kBalance).total(amount(kTotal))}}))
        .buttons({builder::close()});
}

TEST_F(Dialogs, EveryWayOutButOkReadsAsCancelled) {
    publish(simple(kDialog, Kind::Modal));
    publish(Dialog(kOther, "Pictures")
                .form({{"&Name", text(kName, 10)}})
                .buttons({ok().withPicture("bank1"), cancel().withPicture("cash1")}));
    // From the name field one Tab reaches OK and two reach Cancel, so Enter must follow the
    // focused button there and not the default one. The picture buttons have to behave alike.
    const struct {
        int dialog;
        std::function<void()> leave;
        bool cancelled;
    } ways[] = {
        {kDialog, [&] { user.enter(); }, false},
        {kDialog, [&] { user.closeWindow(); }, true},
        {kDialog, [&] { user.key(VK_F4, support::kAlt); }, true},
        {kDialog, [&] { user.tab().tab().enter(); }, true},
        {kDialog, [&] { user.run([&] { CLOSEALLDIALOGS(frame); }); }, true},
        {kOther, [&] { user.tab().tab().enter(); }, true},
        {kOther, [&] { user.tab().enter(); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        open(way.dialog);
        way.leave();
        EXPECT_EQ(result, way.cancelled ? DialogResult::Cancelled : DialogResult::Accepted);
        // The question is put by number when the window has already gone, so the outcome must be
        // kept apart from the window.
        EXPECT_EQ(WASDIALOGCANCELLED(way.dialog, frame), way.cancelled);
        EXPECT_FALSE(GETDLGHANDLE(way.dialog, frame));
    }
}

TEST_F(Dialogs, OneThatFailsToOpenReadsAsCancelled) {
    // Nothing was published under 10 in this test, so there is no description to open. The result
    // is NotOpened, yet the cancelled query answers yes.
    open(kDialog);
    user.answer("Can't load resource DlgNo = 10");
    EXPECT_EQ(result, DialogResult::NotOpened);
    EXPECT_TRUE(WASDIALOGCANCELLED(kDialog, frame));
}

TEST_F(Dialogs, StorageOutlivesTheWindowUntilTheHandlerReturns) {
    // ENDENTRY closes the dialog in the middle of the handler, and its text must still be readable
    // on the next line. The handler captures nothing, so it passes the text out through the
    // current client's key.
    const FieldHandler endThenRead = [](const Event& event) {
        ENDENTRY(event);
        TestClient::current().key = event.dialog.text(kName);
        return 1;
    };
    const Form form = open(simple(kDialog, Kind::Modeless).onCommand(IDOK, function(endThenRead)));
    user.type("ACME\n");
    EXPECT_EQ(key, "ACME");
    // After the handler has returned, the form no longer leads to a dialog number, hence -1.
    EXPECT_EQ(GETDLGENTRYNOERROR(form), -1);
}

TEST_F(Dialogs, AnOpenWindowIsBroughtForwardWithItsFocus) {
    const Form first = open(simple(kDialog, Kind::Mdi));
    user.tab();
    open(simple(kOther, Kind::Mdi));
    EXPECT_EQ(GETACTIVESCREENNO(frame), kOther);
    EXPECT_EQ(rectInParent(user.front()).left, rectInParent(GetParent(first)).left);  // both in the corner

    // Opening by number finds the existing window: the same handle comes back, the result says
    // that nothing new was opened, and the focus is still on OK, where the Tab left it.
    EXPECT_EQ(open(kDialog).window(), first.window());
    EXPECT_EQ(result, DialogResult::NotOpened);
    EXPECT_EQ(GetFocus(), first.control(IDOK));

    user.key(VK_F3);
    EXPECT_EQ(frameHeard.back().message, kFunctionKey);
    EXPECT_EQ(HWND::from(frameHeard.back().lParam), first.window());

    user.closeWindow();
    EXPECT_EQ(user.title(), "Window 11");
    user.run([&] { DECLOSEALLCHILDREN(frame); });
    EXPECT_FALSE(ANYOPENMDIWINDOWS(frame));
    EXPECT_FALSE(GETDLGHANDLE(kOther, frame));
}

TEST_F(Dialogs, AWindowCanBeReopenedBeforeItsFrameHasGone) {
    const Form first = open(simple(kDialog, Kind::Mdi));
    user.run([&] {
        // Both calls are made in one run, with no return to the message loop between them, so the
        // new window must not be mistaken for the one on its way out. One child has to remain.
        first.cancel();
        ADDENTRY(&module, frame, kDialog, frame);
    });
    EXPECT_TRUE(IsWindow(GETDLGHANDLE(kDialog, frame)));
    EXPECT_EQ(childWindows(mdiClient).size(), 1u);
}

TEST_F(Dialogs, EnlargingAWindowGrowsItsListAndIsRemembered) {
    Form form = open(ledger());
    EXPECT_GT(rectInParent(GetParent(form)).height(), 600) << "a list starts as tall as there is room";
    // The height is first cut to 500, and the window then grows by 101 across and 51 down and
    // moves by 30 and 20.
    MoveWindow(GetParent(form), 0, 0, rectInParent(GetParent(form)).width(), 500);
    const RECT list = rectInParent(form.control(kList));
    const RECT button = rectInParent(form.control(IDCANCEL));
    const RECT place = rectInParent(GetParent(form));
    const RECT larger = RECT{0, 0, place.width() + 101, place.height() + 51}.moved(30, 20);
    MoveWindow(GetParent(form), larger);

    user.press("Close");
    form = open(kDialog);
    EXPECT_EQ(rectInParent(GetParent(form)), larger);
    // The list takes up the whole growth at its right and bottom edges, while the button keeps its
    // size and moves by the same amounts.
    EXPECT_EQ(rectInParent(form.control(kList)), (RECT{list.left, list.top, list.right + 101, list.bottom + 51}));
    EXPECT_EQ(rectInParent(form.control(IDCANCEL)), button.moved(101, 51));
    EXPECT_GT(rectInParent(form.control(kTotal)).right, list.right);
}

TEST_F(Dialogs, OnlyPermittedScreensAreRestored) {
    open(simple(kDialog, Kind::Mdi));
    open(simple(kOther, Kind::Mdi));
    publish(simple(13, Kind::Modal));
    user.run([&] {
        DESAVESCREENS(frame);
        DECLOSEALLCHILDREN(frame);
        WritePrivateProfileString("TolbaneDENTRY", "dlgLib[12]", "99");
        // Beside the saved screens the settings now name 13, which is modal, and 14, which has no
        // description; neither may open. The filter turns down 10, so 11 is the one that comes
        // back.
        for (const char* modalOrUnknown : {"dlgLib[13]", "dlgLib[14]"})
            WritePrivateProfileString("TolbaneDENTRY", modalOrUnknown, "-1");
        DERESTORESCREENS(frame, [](int number) { return number != kDialog; });
    });
    EXPECT_FALSE(GETDLGHANDLE(kDialog, frame));
    EXPECT_TRUE(GETDLGHANDLE(kOther, frame));
    // A modal 13 would still be holding the run at this point.
    EXPECT_FALSE(user.running());
}

TEST_F(Dialogs, AnMdiDialogCanFillACallersWindow) {
    publish(simple(kDialog, Kind::Mdi));
    RegisterClass({.lpfnWndProc = DefWindowProc, .lpszClassName = "Borrowed"});
    const HWND host =
        CreateWindow({.lpszClass = "Borrowed", .style = WS_POPUP | WS_CAPTION | WS_VISIBLE, .hwndParent = frame});
    // The host window takes the place of the MDI child: the dialog number can be read from it, and
    // cancelling the dialog destroys it as well.
    user.run([&] { ADDENTRY(0, host, kDialog, frame); });
    EXPECT_EQ(GETMDIDLGENTRY(host), kDialog);
    user.press("Cancel");
    EXPECT_FALSE(GETDLGHANDLE(kDialog, frame));
    EXPECT_FALSE(IsWindow(host));
}

TEST_F(Dialogs, EnterRestoresAMinimisedWindowAndEscapeClosesItAlone) {
    open(simple(kOther, Kind::Mdi));
    open(simple(kDialog, Kind::Mdi));
    user.run([&] { DEMINIMISEALL(frame); }).enter().type("AB");
    EXPECT_EQ(Form(GETDLGHANDLE(GETACTIVESCREENNO(frame), frame)).text(kName), "AB");
    user.run([&] { DEMINIMISEALL(frame); }).escape();
    // The test does not fix which of the two closes, so it counts the open ones: one must be left.
    EXPECT_EQ(!!GETDLGHANDLE(kDialog, frame) + !!GETDLGHANDLE(kOther, frame), 1);
    EXPECT_TRUE(IsWindow(frame));
}

TEST_F(Dialogs, AGridGetsTheFocusBackFromAnotherWindowOrABox) {
    open(Dialog(kDialog, "Lines", Kind::Mdi)
             .form({{"&Name", text(kTotal, 10)}})
             .add(grid(kList, {{"Name", text(kName, 10)}, {"Net", amount(kBalance)}})));
    user.type("\tAB\t");
    open(simple(kOther, Kind::Mdi));
    // The 5 lands in the Net cell that had the focus before the other window opened, and CD starts
    // the second line. The 6 typed after the box then goes into that line's Net cell.
    user.escape().type("5\tCD\t");
    user.run([&] { MessageBox(frame, "Hello", ""); }).answer("Hello").type("6\t");
    const HWND lines = user.control(kList);
    EXPECT_EQ(gridCellText(lines, 0, kBalance) + ' ' + gridCellText(lines, 1, kBalance), "5.00 6.00");
}

TEST_F(Dialogs, InsideAHostTheyStillGetTheirKeys) {
    publish(simple(kDialog, Kind::Mdi));
    user.run([&] {
        // The running session is ended before a new one starts with the MDI client passed in as
        // the host's. Tab and Escape must work in it as before.
        DEEND(frame);
        DEINIT({.frame = frame, .client = module, .applicationName = "Tolbane", .hostClient = mdiClient});
    });
    const Form form = open(kDialog);
    user.type("AB\t");
    EXPECT_EQ(form.text(kName), "AB");
    EXPECT_EQ(GetFocus(), form.control(IDOK));
    user.escape();
    EXPECT_FALSE(ANYOPENMDIWINDOWS(frame));
}

TEST_F(Dialogs, TheToolbarTakesItsRoomFromTheMdiClient) {
    ToolbarButton buttons[] = {{10000, "Customers,cust1", 80}};
    DEINITTOOLBAR(buttons, 48, frame);
    // The bar is 48 high and the client begins one pixel further down, at 49.
    EXPECT_EQ(rectInParent(mdiClient).top, 49);
    DEHIDETOOLBAR(frame);
    EXPECT_EQ(rectInParent(mdiClient), GetClientRect(frame));
    // With 1 as the default, a 0 can only come from the setting that hiding wrote.
    EXPECT_EQ(GetPrivateProfileInt("Tolbane", "Toolbar", 1), 0);
    user.run([&] { DestroyWindow(frame); });
}

TEST_F(Dialogs, TheBuilderReportsFaultyDescriptions) {
    constexpr std::string_view kFirstColumn = "101 must begin with a shown column that every line fills";
    // Each faulty description takes the next number from 20 on, so that none is reported as
    // described twice instead of for its own fault.
    auto faulty = [next = 20]() mutable { return Dialog(next++, "Faulty"); };
    const struct {
        Dialog dialog;
        std::string_view fault;
    } cases[] = {
        {faulty().add(text(kName, 5)).add(amount(kName)), "100 is the id of two controls"},
        {faulty().add(grid(kList, {{"Net", amount(kBalance)}, {"Name", text(kName, 10)}})), kFirstColumn},
        {faulty().add(grid(kList, {{"", code(kName).hidden()}, {"Net", amount(kBalance)}})), kFirstColumn},
        {faulty().add(grid(kList, {{"Name", text(kName, 10)}, {"Net", amount(kName)}})),
         "100 is not a column id of its own"},
        {faulty().add(sketchPad(kName, 50, 50)), "100 needs kPaintSketchPad and kLayOut"},
        {faulty().keeps({text(kName, 5)}), "100 is a control, and cannot be kept"},
        {Dialog(1, "Unusable").add(text(kName, 5)), "1 is no dialog number"},
        {simple(kDialog, Kind::Modal), ""},
        {simple(kDialog, Kind::Modal), "10: is described twice"},
    };
    // The order of the rows counts: the first Window 10 is accepted without a message, and the
    // second, just like it, is the one reported.
    for (const auto& [dialog, fault] : cases) {
        SCOPED_TRACE(fault);
        publish(dialog);
        if (!fault.empty()) user.answer(fault);
    }
}

}  // namespace
}  // namespace dentry
