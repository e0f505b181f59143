/*
 * Drives the dialogs under the Defaults menu through a simulated user, then checks which values
 * were kept and where. The fixture saves a named company, start() brings the program up, and
 * chained calls on user play the clicks and keys. After that, reload() gives the stored state,
 * while books() gives the one the running program holds. Several tests leave a dialog by Cancel
 * first and save later, so that a value written too early shows up as a difference.
 */
#include "app/shell/dialogs/application.h"
#include "app/shell/rules/code_lists.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/desktop/seam.h"
#include "support/journey/journey.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

struct Defaults : support::Journey {
    Defaults() {
        company.company.name = "Acme Ltd";
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(company.saveCompany());
    }

    void failWrites() {
        // The gate answers true to let a call through, so only writes fail and a later reload()
        // can still read the file.
        setFileCallGate([](FileCall call) { return call != FileCall::Write; });
    }
};

TEST_F(Defaults, TaxRatesAreStoredAsTheListShowsThem) {
    company.control.taxCodes[kStandardTaxCode].rate = 17.5;  // where a new company starts
    ASSERT_TRUE(company.saveControl());
    start().menu("Defaults", "Tax Codes").open("1").fill("Rate", "20").press("OK");
    // 17.555 lies half way between two hundredths and must be kept as 17.56. The first OK closes
    // the single code, the second saves the list.
    user.open("2").fill("Rate", "17.555").press("OK").press("OK");
    EXPECT_EQ(reload().control.taxCodes[2].rate, 17.56);
    const Double twenty = 20.0;
    // Compares raw bytes at offset 82 of the control file, so the place and format of code 1's
    // rate are fixed too. A field added in front of it would fail here even if reading back still
    // agreed.
    EXPECT_EQ(readFile(company[DataFile::Control].path)->substr(82, sizeof twenty), bytesOf(twenty));

    user.menu("Defaults", "Tax Codes");
    EXPECT_EQ(user.row("1").cell("Rate"), "20.00");
    EXPECT_EQ(user.row("2").cell("Rate"), "17.56");
    // The inner OK changes only the list on the screen. Cancelling the list must drop the 5 and
    // leave 17.56 stored.
    user.open("2").fill("Rate", "5").press("OK").press("Cancel").answer("Are you sure you wish to Exit", "Yes");
    EXPECT_EQ(reload().control.taxCodes[2].rate, 17.56);

    user.menu("Defaults", "Tax Codes").open("2").fill("Rate", "5").press("OK");
    failWrites();
    // After the failed write the list is still open and has to be cancelled. Neither the file nor
    // the copy in memory may have taken the 5.
    user.press("OK").answer("could not be stored").press("Cancel").answer("Are you sure you wish to Exit", "Yes");
    EXPECT_EQ(reload().control.taxCodes[2].rate, 17.56);
    EXPECT_EQ(books().control.taxCodes[2].rate, 17.56);
}

TEST_F(Defaults, PreferencesChangeNothingUntilTheyAreSaved) {
    start().menu("Defaults", "Company Preferences").fill("Name", "Other");
    // The address typed in the inner dialog must appear in the outer one after OK, yet still be
    // dropped when the outer one is cancelled.
    user.press("Defaults").tick("VAT Cash Accounting").fill("Address lines", "House").press("OK");
    EXPECT_TRUE(user.shows("House"));
    user.press("Cancel").answer("Are you sure you wish to Exit", "Yes");
    // Comparing the whole record byte by byte catches a change in any field, not just in those
    // filled above.
    EXPECT_EQ(bytesOf(books().company), bytesOf(company.company));

    user.menu("Defaults", "Company Preferences").fill("Name", "Acme & Co").fill("Town", "Leeds");
    user.press("Defaults").tick("VAT Cash Accounting").fill("Editor", "gedit").press("OK").press("Save");
    EXPECT_EQ(user.title(), "Tolbane - Acme & Co");
    EXPECT_EQ(reload().company.address[2].view(), Name("Leeds").view());
    EXPECT_TRUE(company.company.cashAccounting);
    // The editor is kept in the settings section and not in the company record, so reload() would
    // not show it.
    EXPECT_EQ(GetPrivateProfileString(kSettingsSection, "editor", ""), "gedit");
}

TEST_F(Defaults, AChosenColourLastsUntilThe3DLookBringsTheGreyBack) {
    const auto background = [] { return GetPrivateProfileString(kSettingsSection, "RGB", ""); };
    // Stands in for the desktop's colour chooser. It puts its colour into the argument, and the
    // nonzero result reports that one was chosen.
    desktopSeam().colour = [](COLORREF& colour) { return (colour = RGB(10, 20, 30)) != 0; };
    start();
    // Read after start() and before any change, so that the last check has the program's own grey
    // to compare with.
    const std::string grey = background();
    user.menu("Defaults", "Company Preferences").press("Defaults");
    // The colour can be set only while the 3D look is off, which is why the next step clears that
    // tick before pressing the button.
    EXPECT_FALSE(IsWindowEnabled(user.control("Set Colour")));
    user.tick("Use 3D Effect", false).press("Set Colour").press("OK");
    desktopSeam() = {};
    EXPECT_EQ(background(), "10,20,30");

    user.press("Defaults").tick("Use 3D Effect").press("OK");
    EXPECT_EQ(background(), grey);
}

