/*
 * Checks the three-dimensional look that a program can opt into for its dialogs: which windows are
 * styled, what colours they take, and how its check boxes and radio buttons behave. The fixture
 * registers the program, opens a sample dialog with one control of each kind of interest, and
 * works it through a simulated operator. Results are read from window procedures, single pixels
 * and the commands that the dialog receives. Painting and input are handled as messages, so the
 * tests let the operator settle before they read pixels that have just changed.
 */
#include <gtest/gtest.h>

#include "look3d/look3d.h"
#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/draw/bitmaps.h"
#include "platform/draw/colours.h"
#include "platform/draw/dc.h"
#include "platform/draw/objects.h"
#include "platform/draw/shapes.h"
#include "platform/window/paint.h"
#include "support/operator/operator.h"

namespace look3d {
namespace {

using namespace platform;

enum Id { kName = 10, kTick, kGreyedTick, kFirstRadio, kSecondRadio, kGroup, kShape, kWhiteShape };

constexpr DWORD kTabStop = WS_VISIBLE | WS_TABSTOP;

// The order of the items matters: WS_GROUP on the first radio button opens a group that the second
// belongs to, and WS_GROUP on the shape after them ends it.
DialogTemplate sampleDialog(DWORD extraStyle = 0) {
    return {.caption = "Sample",
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE | extraStyle,
            .cx = 200,
            .cy = 120,
            .items = {{"Edit", "", kName, kTabStop | WS_BORDER, 10, 10, 80, 12},
                      {"Button", "&Tick", kTick, kTabStop | BS_AUTOCHECKBOX, 10, 30, 80, 12},
                      {"Button", "Greyed", kGreyedTick, kTabStop | BS_AUTOCHECKBOX | WS_DISABLED, 10, 44, 80, 12},
                      {"Button", "Options", kGroup, WS_VISIBLE | BS_GROUPBOX, 100, 26, 90, 40},
                      {"Button", "First", kFirstRadio, kTabStop | WS_GROUP | BS_AUTORADIOBUTTON, 106, 36, 70, 12},
                      {"Button", "Second", kSecondRadio, WS_VISIBLE | BS_AUTORADIOBUTTON, 106, 50, 70, 12},
                      {"Static", "", kShape, WS_VISIBLE | WS_GROUP | SS_BLACKFRAME, 10, 70, 40, 20},
                      {"Static", "", kWhiteShape, WS_VISIBLE | SS_GRAYRECT | kWhiteStatic, 60, 70, 40, 20},
                      {"Button", "OK", IDOK, kTabStop | BS_DEFPUSHBUTTON, 140, 96, 50, 14}}};
}

// The commands that the sample dialog's controls send it.
struct Commands {
    std::vector<int> ids;

    LRESULT operator()(HWND, UINT message, WPARAM wParam, LPARAM) {
        // The edit control's own notifications are left out, so `ids` holds only what the buttons
        // send. `wParam` is the control's identifier alone, which is why it can be compared and
        // stored as it is.
        if (message == WM_COMMAND && wParam != kName) ids.push_back(static_cast<int>(wParam));
        // True for WM_INITDIALOG leaves the first focus to the dialog manager; false for the rest
        // lets them be handled in the default way.
        return message == WM_INITDIALOG;
    }
};

class Look : public testing::Test {
protected:
    Look() { EXPECT_TRUE(HOOK3DTASK()); }
    ~Look() override {
        // A test may end with any number of registrations, and each needs its own UNHOOK3DTASK.
        // The loop goes on until one returns false, so that nothing carries over to the next test.
        while (UNHOOK3DTASK()) {
        }
    }

    HWND open(DWORD extraStyle = 0) {
        // `std::ref` makes the dialog record into the fixture's own `commands`; a copy would leave
        // the tests looking at an empty list.
        const HWND dialog = CreateDialogIndirect({}, sampleDialog(extraStyle), {}, std::ref(commands));
        user.settle();
        return dialog;
    }

    // A styled window has had its procedure replaced, so it no longer has the one that its class
    // was registered with.
    static bool styled(HWND window) { return GetWindowProc(window) != GetClassInfo(GetClassName(window))->lpfnWndProc; }

