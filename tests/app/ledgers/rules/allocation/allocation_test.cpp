/*
 * Checks how a customer's receipt is shared out among outstanding invoices and credits, and how
 * the result is posted. A test loads an allocation from the files, enters payments and discounts
 * on its items, and posts it. The allocation is a picture of the items as they were when loaded,
 * so a new one is needed after a posting. Refusals are compared by message, and postings by the
 * audit trail and by what is still outstanding afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/ledgers/rules/allocation/allocation_posting.h"
#include "app/res/texts/money.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;
using Texts = std::vector<std::string>;

// The items start at 120 outstanding (100 and 20 tax), 50 with tax code 0, and a credit of 30. The
// sums in the tests rest on these figures.
class Allocating : public testing::Test {
protected:
    Allocating() {
        company.addCustomer("ACME");
        company.enter({SI, "ACME", "4000", 100, 20});
        company.enter({SI, "ACME", "4001", 50, 0, "26/12/26", 0});
        company.enter({SC, "ACME", "4000", 25, 5});
    }

    // An amount of 0 stands for one that was not typed, and the allocation then works it out from
    // its items. The items are read afresh on each call, so settled ones are missing.
    Allocation load(double amount = 0, bool cashAccounting = false) {
        return {*outstandingItems(company, LedgerSide::Customer, "ACME"), amount, false, cashAccounting};
    }
    Outcome post(const Allocation& allocation) { return PostReceiptAllocation(company, heading, allocation); }
    // Leaves out the three entries made by the constructor, so a test sees just what it posted
    // itself. The trail must hold at least those three.
    Texts posted() {
        const Texts all = company.auditTrail();
        return {all.begin() + 3, all.end()};
    }

    // Positions in the loaded items, in the order of entry. They hold as long as no earlier item
    // has been settled.
    static constexpr std::size_t kInvoice = 0, kZeroRated = 1, kCredit = 2;
    support::TempCompany company;
    PaymentHeading heading{LedgerSide::Customer, "ACME", "1200", support::day("27/12/26"), "R1"};
};

TEST_F(Allocating, AnAmountThatIsNotTypedFollowsTheItems) {
    Allocation allocation = load();
    ASSERT_TRUE(allocation.enterPaid(kInvoice, 60));
    ASSERT_TRUE(allocation.PayLineInFull(kCredit));
    // The credit counts against the invoice: 60 - 30 = 30.
    EXPECT_EQ(allocation.amount, 30);
    EXPECT_FALSE(allocation.isAmountTyped());

    // Without the invoice the credit stands alone and there is no money for it to reduce, so
    // posting is refused until it is cleared too.
    ASSERT_TRUE(allocation.enterPaid(kInvoice, 0));
    EXPECT_EQ(checkAllocation(allocation).message, msg::RemoveBeforePosting);
    allocation.ClearLineAllocation(kCredit);
    EXPECT_EQ(allocation.amount, 0);
    EXPECT_FALSE(allocation.follows);
}

TEST_F(Allocating, ATypedAmountIsNeverExceeded) {
    Allocation allocation = load(100);
    // The outstanding 120 is checked before the typed 100: 120.01 breaks both limits and is
    // answered with the first, while 100.01 breaks just the second.
    EXPECT_EQ(allocation.enterPaid(kInvoice, 120.01).message, msg::PaidAboveOutstanding);
    EXPECT_EQ(allocation.enterPaid(kInvoice, 100.01).message, msg::PaidAboveAmount);
    EXPECT_EQ(allocation.enterDiscount(kInvoice, 121).message, msg::DiscountAboveOutstanding);
    // A discount also pays the rest of the item. 5 off 120 leaves 115 to pay, more than the 100
    // typed.
    EXPECT_EQ(allocation.enterDiscount(kInvoice, 5).message, msg::PaidAboveAmount);
    EXPECT_EQ(allocation.enterDiscount(kCredit, 5).message, msg::DiscountOnCredit);
    EXPECT_EQ(allocation.AllocatedTotal(), 0);

    // The order matters. The credit raises what can be spent from 100 to 130, the invoice takes
    // 120, and the last item gets the 10 that remain of its 50.
    ASSERT_TRUE(allocation.PayLineInFull(kCredit) && allocation.PayLineInFull(kInvoice) &&
                allocation.PayLineInFull(kZeroRated));
    EXPECT_EQ(allocation.items[kZeroRated].paid, 10);
    EXPECT_EQ(allocation.enterPaid(kCredit, 0).message, msg::CreditStillNeeded);
    // Clearing a line is not refused, although 130 is now allocated against 100. The posting
    // catches it instead.
    allocation.ClearLineAllocation(kCredit);
    EXPECT_EQ(post(allocation).message, msg::AmountBelowAllocated);
}

TEST_F(Allocating, PostsWholeOrNotAtAllAndOnlyOnce) {
    Allocation allocation = load(200);
    // The discount of 5 leaves 115 to pay on the invoice. With the 20 that makes 135, and the
    // other 65 of the 200 goes on account as the SA.
    ASSERT_TRUE(allocation.enterDiscount(kInvoice, 5) && allocation.enterPaid(kZeroRated, 20));
    EXPECT_TRUE(support::isWholeOrNothing(
        company.folder(), [&] { return bool(post(allocation)); }, [&] { ASSERT_TRUE(company.loadControl()); }));
    // The items have changed since this allocation was loaded, so posting it a second time is
    // refused.
    EXPECT_EQ(post(allocation).message, msg::PaidByAnother);

    EXPECT_EQ(posted(), (Texts{"SR ACME 1200 135.00", "SD ACME 4009 5.00", "SA ACME 1200 65.00"}));
    EXPECT_EQ(company.posting(1)->paymentReference, "R1");
    EXPECT_EQ(company.posting(1)->datePaid, heading.date);
    Texts left;
    for (const OutstandingItem& item : load().items) left.push_back(std::to_string(std::lround(item.outstanding())));
    // The invoice is settled and gone. What remains is 50 - 20 = 30, the untouched credit of 30
    // and the new 65 on account.
    EXPECT_EQ(left, (Texts{"30", "30", "65"}));
    EXPECT_TRUE(booksAreSound(company));
}

TEST_F(Allocating, CashAccountingSplitsTheMoneyByTaxCode) {
    Allocation allocation = load(130, true);
    ASSERT_TRUE(allocation.enterPaid(kCredit, 30));
    // The credit carries the standard tax code, so while it is in use an item with another code is
    // refused. Invoices with different codes may be paid together, but then the credit is the one
    // refused.
    EXPECT_EQ(allocation.enterPaid(kZeroRated, 10).message, msg::TaxCodesDiffer);
    EXPECT_EQ(allocation.enterDiscount(kZeroRated, 10).message, msg::TaxCodesDiffer);
    allocation.ClearLineAllocation(kCredit);
    ASSERT_TRUE(allocation.enterPaid(kInvoice, 60) && allocation.enterPaid(kZeroRated, 10));
    EXPECT_EQ(allocation.PayLineInFull(kCredit).message, msg::TaxCodesDiffer);

    heading.onAccountTaxCode = kStandardTaxCode;
    EXPECT_TRUE(support::isWholeOrNothing(
        company.folder(), [&] { return bool(post(allocation)); }, [&] { ASSERT_TRUE(company.loadControl()); }));
    // One receipt for each tax code: 10 without tax, and 60 split at 20% into 50 and 10. The
    // remaining 130 - 70 = 60 is split in the same way by the code for money on account.
    EXPECT_EQ(posted(), (Texts{"SR ACME 1200 10.00", "SR ACME 1200 50.00 10.00", "SA ACME 1200 50.00 10.00"}));

    // An item that is wholly discounted is settled, though its tax code has no receipt.
    allocation = load(0, true);
    // The first posting left 40 and 60 on these two items, so both are cleared here.
    ASSERT_TRUE(allocation.enterDiscount(kZeroRated, 40) && allocation.enterPaid(kInvoice, 60) && post(allocation));
    EXPECT_TRUE(company.posting(2)->paid);
    EXPECT_TRUE(booksAreSound(company));
}

}  // namespace
}  // namespace app
