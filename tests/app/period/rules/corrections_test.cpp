/*
 * Checks the rules that undo or settle postings already in the books: corrections, contras,
 * refunds, returned cheques and write-offs. The tests enter postings, call the rule directly
 * without a window, and compare the postings it added, the lists that the dialogs would offer and
 * the customer's turnover. Steps wrapped in isWholeOrNothing must leave either their full result
 * or no trace when a file call fails; the checks after it expect the result once. Postings are
 * referred to by number, so the order in which a test enters them matters.
 */
#include "app/period/rules/correction.h"
#include "app/period/rules/settlements.h"
#include "period_fixture.h"

using namespace records;

namespace app::period {
namespace {

using enum LedgerSide;

class Corrections : public PeriodTest {
protected:
    // Each test must end with sound books, so one that damages a posting has to repair it first.
    void TearDown() override { EXPECT_TRUE(booksAreSound(books)); }

    // Edits a copy of the stored posting and passes the whole record on, so PostCorrection has to
    // find out for itself which fields differ from the one in the books.
    Outcome correct(RecordNo number, const std::function<void(PostingRecord&)>& edit) {
        const auto posting = books.posting(number);
        if (!posting) return failed(msg::ErrorReadingFile);
        PostingRecord edited = *posting;
        edit(edited);
        return PostCorrection(books, number, edited, today);
    }

