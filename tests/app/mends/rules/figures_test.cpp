// Figures that were once wrong: each case puts the books through a user's steps and checks the money afterwards.
#include <gtest/gtest.h>

#include "app/ledgers/rules/allocation/allocation_posting.h"
#include "app/ledgers/rules/monthly/prepayments.h"
#include "app/ledgers/rules/monthly/recurring.h"
#include "app/period/rules/assets.h"
#include "app/period/rules/correction.h"
#include "app/period/rules/month_end.h"
#include "app/period/rules/settlements.h"
#include "app/reports/rules/vat/vat_return.h"
#include "app/res/texts/books_in_use.h"
#include "app/res/texts/money.h"
#include "app/res/texts/period.h"
#include "kit/recfile/replacement.h"
#include "kit/utils/money.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;
using support::day;

class Figures : public testing::Test {
protected:
    Figures() { books.addCustomer("ACME"); }
    void TearDown() override { EXPECT_TRUE(booksAreSound(books)); }

    // A receipt through the current account, paying the customer's first outstanding item.
    void receive(double paid, double discount, std::string reference = "R1", bool cashAccounting = false) {
        Allocation allocation{*outstandingItems(books, LedgerSide::Customer, "ACME"), paid, false, cashAccounting};
        ASSERT_TRUE(discount > 0 ? allocation.enterDiscount(0, discount) : allocation.enterPaid(0, paid));
        const PaymentHeading heading{LedgerSide::Customer, "ACME", "1200", day("26/12/26"), reference};
        ASSERT_TRUE(PostReceiptAllocation(books, heading, allocation));
    }

    // A month end run on `today`, as another copy would run it.
    bool monthEnd(period::MonthEnd run) {
        run.today = today;
        Progress progress;
        period::Remarks remarks;
        return bool(period::closeMonth(books, run, progress, remarks));
    }

    std::vector<RecordNo> refundable() {
        return period::itemsOfAccount(books, period::ItemKind::Refund, LedgerSide::Customer, "ACME").numbers;
    }

    support::TempCompany books;
    const DateNumber today = day("26/12/26");
};

// A refund pays back the money that was received; the discount allowed goes back to its own account.
TEST_F(Figures, ARefundPaysBackOnlyWhatWasReceived) {
    struct Case {
        double paid, discount;
    };
    for (const Case c : {Case{100, 6}, Case{106, 0}, Case{0, 106}}) {
        SCOPED_TRACE(c.paid);
        const long long bank = books.nominalPence("1200"), discount = books.nominalPence("4009");
        const RecordNo invoice = books.enter({SI, "ACME", "4000", 88.33, 17.67});
        receive(c.paid, c.discount);
        ASSERT_EQ(books.nominalPence("1200"), bank + support::pence(c.paid));

        ASSERT_TRUE(period::RefundInvoices(books, LedgerSide::Customer, {invoice}, today));
        EXPECT_EQ(books.nominalPence("1200"), bank);
        EXPECT_EQ(books.nominalPence("4009"), discount);
        EXPECT_EQ(books.customerPence("ACME"), 0);
    }
}

// A returned cheque leaves the debt owed again, so nothing that it paid can be refunded as well.
TEST_F(Figures, WhatABouncedChequePaidCannotBeRefunded) {
    books.enter({SI, "ACME", "4000", 200});
    receive(200, 0);
    ASSERT_EQ(refundable(), std::vector<RecordNo>{1});

    const RecordNo cheque = 2;
    ASSERT_EQ(books.posting(cheque)->type, SR);
    ASSERT_TRUE(period::ReturnCheques(books, LedgerSide::Customer, {cheque}, today));
    EXPECT_EQ(books.customerPence("ACME"), 20000);
    EXPECT_EQ(refundable(), std::vector<RecordNo>{});
    EXPECT_EQ(books.nominalPence("1200"), 0);
}

// Under cash accounting the parts of an invoice carry its tax between them, to the penny.
TEST_F(Figures, ThePartsOfAnInvoiceCarryItsTaxWhole) {
    for (const auto& parts :
         {std::vector{60.03, 59.97}, std::vector{0.01, 0.01, 119.98}, std::vector{40.0, 40.0, 40.0}}) {
        SCOPED_TRACE(parts.front());
        const RecordNo invoice = books.enter({SI, "ACME", "4000", 100, 20});
        double tax = 0;
        for (const double part : parts) {
            receive(part, 0, "R1", true);
            utils::accumulate(tax, books.posting(books.control.lastPosting)->tax);
        }
        EXPECT_TRUE(books.posting(invoice)->paid);
        EXPECT_EQ(support::pence(tax), 2000);
    }
}

