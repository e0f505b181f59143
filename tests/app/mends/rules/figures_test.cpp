// Figures that were once wrong: each case puts the books through a user's steps and checks the money afterwards.
#include <gtest/gtest.h>

#include "app/ledgers/rules/allocation/allocation_posting.h"
#include "app/period/rules/settlements.h"
#include "support/temp_company.h"

namespace app {
namespace {

using enum TransactionType;
using support::day;

class Figures : public testing::Test {
protected:
    Figures() { books.addCustomer("ACME"); }
    void TearDown() override { EXPECT_TRUE(booksAreSound(books)); }

    // A receipt through the current account, paying the customer's first outstanding item.
    void receive(double paid, double discount, std::string reference = "R1") {
        Allocation allocation{*outstandingItems(books, LedgerSide::Customer, "ACME"), paid};
        ASSERT_TRUE(discount > 0 ? allocation.enterDiscount(0, discount) : allocation.enterPaid(0, paid));
        const PaymentHeading heading{LedgerSide::Customer, "ACME", "1200", day("26/12/26"), reference};
        ASSERT_TRUE(PostReceiptAllocation(books, heading, allocation));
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

}  // namespace
}  // namespace app