    // A brush handle does not tell its colour, so the brush paints a bitmap of one pixel and that
    // pixel is read back.
    static COLORREF colourOf(LRESULT brush) {
        const HDC memory = CreateCompatibleDC({});
        const Owned bitmap(CreateCompatibleBitmap(memory, 1, 1));
        SelectObject(memory, bitmap.get());
        FillRect(memory, {0, 0, 1, 1}, HBRUSH::from(brush));
        const COLORREF colour = GetPixel(memory, 0, 0);
        // The device context goes first, because a bitmap cannot be deleted while it is selected
        // into one; `Owned` deletes it on return.
        DeleteDC(memory);
        return colour;
    }

    static COLORREF pixel(HWND window, POINT at) {
        const ClientDC dc(window);
        return GetPixel(dc, at.x, at.y);
    }

    Commands commands;  // outlives the dialogs, which the operator destroys
    support::Operator user;
};

TEST_F(Look, DialogsAndTheirControlsAreStyledOnlyWhileTheProgramIsRegisteredAndNotPlain) {
    const HWND dialog = open();
    for (const int id : {kName, kTick, kFirstRadio, kGroup, kShape}) EXPECT_TRUE(styled(GetDlgItem(dialog, id))) << id;
    EXPECT_TRUE(styled(dialog));
    // The white shape and the push button keep their own procedures even in a styled dialog.
    EXPECT_FALSE(styled(GetDlgItem(dialog, kWhiteShape)));
    EXPECT_FALSE(styled(GetDlgItem(dialog, IDOK)));

    // This style keeps one dialog, and the controls in it, out of the look while the program is
    // still registered.
    const HWND plain = open(kPlainDialog);
    EXPECT_FALSE(styled(plain));
    EXPECT_FALSE(styled(GetDlgItem(plain, kTick)));

    // Opting in twice takes two opt-outs; a dialog made meanwhile keeps the look until it goes.
    EXPECT_TRUE(HOOK3DTASK());
    EXPECT_TRUE(UNHOOK3DTASK());
    EXPECT_TRUE(styled(open()));
    EXPECT_TRUE(UNHOOK3DTASK());
    EXPECT_FALSE(UNHOOK3DTASK());
    EXPECT_FALSE(styled(open()));
    EXPECT_TRUE(styled(dialog) && styled(GetDlgItem(dialog, kTick)));
    // Having the procedure is not enough: the older dialog must also still paint itself in the
    // look's grey after the last opt-out.
    InvalidateRect(dialog);
    user.settle();
    EXPECT_EQ(pixel(GetDlgItem(dialog, kTick), {1, 1}), kLightGrey);
}

TEST_F(Look, ControlsTakeTheLooksColoursAndFieldsSitInSunkenFrames) {
    const HWND dialog = open();
    const ClientDC dc(dialog);
    // Asks the dialog as a control does before it paints: the device context goes in `wParam`, the
    // control and its type in `lParam`, and the answer is the brush for the background.
    const auto ground = [&](int id, int type) {
        return colourOf(
            SendMessage(dialog, WM_CTLCOLOR, toParam(HDC(dc)), MAKELPARAM(GetDlgItem(dialog, id).index, type)));
    };
    EXPECT_EQ(ground(kName, CTLCOLOR_EDIT), kWhite);
    EXPECT_EQ(ground(kWhiteShape, CTLCOLOR_STATIC), kWhite);
    EXPECT_EQ(ground(kTick, CTLCOLOR_BTN), kLightGrey);
    // The answer also sets the text colour in the device context that was passed, and that is what
    // is read next.
    SendMessage(dialog, WM_CTLCOLOR, toParam(HDC(dc)), MAKELPARAM(GetDlgItem(dialog, kGreyedTick).index, CTLCOLOR_BTN));
    EXPECT_EQ(GetTextColor(dc), RGB(128, 128, 128));

    const RECT field = rectInParent(GetDlgItem(dialog, kName));
    const int middle = (field.top + field.bottom) / 2;
    // The frame is drawn on the dialog, around the field: dark on the left, white on the right.
    // `right` is already the first pixel outside the field, whereas `left` is inside it. Three
    // pixels out, the dialog's own grey must be back.
    EXPECT_EQ(pixel(dialog, {field.left - 1, middle}), RGB(128, 128, 128));
    EXPECT_EQ(pixel(dialog, {field.right, middle}), kWhite);
    EXPECT_EQ(pixel(dialog, {field.left - 3, middle}), kLightGrey);

    // A shape static is no more than a sunken frame.
    const HWND shape = GetDlgItem(dialog, kShape);
    const RECT inside = GetClientRect(shape);
    // Here the frame lies within the control itself, so its edges are the first and last columns
    // of the client area.
    EXPECT_EQ(pixel(shape, {0, inside.bottom / 2}), RGB(128, 128, 128));
    EXPECT_EQ(pixel(shape, {inside.right - 1, inside.bottom / 2}), kWhite);
}

TEST_F(Look, CheckBoxesToggleOnAReleaseInsideOrBySpaceAndAGreyedTickIsGrey) {
    const HWND dialog = open();
    const HWND tick = GetDlgItem(dialog, kTick);
    const RECT box = GetClientRect(tick);
    const POINT middle{box.right / 2, box.bottom / 2};

    // Releasing the button outside the box must neither toggle it nor send a command, though the
    // press has already moved the focus there.
    user.mouseDown(tick, middle).mouseMove(tick, {box.right + 30, middle.y}).mouseUp(tick, {box.right + 30, middle.y});
    EXPECT_FALSE(IsDlgButtonChecked(dialog, kTick));
    EXPECT_TRUE(commands.ids.empty());
    EXPECT_EQ(GetFocus(), tick);

    user.key(VK_SPACE);
    EXPECT_TRUE(IsDlgButtonChecked(dialog, kTick));
    user.click(tick, middle);
    EXPECT_FALSE(IsDlgButtonChecked(dialog, kTick));
    // One command came from the space bar and one from the click; the abandoned press sent none.
    EXPECT_EQ(commands.ids, (std::vector<int>{kTick, kTick}));
    user.doubleClick(tick, middle);
    EXPECT_TRUE(IsDlgButtonChecked(dialog, kTick)) << "the second click of a double click is ignored";

    // The tick's stroke crosses the box at the same place in both; a greyed one is drawn grey on grey.
    const HWND greyed = GetDlgItem(dialog, kGreyedTick);
    CheckDlgButton(dialog, kGreyedTick, true);
    user.settle();
    // The box is 13 pixels high and centred in the control, so the sampled points are counted from
    // its top edge.
    const int top = (GetClientRect(tick).height() - 13) / 2;
    const POINT stroke{5 + 6, top + 8};
    const POINT ground{5 + 10, top + 10};
    EXPECT_LT(GetRValue(pixel(tick, stroke)), 100);
    EXPECT_EQ(pixel(tick, ground), kWhite);
    // Grey is accepted as a range, from above 100 to below 170, which keeps it apart from the dark
    // stroke of the enabled box and from white.
    EXPECT_GT(GetRValue(pixel(greyed, stroke)), 100);
    EXPECT_LT(GetRValue(pixel(greyed, stroke)), 170);
    EXPECT_NE(pixel(greyed, ground), kWhite);
}

TEST_F(Look, ACheckedRadioButtonSendsNothingAndCheckingOneUnchecksItsGroup) {
    const HWND dialog = open();
    const HWND first = GetDlgItem(dialog, kFirstRadio);
    const HWND second = GetDlgItem(dialog, kSecondRadio);
    const POINT middle{GetClientRect(first).right / 2, GetClientRect(first).bottom / 2};

    user.click(first, middle);
    EXPECT_TRUE(IsDlgButtonChecked(dialog, kFirstRadio));
    // The button is already checked, so the second click adds no command and one identifier is all
    // that is recorded.
    user.click(first, middle);
    EXPECT_EQ(commands.ids, std::vector<int>{kFirstRadio});

    // The check is set by message rather than by a click, and the button itself must still clear
    // the other one in its group.
    SendMessage(second, BM_SETCHECK, true);
    EXPECT_FALSE(IsDlgButtonChecked(dialog, kFirstRadio));
    EXPECT_TRUE(IsDlgButtonChecked(dialog, kSecondRadio));
    EXPECT_FALSE(IsDlgButtonChecked(dialog, kTick)) << "a check box is no part of a radio group";
}

}  // namespace
}  // namespace look3d
