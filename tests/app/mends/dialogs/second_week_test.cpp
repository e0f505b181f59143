// What a careful user met in the second week: texts that say what is wrong or what was done, and names that follow.
#include "app/res/ids/batches.h"
#include "app/res/ids/dialogs.h"
#include "app/res/texts/common.h"
#include "app/res/texts/ledgers.h"
#include "app/res/texts/period.h"
#include "app/shell/dialogs/application.h"
#include "kit/recfile/ledger.h"
#include "kit/recfile/replacement.h"
#include "kit/records/periodic.h"
#include "support/journey/journey.h"

using namespace records;

namespace app {
namespace {

class SecondWeek : public support::Journey {
protected:
    void TearDown() override { EXPECT_TRUE(booksAreSound(company)); }

    void nameTheCompany(std::string_view name) {
        company.company.name = name;
        ASSERT_TRUE(company.saveCompany());
    }
    void nameTheBank(std::string_view code, std::string_view accountName) {
        BankRecord bank = company.bank(code).value();
        bank.accountName = accountName;
        ASSERT_TRUE(SAVERECORD(company.files, LedgerType::Bank, code, bank));
    }
    // The name that the cheque of a payment window is signed with.
    static std::string chequeName(int dialog) { return findDialog(dialog).text(id::BankAccountName); }
};

// A bank's account name that is still the company's follows the company's new name; one of its own stays.
TEST_F(SecondWeek, TheChequeIsSignedWithTheCompanysNewName) {
    nameTheCompany("Test Company");
    nameTheBank("1220", "Savings Trustees");
    start().menu("Defaults", "Company Preferences").fill("Name", "Harbour Tiles Ltd").press("Save");
    for (const auto& [bank, name] : {std::pair("1200", "Harbour Tiles Ltd"), std::pair("1210", "Harbour Tiles Ltd"),
                                     std::pair("1220", "Savings Trustees")}) {
        EXPECT_EQ(reload().bank(bank)->accountName.str(), name) << bank;
    }
    user.menu("Options", "Bank").press("Payment");
    EXPECT_EQ(chequeName(dlg::BankPayments), "Harbour Tiles Ltd");
    user.closeWindow().activate("Bank Accounts").press("Supplier");
    EXPECT_EQ(chequeName(dlg::SupplierPayment), "Harbour Tiles Ltd");
    exit();
}

// Books renamed before the name reached their banks still hold the first company's name there.
TEST_F(SecondWeek, TheChequeOfBooksRenamedBeforeIsSignedWithTheCompanysName) {
    nameTheCompany("Harbour Tiles Ltd");
    nameTheBank("1200", "My Company");
    start().menu("Options", "Bank").press("Payment");
    EXPECT_EQ(chequeName(dlg::BankPayments), "Harbour Tiles Ltd");
    exit();
}

// The field or cell keeps what was typed, for the user to put right.
TEST_F(SecondWeek, ANegativeAmountIsRefusedAsNegativeNotAsNoNumber) {
    company.addCustomer("ACME");
    const std::string_view negative = msg::NegativeNotAllowed.text;
    start().menu("Options", "Bank").press("Payment").fill("Amount", "-5").tab().answer(negative);
    EXPECT_EQ(user.text("Amount"), "-5");
    user.closeWindow().answer("Are you sure you wish to Exit", "Yes");

    user.menu("Options", "Customers").select("ACME").press("Invoice").gridLine({"4000", "Goods", "1"});
    for (const char* typed : {"-100", "-0.50"}) {
        user.fillCell(0, "Net", typed).tab().answer(negative);
        EXPECT_EQ(user.cell(0, "Net"), "1.00") << typed;
    }
    user.fillCell(0, "Net", "5 kg").tab().answer(msg::NotAnAmount.text);
    user.closeWindow().answer("Are you sure you wish to Exit", "Yes");
    exit();
}

// Below "Date Incorrect" the box says which form is wanted.
TEST_F(SecondWeek, AWrongDateSaysWhichFormIsWanted) {
    company.journal("1200", "3000", 100);
    start().menu("Options", "Bank").press("Payment");
    for (const char* typed : {"31/02/26", "310226", "2026-13-01", "3213"}) {
        user.fill("Date", typed).tab().answer(std::string(msg::DateIncorrect.text) + "\n" + msg::DateWanted.text);
        EXPECT_EQ(user.text("Date"), typed);
    }
    user.fill("Date", "280226").tab();
    EXPECT_EQ(user.text("Date"), "28/02/26");
    user.closeWindow();

    user.menu("Options", "Reports").fill("Dates", "01/12/26").fill("to", "01/11/26").press("Run");
    user.answer(std::string(msg::DateIncorrect.text) + "\n" + msg::DateRangeBackwards.text);
    exit();
}

// So that nobody runs it twice to be sure, and sees before OK which day the journals will carry.
TEST_F(SecondWeek, MonthEndSaysTheDateOfItsJournalsAndWhatItDid) {
    ASSERT_TRUE(
        recfile::replaceAll(company[DataFile::Prepayments],
                            std::vector{PrepayAccrualRecord{.nominal = Code("7100"), .value = 90, .months = 3}}));
    start().menu("Period End", "Month End");
    EXPECT_TRUE(user.shows("Today is 26/12/26."));
    user.tick("Post Prepayments").press("OK");
    user.answer(
        "The month has been closed. Running Month End again would post its journals a second time.\n"
        "4 journals were posted, dated 26/12/26.\n"
        "Recurring entries were moved on a month, and the month's turnovers set to nought.");

    user.menu("Period End", "Month End").tick("Post Accruals").tick("Clear Audit Trail").press("OK");
    user.answer("No journals were due.\nThe audit trail was cleared of the transactions before 01/12/26.");
    exit();
}

// " LEAD" would be a second account beside "LEAD".
TEST_F(SecondWeek, ACodeThatBeginsWithASpaceIsRefused) {
    company.addCustomer("LEAD");
    company.addSupplier("LEAD");
    start();
    for (const char* ledger : {"Customers", "Suppliers"}) {
        SCOPED_TRACE(ledger);
        user.menu("Options", ledger).press("Record").fill("A/C", " LEAD").tab().answer(msg::CodeStartsWithSpace.text);
        user.closeWindow().answer("Are you sure you wish to Exit", "Yes").activate(ledger).closeWindow();
    }
    EXPECT_FALSE(reload().account(LedgerSide::Customer, " LEAD"));
    EXPECT_FALSE(company.account(LedgerSide::Supplier, " LEAD"));
    exit();
}

}  // namespace
}  // namespace app
