/*
 * Checks the posting of batches and opening balances, the credit limit warning, and the sums and
 * wording behind tax and cheques. The batch tests build a batch, post it to a temporary company
 * and compare the outcome with the audit trail, so a refusal has to leave no trace there. Several
 * of them make file calls fail on purpose to show that nothing is posted by halves. The tax and
 * cheque tests need no company and work on plain values.
 */
#include "app/ledgers/rules/batch.h"

#include "app/ledgers/rules/amount_words.h"
#include "app/ledgers/rules/opening_balances.h"
#include "app/ledgers/rules/tax.h"
#include "app/res/texts/batches.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace {

using namespace app;
using namespace support;
using enum TransactionType;
using Trail = std::vector<std::string>;

class Batches : public testing::Test {
protected:
    Batches() { books.addCustomer("ACME"); }

    // Fills in a date inside the financial year and a reference, so a test states just the parts
    // that matter to it and changes the rest afterwards.
    Batch batch(TransactionType type, std::string account, std::vector<BatchLine> lines) {
        return {.type = type, .account = account, .date = day("26/12/26"), .reference = "R1", .lines = lines};
    }
    BatchOutcome post(const Batch& batch) { return postBatch(books, batch, progress); }

    TempCompany books;
    Progress progress;
};

TEST_F(Batches, PostALineEachAndSkipLinesOfNoValue) {
    // The second line has no value and is passed over. The third has an amount of tax but no tax
    // code, and is posted as 5.00 without the tax.
    Batch payment = batch(BP, "1200", {{"7100", "Rent", 100, 20, 1}, {"7200", "", 0, 0, 1}, {"7201", "", 5, 1}});
    payment.chequeNumber = "1234567";
    payment.department = 3;
    EXPECT_TRUE(post(payment).outcome);
    EXPECT_EQ(books.auditTrail(), (Trail{"BP 1200 7100 100.00 20.00", "BP 1200 7201 5.00"}));
    // The reference keeps the last six characters of the cheque number, in place of R1, while the
    // full number has its own field.
    EXPECT_EQ(books.posting(1)->reference, "234567");
    EXPECT_EQ(books.posting(1)->chequeNumber, "1234567");
    // Posting 2 is the third line, since the skipped one uses up no number. It still carries the
    // department of the batch, and tax code 9 because none was given.
    EXPECT_EQ(books.posting(2)->department, 3);
    EXPECT_EQ(books.posting(2)->taxCode, 9);
    EXPECT_TRUE(booksAreSound(books));
}

TEST_F(Batches, AreRefusedBeforeTheFirstPosting) {
    // Placed ahead of the faulty line in several cases. If lines were posted as they were checked,
    // this one would turn up in the trail that is expected to be empty.
    const BatchLine good{"4000", "", 10, 0, 0};
    Batch late = batch(CR, "", {good});
    late.date = day("01/01/27");
    const std::pair<Batch, Msg> cases[] = {
        {batch(SI, "", {good}), msg::AccountNotEntered},
        {batch(PI, "ACME", {good}), msg::SupplierNotFound},
        {batch(BR, "4000", {good}), msg::BankNotFound},
        {late, msg::DateOutsideYear},
        {batch(SI, "ACME", {good, {"4444", "", 1}}), msg::NominalNotFound},
        {batch(SI, "ACME", {good, {"1210", "", 1}}), msg::BankAccountNotPermitted},
        {batch(CP, "", {good, {"2200", "", 1}}), msg::ControlAccountNotPermitted},
        {batch(SC, "ACME", {good, {"4000", "", -1}}), msg::NegativeAmount},
        {batch(JD, "", {good}), Msg{}},
    };
    for (const auto& [refusedBatch, why] : cases) {
        const Outcome outcome = post(refusedBatch).outcome;
        EXPECT_FALSE(outcome);
        // Compares the wording and not the pointers, and two null texts count as equal. The
        // journal with a debit alone is refused without a message of its own.
        EXPECT_STREQ(outcome.message.text, why.text);
    }
    EXPECT_EQ(books.auditTrail(), Trail{});
}