// A recurring entry is checked at Save and at posting as a batch line is when typed: a bank payment or receipt may not
// post to a control account, and the warning names the entry and the reason.
TEST_F(Figures, ARecurringEntryNeverPostsToAControlAccount) {
    const auto entry = [](TransactionType type, const char* nominal) {
        return RecurringEntryRecord{.type = type,
                                    .nominal = Code(nominal),
                                    .bank = Code("1200"),
                                    .reference = Code("RENT"),
                                    .net = 50,
                                    .nextDate = static_cast<std::int16_t>(day("01/12/26"))};
    };
    for (const char* control : {"1100", "2100", "2200"}) {
        SCOPED_TRACE(control);
        const Outcome saved = WriteRecurringFile(books, {}, {entry(BR, "4000"), entry(BP, control)});
        EXPECT_EQ(saved.message, msg::ControlAccountNotPermitted);
        EXPECT_EQ(saved.detail,
                  std::string("Line 2, BP to ") + control + " RENT: Control Account selection not permitted");

        // Saved before the account became one.
        ASSERT_TRUE(
            recfile::replaceAll(books[DataFile::Recurring], RecurringEntries{entry(BR, "4000"), entry(BP, control)}));
        const std::vector<Outcome> warnings = PostDueRecurringEntries(books, day("10/12/26"));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message, msg::RecurringAccountProblems);
        EXPECT_NE(warnings[0].detail.find(std::string("Line 2, BP to ") + control), std::string::npos);
        EXPECT_EQ(books.nominalPence(control), 0);
    }
}

// After any correction the tax on the VAT return is what moved on the tax accounts: a code that moves the tax within
// the return is a change of figures, and one that would leave the tax out is refused.
TEST_F(Figures, ACorrectedTaxCodeKeepsTheVatReturnWithTheTaxAccounts) {
    struct Case {
        TransactionType type;
        double tax;
        int from, to;
        Msg refusal;  // none when the correction is made
        std::size_t postings;
    };
    const Msg none{};
    for (const Case c :
         {Case{SI, 20, 1, 9, msg::TaxCodeLeavesTaxOut, 1}, Case{SI, 20, 1, 4, msg::TaxCodeLeavesTaxOut, 1},
          Case{PI, 20, 1, 7, msg::TaxCodeLeavesTaxOut, 1}, Case{SI, 0, 0, 4, none, 3}, Case{PI, 0, 0, 9, none, 3},
          Case{SI, 20, 1, 2, none, 1}}) {
        SCOPED_TRACE(testing::Message() << "T" << c.from << " to T" << c.to);
        support::TempCompany company;
        company.addCustomer("ACME");
        company.addSupplier("BOLT");
        company.enter({c.type, c.type == SI ? "ACME" : "BOLT", "4000", 100, c.tax, "26/12/26", c.from});
        PostingRecord edited = *company.posting(1);
        edited.taxCode = c.to;
        const Outcome outcome = period::PostCorrection(company, 1, edited, today);
        EXPECT_EQ(outcome.message, c.refusal);
        EXPECT_EQ(company.auditTrail().size(), c.postings);

        vat::VatReturn vatReturn;
        Progress unseen;
        ASSERT_TRUE(vat::CalcVatReturn(company, {day("01/01/26"), day("31/12/26"), true}, vatReturn, unseen));
        const auto account = [&](ControlSlot slot) { return company.nominalPence(company.controlAccount(slot)->code); };
        EXPECT_EQ(support::pence(vatReturn.box(1)), -account(ControlSlot::SalesTax));
        EXPECT_EQ(support::pence(vatReturn.box(4)), account(ControlSlot::PurchaseTax));
        EXPECT_TRUE(booksAreSound(company));
    }
}

// A list of prepayments saved after a month end elsewhere keeps the months that month end posted, so that the next
// one does not charge the same month again; a list that another copy changed in any other way is not saved over.
TEST_F(Figures, SavingPrepaymentsKeepsTheMonthsAMonthEndPostedMeanwhile) {
    const PrepayAccrualRecord rent{
        .details = Name("Rent"), .nominal = Code("7100"), .value = 1200, .months = 12, .monthsPosted = 3};
    ASSERT_TRUE(replaceAll(books[DataFile::Prepayments], std::vector{rent}));
    const auto opened = *recfile::readAll<PrepayAccrualRecord>(books[DataFile::Prepayments]);
    ASSERT_TRUE(monthEnd({.prepayments = true}));

    PrepayAccrualRecord insurance = rent;
    insurance.details = Name("Insurance");
    insurance.monthsPosted = 0;
    ASSERT_TRUE(savePrepayments(books, DataFile::Prepayments, opened, {rent, insurance}));
    auto saved = *recfile::readAll<PrepayAccrualRecord>(books[DataFile::Prepayments]);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].monthsPosted, 4);
    EXPECT_EQ(saved[1].monthsPosted, 0);
    for (int month = 0; month < 12; ++month) ASSERT_TRUE(monthEnd({.prepayments = true}));
    // The rent's months 4 to 12, each once; the insurance, whole at first and then back by the month, comes to nothing.
    EXPECT_EQ(books.nominalPence("7100"), 9 * 100'00);

    const Outcome refused = savePrepayments(books, DataFile::Prepayments, opened, {rent});
    EXPECT_EQ(refused.message, msg::ListChangedElsewhere);
    EXPECT_EQ(recfile::readAll<PrepayAccrualRecord>(books[DataFile::Prepayments])->size(), 2u);
}

