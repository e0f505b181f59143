/*
 * Opens the sample payment form as a modal dialog, works it with simulated keys and clicks, and
 * checks the focus, text and notifications that result. The fixture shows a new form for each of
 * its tests; user drives it while form gathers the commands sent to the dialog procedure. The last
 * two tests do without the fixture, one ending a dialog during its own set-up and one encoding a
 * template.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/clipboard.h"
#include "platform/window/sample_form.h"
#include "support/operator/operator.h"

namespace platform {
namespace {

using namespace support;

class Form : public testing::Test {
protected:
    Form() {
        // run gives back control with the dialog still open, so result is set only when the dialog
        // ends. std::ref makes the dialog count in this fixture's form, not in a copy.
        user.run([this] { result = DialogBoxIndirect({}, sampleForm(), {}, std::ref(form)); });
        dialog = user.front();
    }

    HWND item(int id) const { return GetDlgItem(dialog, id); }
    static int focusId() { return GetDlgCtrlID(GetFocus()); }
    auto heard(int id, int code) const { return std::ranges::count(form.commands, std::pair(id, code)); }

    SampleForm form;
    int result = 0;
    HWND dialog;
    // Declared last and so destroyed first, while the form the dialog refers to still exists.
    Operator user;
};

TEST_F(Form, ARefusedFieldKeepsTheFocusAndTheButtonStaysUp) {
    user.type("bad\t").answer("not an amount");
    EXPECT_EQ(form.refusals, 1);
    EXPECT_EQ(focusId(), kAmount);

    // Amount still says "bad", so the move to the button brings a second refusal, and the click
    // must not count as a save.
    user.press("Save").answer("not an amount");
    EXPECT_EQ(form.refusals, 2);
    EXPECT_EQ(focusId(), kAmount);
    EXPECT_EQ(form.saves, 0);
    EXPECT_EQ(SendMessage(item(kSave), BM_GETSTATE), 0);
    EXPECT_FALSE(GetCapture());

    user.type("ge").press("Save");
    EXPECT_EQ(user.text("Amount"), "badge");
    EXPECT_EQ(form.saves, 1);
}

TEST_F(Form, TabGoesRoundTheEnabledControlsAndRadioButtonsAreOneStop) {
    // Ticking Cheque makes it the radio group's tab stop in place of Cash. Balance is disabled and
    // passed over, so nine Tabs lead back to Amount.
    user.tick("Cheque").key('A', kAlt);
    for (const int id : {kName, kTerms, kOnHold, kCheque, kTowns, kMemo, kSave, SampleId(IDCANCEL), kAmount}) {
        user.tab();
        EXPECT_EQ(focusId(), id);
    }
    user.key(VK_TAB, kShift);
    EXPECT_EQ(focusId(), IDCANCEL);
}

TEST_F(Form, IsWorkedFromTheKeyboard) {
    user.key('N', kAlt).type("Zed").key('H', kAlt).key('C', kAlt).key(VK_DOWN);
    EXPECT_EQ(user.text("Name"), "Zed");
    EXPECT_TRUE(user.ticked("On hold") && user.ticked("Cheque") && !user.ticked("Cash"));

    user.type("\tl\tone\ntwo");
    EXPECT_EQ(ListBox{item(kTowns)}.text(ListBox{item(kTowns)}.current()), "Leeds");
    EXPECT_EQ(user.text(kMemo), "one\r\ntwo");
    EXPECT_EQ(form.saves, 0);

    user.key('A', kAlt).enter();
    EXPECT_EQ(form.saves, 1);
    user.escape();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(Form, SettingTextNotifiesAndClearsTheModifyFlag) {
    SendMessage(item(kAmount), EM_LIMITTEXT, 4);
    // The literal is split because the hex escape would take in the digits after it. Of the five
    // characters, the limit of four drops the last.
    user.type(
        "\xA3\xE9"
        "123");
    EXPECT_EQ(user.text(kAmount),
              "\xA3\xE9"
              "12");
    EXPECT_EQ(heard(kAmount, EN_CHANGE), 4);
    EXPECT_TRUE(SendMessage(item(kAmount), EM_GETMODIFY));

    SetDlgItemText(dialog, kAmount, "beyond the limit");
    EXPECT_EQ(heard(kAmount, EN_CHANGE), 5);
    EXPECT_FALSE(SendMessage(item(kAmount), EM_GETMODIFY));
    selectText(item(kAmount), 6, 0x7FFF);
    user.key(VK_BACK);
    EXPECT_EQ(user.text(kAmount), "beyond");
}

TEST_F(Form, ASubclassFiltersBothTypingAndPasting) {
    static WNDPROC usual;
    usual = SubclassWindow(item(kAmount), [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const bool refused = message == WM_CHAR && (wParam < '0' || wParam > '9');
        return refused ? 0 : CallWindowProc(usual, window, message, wParam, lParam);
    });
    // Typing 1a2 leaves 12. The paste adds 3 and 4, losing the comma and the x to the filter, and
    // ends at the line break, so 5 never arrives.
    setClipboardText("3,4x\n5");
    user.type("1a2").key('V', kControl);
    EXPECT_EQ(user.text(kAmount), "1234");
}

TEST_F(Form, OnlyTheUsersChoicesAreNotified) {
    EXPECT_EQ(ComboBox{item(kTerms)}.current(), CB_ERR);
    ComboBox{item(kTerms)}.setCurrent(0);
    ListBox{item(kTowns)}.setCurrent(0);
    user.settle();
    EXPECT_EQ(heard(kTerms, CBN_SELCHANGE) + heard(kTowns, LBN_SELCHANGE), 0);

    user.choose("Terms", "60").choose(kTowns, "York");
    EXPECT_EQ(user.text("Terms"), "60 days");
    // Sorted, the eight towns run from Bath at 0 to York at 7.
    EXPECT_EQ(ListBox{item(kTowns)}.current(), 7);
    EXPECT_EQ(heard(kTerms, CBN_SELCHANGE), 1);
    EXPECT_EQ(heard(kTowns, LBN_SELCHANGE), 1);
    user.doubleClick(item(kTowns), {5, 5});
    EXPECT_EQ(heard(kTowns, LBN_DBLCLK), 1);
}

TEST_F(Form, AListScrollsByItsBarAndByTheWheel) {
    const ListBox towns{item(kTowns)};
    const RECT rows = GetClientRect(towns.window);
    user.click(towns.window, {rows.right + 5, rows.bottom - 5});
    EXPECT_EQ(towns.ask(LB_GETTOPINDEX), 1);
    user.wheel(towns.window, 5);
    EXPECT_EQ(towns.ask(LB_GETTOPINDEX), 3);
    EXPECT_EQ(focusId(), kAmount);
}

TEST_F(Form, ABoxHoldsUpTheFormAndEscapeGivesItsMildestAnswer) {
    int answer = 0;
    user.run([&] { answer = MessageBox(dialog, "Sure?", "Confirm", MB_YESNO | MB_DEFBUTTON2); });
    EXPECT_EQ(focusId(), IDNO);
    EXPECT_EQ(user.boxText(), "Sure?");
    // While the box is up the form takes no clicks, so Save stays unpressed; Escape then answers
    // No.
    user.click(item(kSave)).escape();
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(form.saves, 0);
    EXPECT_EQ(GetFocus(), item(kAmount));
}

TEST(Dialog, MayEndOrShowABoxWhileItIsSetUp) {
    Operator user;
    int result = 0;
    user.run([&] {
        result = DialogBoxIndirect({}, sampleForm(), {}, [](HWND dialog, UINT message, WPARAM, LPARAM) {
            // The box is an argument of EndDialog, so it runs its course before the dialog is
            // ended, all within WM_INITDIALOG.
            if (message == WM_INITDIALOG) EndDialog(dialog, MessageBox(dialog, "Go on?", "Confirm", MB_YESNO));
            return 0;
        });
    });
    user.answer("Go on?", "Yes");
    EXPECT_EQ(result, IDYES);
    EXPECT_TRUE(childWindows({}).empty());
}

TEST(DialogTemplates, SurviveEncodingAndRefuseToBeCutShort) {
    const std::string bytes = encodeDialogTemplate(sampleForm());
    EXPECT_EQ(decodeDialogTemplate(bytes), sampleForm());
    EXPECT_FALSE(decodeDialogTemplate(bytes.substr(0, bytes.size() - 1)));
}

}  // namespace
}  // namespace platform