// A batch is one action, which reads what it needs before it posts and holds back its writes, so a file call that
// fails undoes it whole; whatever fails, the count said is the count posted, and an opening balance says why.
TEST_F(Batches, SayHowManyLinesWerePostedWhenOneFails) {
    const Batch invoice = batch(SI, "ACME", {{"4000", "", 1}, {"4001", "", 2}, {"4002", "", 3}});
    const std::vector<OpeningAmount> items{
        {"I1", day("01/06/26"), 1}, {"C1", day("02/06/26"), -2}, {"I2", day("03/06/26"), 3}};
    // Both ways of posting give three lines, so one loop can test them with the same count.
    const std::function<BatchOutcome()> posters[] = {
        [&] { return post(invoice); },
        [&] { return postOpeningItems(books, LedgerSide::Customer, "ACME", items, progress); },
    };
    for (const auto& postAll : posters) {
        // Fails the first file call, then the second and so on, with a new starting number for
        // each round. The control record is not reloaded in between, so the one in memory has to
        // be right after a failure as well.
        for (int nth = 1, before = books.control.lastPosting;; ++nth, before = books.control.lastPosting) {
            const FailingFileCall failure(nth);
            const auto [outcome, linesDone] = postAll();
            ASSERT_EQ(books.control.lastPosting - before, linesDone);
            // Success and three lines done must go together: a failed run may not claim all three,
            // nor a good one fewer.
            ASSERT_EQ(static_cast<bool>(outcome), linesDone == 3);
            ASSERT_TRUE(outcome.message != msg::OpeningBalanceFailed || !outcome.detail.empty())
                << "no reason at " << nth;
            // The failure was never reached, so this round ran to its end undisturbed and there
            // are no further calls to try.
            if (!failure.happened()) break;
        }
    }
    EXPECT_TRUE(booksAreSound(books));
}

TEST_F(Batches, JournalsAndOpeningBalancesArePostedWholeOrNotAtAll) {
    // 40 on each side, the second line marked as a credit, so the journal balances and can be
    // posted.
    const Batch journal = batch(JD, "", {{"1200", "", 40}, {.nominal = "2101", .net = 40, .credit = true}});
    const auto reload = [&] { ASSERT_TRUE(books.loadControl()); };
    EXPECT_TRUE(isWholeOrNothing(
        books.folder(), [&] { return bool(post(journal).outcome); }, reload));
    // A negative opening amount is a credit: JC 500.00 on 3000, with the matching debit on 9998.
    const OpeningAmount opening{"B1", day("01/01/26"), -500};
    EXPECT_TRUE(isWholeOrNothing(
        books.folder(),
        [&] {
            const Outcome outcome = postOpeningBalance(books, "3000", opening);
            EXPECT_TRUE(outcome.message != msg::OpeningBalanceFailed || !outcome.detail.empty()) << "it says why";
            return bool(outcome);
        },
        reload));
    EXPECT_EQ(books.auditTrail(), (Trail{"JD 1200 40.00", "JC 2101 40.00", "JC 3000 500.00", "JD 9998 500.00"}));
}

TEST_F(Batches, OpeningItemsHaveEveryDateCheckedFirst) {
    // The first date lies before the financial year and is accepted, while the last lies after it
    // and is refused. "NONE" has no amount, so it is passed over and its missing date does no
    // harm.
    std::vector<OpeningAmount> items{{"I1", day("01/06/25"), 100}, {"NONE"}, {"C1", day("01/01/27"), -30}};
    EXPECT_EQ(postOpeningItems(books, LedgerSide::Customer, "ACME", items, progress).outcome.message,
              msg::CannotPostOutsideYear);
    items.back().date = day("31/12/26");
    EXPECT_TRUE(postOpeningItems(books, LedgerSide::Customer, "ACME", items, progress).outcome);
    // One pair of entries shows that the refused attempt posted nothing, not even its valid first
    // item. The -30 has become a credit note of 30.
    EXPECT_EQ(books.auditTrail(), (Trail{"SI ACME 9998 100.00", "SC ACME 9998 30.00"}));
    EXPECT_EQ(books.posting(2)->details, "Opening Balance");
}

