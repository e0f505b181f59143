/*
 * Checks which nominal accounts may fill the special slots of the control record, what assigning
 * them does to the accounts, and when a slot can no longer be changed. Each test builds a
 * temporary company, takes its present codes, replaces one or two with a helper and hands the
 * whole set back. Checking yields a message, while assigning also updates the control or bank
 * standing of the accounts that gain or lose a slot.
 */
#include "app/shell/rules/control_accounts.h"

#include <gtest/gtest.h>

#include "app/res/texts/company.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum ControlSlot;

// The set comes by value, so the caller's codes stay as they are and calls can be nested to change
// several slots.
ControlCodes with(ControlCodes codes, ControlSlot slot, const char* code) {
    codes[static_cast<int>(slot)] = code;
    return codes;
}

TEST(ControlAccounts, EachSlotTakesOnlyWhatSuitsIt) {
    support::TempCompany company;
    // This posting bars 1101 from DebtorsControl, yet Accruals may still take the same account, as
    // the cases below show. An empty refusal stands for acceptance.
    company.journal("1101", "2101", 5);
    const struct {
        ControlSlot slot;
        const char* code;
        Msg refusal;
    } kCases[] = {
        {Suspense, "1210", msg::BankAccountNotPermitted},
        {DefaultBank, "1102", msg::MustBeBankAccount},
        {DebtorsControl, "1101", msg::AccountHasTransactions},
        {DebtorsControl, "2100", msg::DuplicateControlAccounts},
        {Accruals, "1", msg::ControlAccountNotFound},
        {Accruals, "1101", {}},
        {PurchaseTax, "2200", {}},
        {DefaultBank, "1210", {}},
    };
    for (const auto& [slot, code, refusal] : kCases) {
        EXPECT_EQ(checkControlAccount(company, with(controlCodes(company), slot, code), slot).message, refusal) << code;
    }
}

TEST(ControlAccounts, AnAccountTurnsOrdinaryOnlyWhenNoSlotHoldsIt) {
    support::TempCompany company;
    ASSERT_TRUE(assignControlAccounts(company, with(controlCodes(company), PurchaseTax, "2200")));
    EXPECT_FALSE(company.nominal("2201")->isControl());

    const ControlCodes wanted = with(with(controlCodes(company), SalesTax, "2202"), DefaultBank, "1210");
    EXPECT_TRUE(support::isWholeOrNothing(
        company.folder(), [&] { return bool(assignControlAccounts(company, wanted)); },
        [&] { ASSERT_TRUE(company.loadControl()); }));
    EXPECT_EQ(controlCodes(company), wanted);
    // 2200 stays a control account although SalesTax has moved to 2202, because PurchaseTax was
    // put on it above. 2201 had no such second holder and became ordinary.
    EXPECT_TRUE(company.nominal("2200")->isControl() && company.nominal("2202")->isControl());
    // Moving the default bank does not turn the former one into an ordinary account.
    EXPECT_TRUE(company.nominal("1200")->isBank() && company.nominal("1210")->isBank());
}

TEST(ControlAccounts, ASlotIsFixedByPostingsThatLeaveNoBalance) {
    support::TempCompany company;
    company.addCustomer("ACME");
    company.enter({TransactionType::SI, "ACME", "4000", 10});
    // The credit of 10 cancels the invoice of 10, so a test of the balance alone would call the
    // slot free.
    company.enter({TransactionType::SC, "ACME", "4000", 10});
    EXPECT_TRUE(isSlotFixed(company, DebtorsControl));
    EXPECT_FALSE(isSlotFixed(company, CreditorsControl));
    EXPECT_FALSE(isSlotFixed(company, DefaultSales));
}

}  // namespace
}  // namespace app