TEST_F(Defaults, UpdateOptionsAreStored) {
    // Options count from zero, so this presses the third one. Option 3 is checked below to show
    // that its neighbour was left alone.
    start().menu("Defaults", "Update Defaults").press(id::FirstOption + 2).press("OK");
    EXPECT_FALSE(reload().company.screenOptions.updateOptions[2]);
    EXPECT_TRUE(company.company.screenOptions.updateOptions[3]);
}

TEST_F(Defaults, TheVatSchemeStaysWhileTransactionsWaitForAReturn) {
    company.enter({TransactionType::BP, "1200", "7100", 10, 2});
    start().menu("Defaults", "Company Preferences").press("Defaults").press("VAT Cash Accounting");
    user.answer("there are unreconciled transactions");
    // The tick must be gone again once the message is answered, or a later Save would store the
    // refused scheme.
    EXPECT_FALSE(user.ticked("VAT Cash Accounting"));
}

TEST_F(Defaults, AccountDefaultsAreCheckedAndKeptForEachSide) {
    start().menu("Defaults", "Supplier Defaults").fill("Terms", "Never").press("Cancel");
    user.answer("Are you sure you wish to Exit", "Yes");
    EXPECT_EQ(bytesOf(books().company), bytesOf(company.company));

    // The discount is checked when the focus leaves the field: 100 is refused, while 99.99, the
    // highest value allowed, goes through on the next line.
    user.menu("Defaults", "Customer Defaults").fill("Settlement Discount", "100").tab().answer("may not exceed 99.99");
    user.fill("Settlement Discount", "99.99").choose("Tax Code", "T2").fill("Credit text", "Refund").press("OK");
    const AccountDefaults& stored = reload().company.customerDefaults;
    EXPECT_NEAR(stored.settlementDiscount, 99.99, 1e-9);
    EXPECT_EQ(stored.taxCode, 2);
    // The code is padded with blanks to six characters, and view() shows them.
    EXPECT_EQ(stored.nominal.view(), "4000  ");
    // The customer side was given tax code 2, so a 1 here shows that the two sides are stored
    // apart.
    EXPECT_EQ(company.company.supplierDefaults.taxCode, 1);
    EXPECT_EQ(GetPrivateProfileString(kSettingsSection, "CrdText", ""), "Refund");
}

TEST_F(Defaults, CodeListsAreWrittenOnlyByTheirOwnOk) {
    // OK on the entry changes only the open list. With the list cancelled, entry 7 must still be
    // Lira in the stored codes.
    start().menu("Defaults", "Currency").open("Lira").fill("Name", "Euro").press("OK").press("Cancel");
    user.answer("Are you sure you wish to Exit", "Yes");
    EXPECT_EQ(readCodeList(company, CodeList::Currencies)->at(7).name, "Lira");

    // The customer record stays open while the departments are edited, so the check below shows
    // that its text follows the new name without being opened again.
    user.press("Customers").press("Record").choose(id::Department, "1");
    user.menu("Defaults", "Departments").press("Edit").type("Workshop\n").press("OK");
    EXPECT_EQ(user.text(id::Department), "1   Workshop");
    const auto departments = *readCodeList(company, CodeList::Departments);
    EXPECT_EQ(departments[0].name, "***  Not Applicable ***");
    EXPECT_EQ(departments[1].name, "Workshop");
}

TEST_F(Defaults, AControlAccountIsCheckedAsItIsTyped) {
    company.enter({TransactionType::BP, "1200", "7100", 10, 2});
    start().menu("Defaults", "Control Accounts");
    EXPECT_FALSE(IsWindowEnabled(user.control("Purchase Tax")));
    // A bank account is refused as soon as the field is left, and the field goes back to 9998.
    user.fill("Suspense", "1200").tab().answer("Bank Account selection not permitted");
    EXPECT_EQ(user.text("Suspense"), "9998");

    // 81 is no account, so leaving the field offers a list. Cancelling the list brings the
    // message, while choosing 8102 from it fills the field.
    user.fill("Bad Debts", "81").tab().press("Cancel").answer("Can't find account");
    user.fill("Bad Debts", "81").tab().open("8102").press("Save");
    EXPECT_EQ(reload().controlAccount(ControlSlot::BadDebts)->code.str(), "8102");
}

TEST_F(Defaults, CategoriesAndTheirTitlesAreSavedTogether) {
    // Makes the same changes for both halves of the test, first to be abandoned and then to be
    // saved. It renames a group and moves the start of one category; 7200 must disable OK and 7102
    // enable it again.
    const auto edit = [this] {
        user.press("Layout").tick("Overheads").press("Rename Group").type("Costs\n");
        user.open("Rent and Rates").fill("Lowest Code", "7200");
        EXPECT_FALSE(IsWindowEnabled(user.control("OK")));
        user.fill("Lowest Code", "7102").press("OK");
    };
    // Reads the categories file itself, where the entry at index 46 is Rent and Rates. The group
    // title is in the company record, so the test has to look in two places.
    const auto rentFrom = [this] {
        return recfile::readAll<CategoryRecord>(company[DataFile::Categories])->at(46).lowest.str();
    };
    start().press("Financials");
    edit();
    user.press("Close").answer("Are you sure you wish to Exit", "Yes");
    EXPECT_EQ(reload().company.groupTitles[3].str(), "Overheads");
    EXPECT_EQ(rentFrom(), "7100");

    edit();
    user.press("Save");
    EXPECT_EQ(reload().company.groupTitles[3].str(), "Costs");
    EXPECT_EQ(rentFrom(), "7102");
}

}  // namespace
}  // namespace app