TEST_F(Batches, OnlyInvoicesThatPassALimitAreWarnedOf) {
    // Asks about a batch of one line without posting it, so the balance changes just where the
    // test enters something.
    const auto warning = [&](TransactionType type, double net) {
        return creditLimitWarning(books, batch(type, "ACME", {{"4000", "", net}}));
    };
    books.enter({SI, "ACME", "4000", 900});
    // The account has no limit yet, so even 5000 on top of 900 brings no warning.
    EXPECT_FALSE(warning(SI, 5000));

    CustomerSupplierRecord account = *books.account(LedgerSide::Customer, "ACME");
    account.creditLimit = 1000;
    ASSERT_TRUE(SAVERECORD(books.files, LedgerType::Customers, "ACME", account));
    // 900 + 100 reaches the limit of 1000 exactly and is allowed; a penny more is warned of.
    EXPECT_FALSE(warning(SI, 100));
    EXPECT_EQ(warning(SI, 100.01), msg::CustomerWillExceedLimit);
    // This brings the balance to 1200. The account is now over its limit before the batch is
    // counted, which has a message of its own, and a credit note is still not warned of.
    books.enter({SI, "ACME", "4000", 300});
    EXPECT_EQ(warning(SI, 1), msg::CustomerOverLimit);
    EXPECT_FALSE(warning(SC, 1));
}

TEST(Tax, ASplitGrossAlwaysAddsUp) {
    ControlRecord control;
    control.taxCodes[1].rate = 20;
    control.taxCodes[2].rate = 17.5;
    // Tries each gross from 0.01 to 49.99. Rounding net and tax separately could lose or gain a
    // penny, so the two are added up in whole pence.
    for (int gross = 1; gross < 5000; ++gross) {
        const auto [net, tax] = splitGross(control, gross / 100.0, 1);
        ASSERT_EQ(pence(net) + pence(tax), gross);
    }
    // Tax contained in a gross of 10 at 17.5% is 10 x 17.5 / 117.5 = 1.489, so 1.49. Tax put on
    // top of 10.01 is 1.752, so 1.75.
    EXPECT_EQ(pence(splitGross(control, 10, 2).tax), 149);
    EXPECT_EQ(pence(taxOn(control, 10.01, 2)), 175);
}

TEST(Tax, CodesRunFromT0ToT99) {
    EXPECT_EQ(taxCodeFrom("T0 "), 0);
    EXPECT_EQ(taxCodeFrom("T99"), 99);
    // A trailing space is accepted above, but a leading zero, a sign, a third digit, another
    // letter in front or anything after the number is not.
    for (const char* text : {"", "T", "T01", "T-1", "T100", "X1", "T1X"}) EXPECT_FALSE(taxCodeFrom(text)) << text;
}

TEST(AmountInWords, ReadsAsOnACheque) {
    // Pounds or pence that are zero are left out, so 0 gives no words and 0.05 gives the pence
    // alone. "and" joins the pence but is not used within the pounds, and a thousand million is
    // beyond what can be written.
    const std::pair<double, const char*> cases[] = {
        {0, ""},
        {0.05, "5p"},
        {42, "Forty-two Pounds"},
        {215.29, "Two hundred fifteen Pounds and 29p"},
        {1000, "One thousand Pounds"},
        {2'000'130, "Two million, one hundred thirty Pounds"},
        {1e9, "*** Number too large ***"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(amountInWords(amount), words);
}

}  // namespace
