/*
 * Follows what is typed into a dialog's fields through checking, reformatting and storage, and
 * through the finder windows that fill a field or grid cell. Plain functions serve as the dialogs'
 * handlers and count their calls in a Counts kept with each dialog, which the tests read back
 * through the form. A finder has to be published and registered under its lookup number before a
 * field asks for it. The chosen key travels back through the client's key member.
 */
#include "dentry/fields.h"

#include "dentry/core/field_kind.h"
#include "dentry/grid/grid.h"
#include "dentry/services.h"
#include "platform/window/message_box.h"
#include "support/forms/test_client.h"

using namespace platform;

namespace dentry {
namespace {

using namespace builder;

constexpr int kDialog = 10, kFinder = 11, kCustomers = 256;
constexpr int kCode = 100, kNet = 101, kFrom = 102, kTo = 103, kSave = 104, kName = 105, kBuffer = 106, kFind = 107,
              kGrid = 108;

struct Counts {
    int checks = 0;
    int changes = 0;
    int saves = 0;
};

// A true result accepts the value, so exactly 100 passes. The count goes up before the message box
// opens, so refused attempts are counted too.
int refuseOver100(const Event& event) {
    ++event.dialog.state<Counts>().checks;
    if (event.dialog.amount(event.id()) <= 100) return true;
    DENTRYMESSAGEBOX(event.dialog, "Too much", "Warning", MB_OK, event.dialog);
    return false;
}

// The raised count doubles as the answer: it is at least 1, so the check accepts every value.
int countCheck(const Event& event) {
    return ++event.dialog.state<Counts>().checks;
}

int countChange(const Event& event) {
    return ++event.dialog.state<Counts>().changes;
}

int countSave(const Event& event) {
    return ++event.dialog.state<Counts>().saves;
}

// The key must be in place before accept closes the finder, as the waiting field takes it from
// there. Its trailing spaces are gone when the field is read as BOND.
int chooseBond(const Event& event) {
    support::TestClient::current().key = "BOND  ";
    event.dialog.accept();
    return true;
}

class Fields : public support::TestClient {
protected:
    // Six characters and a zero fill the name, so net starts at offset 7. It holds a double that
    // need not be aligned, which is why it is a byte array read through loadNumber.
    struct Record {
        char name[7];
        char net[8];
    };

    // Turns the numbers given to bound, 1 and 2, into addresses inside the dialog's own record.
    void* fieldOf(HWND dialog, int number) override {
        Record& record = Form(dialog).record<Record>(kBuffer);
        return number == 1 ? record.name : record.net;
    }

    void publishFinder() {
        publish(Dialog(kFinder, "Finder").onCommand(IDOK, function(chooseBond)).buttons({ok(), cancel()}));
        finders[kCustomers] = kFinder;
    }

    Form openAmounts() {
        return open(Dialog(kDialog, "Amounts", Kind::Mdi)
                        .onCommand(kSave, function(countSave))
                        .form({{"&Net", amount(kNet).check(function(refuseOver100))}, {"Name", text(kName, 10)}})
                        .buttons({button(kFind, "Other").withPicture("bank1"), button(kSave, "&Save").isDefault()}));
    }