// The recurring entries saved after another copy posted them and ran the month end keep the next date it moved them
// on to, so that the same month is not posted again.
TEST_F(Figures, SavingRecurringEntriesKeepsWhereAMonthEndMovedThemMeanwhile) {
    const RecurringEntryRecord rent{.type = BP,
                                    .nominal = Code("7100"),
                                    .bank = Code("1200"),
                                    .reference = Code("RENT"),
                                    .net = 50,
                                    .nextDate = static_cast<std::int16_t>(day("01/12/26"))};
    ASSERT_TRUE(WriteRecurringFile(books, {}, {rent}));
    const auto opened = *recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring]);
    ASSERT_TRUE(PostDueRecurringEntries(books, today).empty());
    ASSERT_TRUE(monthEnd({}));

    RecurringEntryRecord rates = rent;
    rates.nominal = Code("7200");
    rates.nextDate = static_cast<std::int16_t>(day("01/01/27"));
    ASSERT_TRUE(WriteRecurringFile(books, opened, {rent, rates}));
    const auto saved = *recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring]);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].nextDate, day("01/01/27"));
    EXPECT_EQ(saved[0].dayOfMonth, 1);
    EXPECT_TRUE(PostDueRecurringEntries(books, today).empty());
    EXPECT_EQ(books.nominalPence("7100"), 50'00);

    EXPECT_EQ(WriteRecurringFile(books, opened, {rent}).message, msg::ListChangedElsewhere);
    EXPECT_EQ(recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring])->size(), 2u);
}

// The fixed assets saved after a month end elsewhere keep the depreciation it posted: their value stays lowered, and
// the next month end charges only its own month.
TEST_F(Figures, SavingFixedAssetsKeepsTheDepreciationAMonthEndPostedMeanwhile) {
    const AssetRecord van{
        .description = Name("Van"), .nominal = Code("0021"), .cost = 1200, .rate = 10, .currentValue = 1200};
    ASSERT_TRUE(period::saveAssets(books, {}, {van}));
    const auto opened = *recfile::readAll<AssetRecord>(books[DataFile::Assets]);
    ASSERT_TRUE(monthEnd({.depreciation = true}));

    AssetRecord desk = van;
    desk.description = Name("Desk");
    ASSERT_TRUE(period::saveAssets(books, opened, {van, desk}));
    const auto saved = *recfile::readAll<AssetRecord>(books[DataFile::Assets]);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(support::pence(saved[0].currentValue), 1190'00);
    EXPECT_EQ(saved[0].postingsMade, 1);
    EXPECT_EQ(saved[0].lastDepreciated, today);
    EXPECT_EQ(saved[1].postingsMade, 0);
    ASSERT_TRUE(monthEnd({.depreciation = true}));
    // The van's two months and the desk's one, each 10.00, and the books' value of the assets lowered by as much.
    EXPECT_EQ(books.nominalPence("8000"), 30'00);
    EXPECT_EQ(support::pence(period::valuationOf(*recfile::readAll<AssetRecord>(books[DataFile::Assets])).value),
              2400'00 - 30'00);

    EXPECT_EQ(period::saveAssets(books, opened, {van}).message, msg::ListChangedElsewhere);
    EXPECT_EQ(recfile::readAll<AssetRecord>(books[DataFile::Assets])->size(), 2u);

    // A van edited here while a month end elsewhere depreciated it would go back to its value before that month end.
    const auto reopened = *recfile::readAll<AssetRecord>(books[DataFile::Assets]);
    ASSERT_TRUE(monthEnd({.depreciation = true}));
    AssetRecord renamed = reopened[0];
    renamed.description = Name("Blue van");
    EXPECT_EQ(period::saveAssets(books, reopened, {renamed, reopened[1]}).message, msg::ListChangedElsewhere);
    EXPECT_EQ(recfile::readAll<AssetRecord>(books[DataFile::Assets])->at(0).postingsMade, 3);
}

}  // namespace
}  // namespace app