    // Gives the numbers without the outcome, so a list that failed looks like an empty one here;
    // the test of the looped chain calls itemsOfAccount itself for that reason.
    Chosen listed(ItemKind kind) { return itemsOfAccount(books, kind, Customer, "ACME").numbers; }
    long long turnover() { return pence(books.account(Customer, "ACME")->turnoverYear); }
    long long unpaid(RecordNo number) { return pence(outstandingOf(books.posting(number).value())); }
};

TEST_F(Corrections, FiguresAreReversedAndWordsChangedInPlace) {
    books.enter({SI, "ACME", "4000", 100});
    EXPECT_EQ(correct(1, [](auto& p) { p.nominal = "0000"; }).message, msg::NominalNotFound);
    // The codes exist, unlike 0000, but an invoice may not be moved to the debtors' account or the
    // bank.
    for (const char* code : {"1100", "1200"}) EXPECT_FALSE(correct(1, [&](auto& p) { p.nominal = code; })) << code;
    EXPECT_TRUE(isWholeOrNothing([&] { return correct(1, [](auto& p) { p.net = 120; }); }));
    // Posting 3 is the replacement at 120. A new reference and a date in the same month need no
    // reversal, so the trail below still has three lines.
    EXPECT_TRUE(correct(3, [](auto& p) { p.reference = "INV1", p.date = day("01/12/26"); }));

    EXPECT_EQ(books.auditTrail(), (Lines{"SI ACME 4000 100.00", "SC ACME 4000 100.00", "SI ACME 4000 120.00"}));
    EXPECT_EQ(books.posting(1)->details.str(), "Cancelled");
    EXPECT_EQ(books.posting(3)->reference.str(), "INV1");
    EXPECT_EQ(listed(ItemKind::WholeDebt), Chosen{3});
    EXPECT_EQ(listed(ItemKind::Refund), Chosen{});
}

TEST_F(Corrections, WhatCannotBeReversedKeepsItsFiguresAndItsMonth) {
    books.journal("7100", "1200", 10);
    // Reports success, yet the journal keeps its 10.00, as the trail shows. A date in another
    // month is refused outright.
    EXPECT_TRUE(correct(1, [](auto& p) { p.net = 99; }));
    EXPECT_EQ(correct(1, [](auto& p) { p.date = day("30/11/26"); }).message, msg::DateIncorrect);

    const RecordNo payment = books.enter({BP, "1200", "7100", 50});
    // A net of 0 reverses the payment with a BR and posts no replacement. The second pass, with
    // 70, finds it already reversed and adds nothing.
    for (const double net : {0, 70}) EXPECT_TRUE(correct(payment, [&](auto& p) { p.net = net; }));
    EXPECT_EQ(books.auditTrail(),
              (Lines{"JD 7100 10.00", "JC 1200 10.00", "BP 1200 7100 50.00", "BR 1200 7100 50.00"}));
}

TEST_F(Corrections, AContraGoesAsFarAsTheSmallerSide) {
    const Chosen sales{books.enter({SI, "ACME", "4000", 70}), books.enter({SI, "ACME", "4000", 50})};
    const Chosen purchases{books.enter({PI, "BOLT", "5000", 100})};
    EXPECT_TRUE(isWholeOrNothing([&] { return postContra(books, sales, purchases, today); }));

    // The sales come to 120 and the purchase to 100, so 100 is set off: 70 clears the first
    // invoice and 30 goes to the second, which still owes 20.
    EXPECT_EQ(postingsAfter(3), (Lines{"SR ACME 1200 100.00", "PP BOLT 1200 100.00"}));
    EXPECT_EQ(listed(ItemKind::Contra), Chosen{2});
    EXPECT_EQ(unpaid(2), 2000);
}

TEST_F(Corrections, ARefundReversesTheSaleAndPaysTheMoneyBackOnce) {
    pay(books.enter({SI, "ACME", "4000", 100, 20}), 120);
    pay(books.enter({PI, "BOLT", "5000", 10}), 10);
    EXPECT_TRUE(isWholeOrNothing([&] { return RefundInvoices(books, Customer, {1}, today); }));
    // Invoice 1 was refunded just above. Asking again succeeds without posting, so its four lines
    // appear once below.
    EXPECT_TRUE(RefundInvoices(books, Customer, {1}, today));
    EXPECT_TRUE(RefundInvoices(books, Supplier, {3}, today));

    // The credit note cancels the sale, and an invoice to 9999 takes up the receipt that is now
    // left over. The journals move that 120 from 9999 to the bank, so 9999 ends at nothing. The
    // supplier's side mirrors this.
    EXPECT_EQ(postingsAfter(4),
              (Lines{"SC ACME 4000 100.00 20.00", "SI ACME 9999 120.00", "JD 9999 120.00", "JC 1200 120.00",
                     "PC BOLT 5000 10.00", "PI BOLT 9999 10.00", "JC 9999 10.00", "JD 1200 10.00"}));
    EXPECT_EQ(turnover(), 0);
    EXPECT_EQ(listed(ItemKind::Refund), Chosen{});
    EXPECT_EQ(listed(ItemKind::WholeDebt), Chosen{});
}

TEST_F(Corrections, AReturnedChequeLeavesOwingWhatItHadPaid) {
    const RecordNo allocated = pay(books.enter({SI, "ACME", "4000", 200}), 200);
    const RecordNo onAccount = books.enter({SA, "ACME", "1210", 30});
    EXPECT_TRUE(isWholeOrNothing([&] { return ReturnCheques(books, Customer, {allocated, onAccount}, today); }));

    EXPECT_EQ(postingsAfter(3), (Lines{"SI ACME 9999 200.00", "JD 9999 200.00", "JC 1200 200.00", "SI ACME 9999 30.00",
                                       "JD 9999 30.00", "JC 1210 30.00"}));
    // Posting 4 is the 200 that is owed again. The 30 is not listed, because its new invoice is
    // matched by the payment on account that was returned.
    EXPECT_EQ(listed(ItemKind::WholeDebt), Chosen{4});
    EXPECT_EQ(listed(ItemKind::Return), Chosen{});
    EXPECT_EQ(turnover(), 20000);
}

TEST_F(Corrections, WriteOffsGoToBadDebtsWithoutVatOrTurnover) {
    books.enter({SI, "ACME", "4000", 8, 2});
    books.enter({SI, "ACME", "4000", 10.01});
    books.enter({SI, "ACME", "4000", 100});
    books.enter({SA, "ACME", "1200", 30});
    const Items small = smallDebts(books, Customer, 10);
    // The limit is compared with the gross amount and includes it: 8 plus 2 of VAT is exactly 10,
    // while 10.01 is over.
    EXPECT_EQ(small.numbers, Chosen{1});

    Progress unseen;
    EXPECT_TRUE(isWholeOrNothing([&] { return WriteOffTransactions(books, Customer, small.numbers, today, unseen); }));
    EXPECT_TRUE(isWholeOrNothing([&] { return WriteOffAccount(books, Customer, "ACME", today); }));
    // The second figure is what the account still owes: 10.01 plus 100, less the 30 on account.
    // Neither credit has a VAT part, and turnover stays at the three net sales, 118.01.
    EXPECT_EQ(postingsAfter(4), (Lines{"SC ACME 8100 10.00", "SC ACME 8100 80.01"}));
    EXPECT_EQ(books.customerPence("ACME"), 0);
    EXPECT_EQ(turnover(), 11801);
    EXPECT_EQ(listed(ItemKind::Refund), Chosen{});

    books.control.slot(ControlSlot::BadDebts) = 0;
    {
        const support::DamageOnPurpose damage;
        ASSERT_TRUE(books.saveControl());
    }
    EXPECT_EQ(WriteOffAccount(books, Customer, "ACME", today).message, msg::ControlSetupCorrupt);
}

TEST_F(Corrections, ALoopedChainListsNothingAndSaysSo) {
    books.enter({SI, "ACME", "4000", 8});
    // The posting names itself as the next of its account, so a walk that follows the links
    // without a check would not end. The link is put back below because TearDown examines the
    // books.
    amend(1, [](PostingRecord& posting) { posting.nextOfAccount = 1; });
    EXPECT_FALSE(itemsOfAccount(books, ItemKind::Contra, Customer, "ACME").outcome);
    amend(1, [](PostingRecord& posting) { posting.nextOfAccount = 0; });
}

}  // namespace
}  // namespace app::period