    Form openCode() {
        publishFinder();
        return open(Dialog(kDialog, "Code", Kind::Mdi)
                        .form({{"Name", text(kName, 10)},
                               {"Code", code(kCode).lookup(kCustomers, kFind).check(function(countCheck))},
                               {"Net", amount(kNet)}}));
    }
};

TEST_F(Fields, AreBoundIntoABufferWhereverItIsDeclared) {
    // The buffer is declared after the fields bound to it, yet the name must already be padded
    // with six spaces before anything is typed.
    const Form form = open(Dialog(kDialog, "Bound")
                               .form({{"Name", text(kName, 6).bound(1)}, {"Net", amount(kNet).bound(2)}})
                               .keeps({buffer(kBuffer, sizeof(Record))}));
    EXPECT_STREQ(form.record<Record>(kBuffer).name, "      ");
    // The x is let in while typing and the amount is refused as a whole on leaving. What is typed
    // after the answer replaces it, and 12.345 is rounded to 12.35.
    user.type("AB\t1x2.345\t").answer(kNotANumber).type("12.345\t");
    EXPECT_STREQ(form.record<Record>(kBuffer).name, "AB    ");
    EXPECT_NEAR(loadNumber(form.record<Record>(kBuffer).net, Storage::Double), 12.35, 1e-9);
    EXPECT_EQ(user.text("Net"), "12.35");
}

TEST_F(Fields, ARefusedValueKeepsTheFocusAndStopsTheButton) {
    const Form form = openAmounts();
    user.type("500").tab().answer("Too much");
    EXPECT_EQ(GetFocus(), form.control(kNet));
    user.tab().answer("Too much");
    user.press("Save").answer("Too much");
    user.key('S', support::kAlt).answer("Too much");
    user.enter().answer("Too much");
    EXPECT_EQ(form.state<Counts>().saves, 0);
    // Two Tabs, the button, its Alt key and Enter make five attempts, each checked once and none
    // reaching the save.
    EXPECT_EQ(form.state<Counts>().checks, 5);

    // Typing replaces the refused 500, since 50 added to it would be refused again. Enter and the
    // button then save once each.
    user.type("50").enter().press("Save");
    EXPECT_EQ(form.state<Counts>().saves, 2);
}

TEST_F(Fields, EnterOnAPictureButtonDoesNotAlsoPressTheDefaultButton) {
    const Form form = openAmounts();
    // With the focus on this button, Enter belongs to it, although Save is the default.
    form.focus(kFind);
    user.enter();
    EXPECT_EQ(form.state<Counts>().saves, 0);
}

TEST_F(Fields, OnlyChangedFieldsAreCheckedOrCountAsModified) {
    const Form form = openAmounts();
    user.tab().tab().tab();
    EXPECT_EQ(form.state<Counts>().checks, 0);
    EXPECT_FALSE(HASTHEREBEENAMODIFY(form, false));

    user.fill("Net", "5").tab();
    bool stays = false;
    // Passing true asks the user, and No means staying, so the call returns true; passing false
    // just reports whether something changed.
    user.run([&] { stays = HASTHEREBEENAMODIFY(form, true); }).answer("Are you sure you wish to Exit", "No");
    EXPECT_TRUE(stays);
    RESETMODIFYFLAGS(form);
    EXPECT_FALSE(HASTHEREBEENAMODIFY(form, false));
}

TEST_F(Fields, SignedAmountsAreEditedAsStored) {
    const Form form = open(
        Dialog(kDialog, "Signed").form({{"Name", text(kName, 10)}, {"Net", signedAmount(kNet)}, {"To", balance(kTo)}}));
    form.set(kNet, 12.5);
    form.set(kTo, -12.5);
    EXPECT_EQ(user.text("To"), "12.50 CR");
    user.tab().type(".5\t");
    EXPECT_EQ(user.text("Net"), "0.50");
    // With the focus in it, a balance shows its stored sign instead of CR. Leaving it untouched
    // must not turn -12.5 into a positive amount.
    EXPECT_EQ(user.text("To"), "-12.50");
    user.tab();
    EXPECT_EQ(form.amount(kTo), -12.5);
}

TEST_F(Fields, TheChangeProcedureFollowsTypingButNotReformatting) {
    const Form form =
        open(Dialog(kDialog, "Changes")
                 .form({{"Name", text(kName, 10)}, {"Net", amount(kNet).onChange(function(countChange))}}));
    user.tab().tab().tab();
    // Taken after the tabs, the count already includes whatever opening and moving about added, so
    // the two characters must account for exactly two more.
    const int before = form.state<Counts>().changes;
    user.type("12");
    EXPECT_EQ(form.state<Counts>().changes, before + 2);
}

TEST_F(Fields, ChoicesAreStoredAsTheyAreMade) {
    const Form form = open(Dialog(kDialog, "Choices")
                               .row({radio(kFrom, "First"), radio(kTo, "Second")})
                               .form({{"Code", combo(kCode).sixteenBit()}}));
    form.choose(kFrom, {kFrom, kTo});
    // Index 200 does not fit a signed byte, so a choice stored too narrowly would not read back as
    // 200.
    for (int i = 0; i <= 200; ++i) form.addChoice(kCode, "Entry " + std::to_string(i));
    user.tick("Second").choose("Code", "Entry 200");
    EXPECT_FALSE(form.checked(kFrom));
    EXPECT_TRUE(form.checked(kTo));
    EXPECT_EQ(form.number(kCode), 200);
}

TEST_F(Fields, ResettingLeavesDatesAndStorage) {
    const Form form = open(Dialog(kDialog, "Reset")
                               .keeps({storedLong(kTo)})
                               .form({{"From", date(kFrom)}, {"Net", amount(kNet)}, {"Name", text(kName, 10)}}));
    form.set(kTo, 9);
    user.type("010126\t5\tAB");
    // This clears the amount and the name but spares the date and the kept 9. RESETALLCTRLS below
    // clears the kept number as well.
    RESETCTRLS(form);
    SHOWDIALOG(form);
    EXPECT_EQ(user.text("From") + '|' + user.text("Net") + '|' + user.text("Name"), "010126|0.00|");
    EXPECT_EQ(form.number(kTo), 9);
    RESETALLCTRLS(form);
    EXPECT_EQ(form.number(kTo), 0);
}

TEST_F(Fields, F4OpensOneFinderWhoseKeyFillsTheField) {
    const Form form = openCode();
    // The BO typed so far is handed to the finder as its key, and no check runs while the finder
    // is open. The choice is then checked once, and the focus moves on to Net.
    user.type("Bob\tBO").key(VK_F4);
    EXPECT_EQ(user.title(), "Finder");
    EXPECT_EQ(key, "BO");
    EXPECT_EQ(form.state<Counts>().checks, 0);

    user.enter();
    EXPECT_EQ(form.text(kCode), "BOND");
    EXPECT_EQ(form.state<Counts>().checks, 1);
    EXPECT_EQ(GetFocus(), form.control(kNet));
}

TEST_F(Fields, ACancelledFinderLeavesTheTextToBeChecked) {
    const Form form = openCode();
    user.fill("Code", "BO").press(kFind);
    EXPECT_EQ(user.title(), "Finder");
    user.escape();
    EXPECT_EQ(user.text("Code"), "BO");
    EXPECT_EQ(GetFocus(), form.control(kCode));
    // Coming back from the finder does not count as leaving the field, so the check waits for the
    // Tab.
    EXPECT_EQ(form.state<Counts>().checks, 0);
    user.tab();
    EXPECT_EQ(form.state<Counts>().checks, 1);
}

TEST_F(Fields, AFinderFillsAGridCell) {
    publishFinder();
    const Form form =
        open(Dialog(kDialog, "Lines", Kind::Mdi)
                 .add(grid(kGrid, {{"Code", code(kCode).lookup(kCustomers, kFind)}, {"Net", amount(kNet)}})));
    const HWND lines = form.control(kGrid);
    user.type("BO").key(VK_F4).escape();
    EXPECT_EQ(FEFGETEDITTEXT(lines), "BO");
    user.key(VK_F4);
    EXPECT_EQ(key, "BO");
    // Enter puts BOND in the cell and moves on to Net, where 5 is typed. Tab starts the second
    // line, and the button opens the finder for its code, which ends with the focus in Net again.
    user.enter().type("5\t").press(kFind).enter();
    EXPECT_EQ(gridCellText(lines, 0, kCode) + gridCellText(lines, 0, kNet) + gridCellText(lines, 1, kCode),
              "BOND5.00BOND");
    EXPECT_EQ(FEFGETCURRENTID(lines), kNet);
}

TEST_F(Fields, F5FillsOneDateOnly) {
    const Form form = open(Dialog(kDialog, "Dates").form({{"From", date(kFrom)}, {"To", date(kTo)}}));
    user.key(VK_F5);
    EXPECT_EQ(form.text(kFrom), kToday);
    // The second date must stay empty: one key press may not carry over into the next field.
    EXPECT_EQ(form.text(kTo), "");
}

}  // namespace
}  // namespace dentry
