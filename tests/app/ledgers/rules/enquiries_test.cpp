/*
 * Checks ageing, account histories, list rows and list criteria against figures worked out by
 * hand. The fixture starts a test with one customer, ACME; the test enters postings, changes
 * stored ones through amend, and fetches the account afresh with acme(), because a copy taken
 * earlier would not show what was posted since. An entry given no date falls on 26/12/26, and ages
 * count back from that day. The tests of rows and comparisons need no books and pass values
 * straight in.
 */
#include "app/ledgers/rules/criteria.h"
#include "app/ledgers/rules/history.h"
#include "app/ledgers/rules/row_texts.h"
#include "support/temp_company.h"

using namespace records;

namespace {

using namespace app;
using namespace support;
using enum TransactionType;

class Enquiries : public testing::Test {
protected:
    Enquiries() { books.addCustomer("ACME", "Acme Ltd"); }

    CustomerSupplierRecord acme() { return *books.account(LedgerSide::Customer, "ACME"); }

    // Changes a copy of the stored posting and writes it back under the same number. A failed
    // ASSERT leaves only this function, so the calling test is marked as failed but runs on.
    template <class Change>
    void amend(RecordNo number, Change change) {
        PostingRecord posting = *books.posting(number);
        change(posting);
        ASSERT_TRUE(WRITEREC(books[DataFile::Postings], number, posting));
    }

    TempCompany books;
    Progress unseen;
};

TEST_F(Enquiries, AgeWhatIsOutstandingAndIgnoreTheFuture) {
    books.enter({SI, "ACME", "4000", 100, 17.5, "26/11/26"});  // 30 days
    amend(1, [](PostingRecord& invoice) { invoice.amountPaid = 17.5; });
    books.enter({SR, "ACME", "1200", 17.5});
    books.enter({SC, "ACME", "4000", 20, 0, "27/11/26"});  // 29 days
    books.enter({SA, "ACME", "1200", 5, 0, "01/01/26"});
    books.enter({SI, "ACME", "4000", 999, 0, "27/12/26"});

    const AgedBalance aged = AgeAccountItems(books, LedgerSide::Customer, acme());
    EXPECT_EQ(pence(aged.total), 7500);
    // The invoice of 117.50 has 17.50 paid, and the 100 left is 30 days old, so it falls in the
    // second period; the credit of 20, at 29 days, stays in the first. The receipt adds nothing,
    // and the invoice dated tomorrow is left out.
    EXPECT_EQ(aged.periods, (std::array<double, 5>{-20, 100, 0, 0, -5}));
    // A figure sums its own period and the older ones: 95 is 100 - 5.
    EXPECT_EQ(aged.cumulative(), (std::array<double, 5>{75, 95, -5, -5, -5}));
}

TEST_F(Enquiries, AHistoryGroupsLikePostings) {
    EXPECT_EQ(historyOf(books, acme()).rows, std::vector{kNoTransactions});
    books.enter({.type = SI, .account = "ACME", .nominal = "4000", .net = 100, .tax = 20, .reference = "I1"});
    books.enter({.type = SI, .account = "ACME", .nominal = "4001", .net = 50, .reference = "I1"});
    books.enter({SR, "ACME", "1200", 100});
    books.enter({SA, "ACME", "1200", 50});
    amend(2, [](PostingRecord& invoice) { invoice.amountPaid = 10; });
    amend(3, [](PostingRecord& receipt) { receipt.paymentReference = "CANCEL"; });

    const History history = historyOf(books, acme());
    // Postings 1 and 2 share the reference I1 and make one group of 120 + 50 = 170. Posting 2 is
    // part paid, so it gets a second row for what is outstanding.
    EXPECT_EQ(history.rows, (std::vector<HistoryRow>{1, 2 | kEndsGroup, 2 | kAmountOutstanding, 3, 4 | kEndsGroup}));
    EXPECT_EQ(pence(history.groupTotals.at(4)), 15000);
    // The cancelled receipt of 100 counts in its group's total of 150 but not in what was paid.
    EXPECT_EQ(pence(history.paid), 5000);
    EXPECT_EQ(historyRow(2, *books.posting(2), history.groupTotals.at(2)), "2\tSI\t26/12/26\tI1\t\t50.00\tp\t\t170.00");

    // Posting 4 now points back to posting 1, so the chain is a ring. Both walks must end and
    // report that they are incomplete.
    amend(4, [](PostingRecord& last) { last.nextOfAccount = 1; });
    EXPECT_FALSE(historyOf(books, acme()).complete);
    EXPECT_FALSE(AgeAccountItems(books, LedgerSide::Customer, acme()).complete);
}

TEST_F(Enquiries, TheHistoryOfEveryNominalAccountAddsUpToItsBalance) {
    books.addSupplier("BOLT");
    double net = 10;
    // Braced values are evaluated from left to right, so the tax comes from the raised net: 17
    // with 3.40, then 24 with 4.80.
    for (const TransactionType type : {SI, SC, SD, CR})
        books.enter({type, type == CR ? "" : "ACME", "4000", net += 7, net / 5});
    for (const TransactionType type : {PI, PC, PD, CP})
        books.enter({type, type == CP ? "" : "BOLT", "5000", net += 7, 3});
    for (const TransactionType type : {SR, SA}) books.enter({type, "ACME", "1200", net += 7});
    for (const TransactionType type : {PP, PA}) books.enter({type, "BOLT", "1210", net += 7});
    for (const TransactionType type : {BP, BR}) books.enter({type, "1200", "7100", net += 7, 2});
    books.journal("1200", "2200", 11);
    books.journal("1230", "1100", 13);

    for (const char* code : {"1100", "1200", "1210", "1230", "2100", "2200", "2201", "4000", "5000", "7100", "9998"}) {
        const DebitsAndCredits totals = historyOf(books, *books.nominal(code), unseen).totals;
        EXPECT_EQ(pence(totals.debits - totals.credits), books.nominalPence(code)) << code;
    }
}

TEST(LedgerRows, TurnRedAPennyOverALimit) {
    CustomerSupplierRecord account{.reference = Code("A"), .balance = 1000.0};
    EXPECT_EQ(ledgerRow(account), "A\t\t\t\t\t1000.00");
    account.creditLimit = 1000;
    EXPECT_EQ(ledgerRow(account), "A\t\t\t\t1000.00\t1000.00");
    account.balance = 1000.01;
    EXPECT_EQ(ledgerRow(account), "A\t\t\t\t1000.00\t1000.01\r255,0,0");
    EXPECT_EQ(ledgerRow(NominalRecord{.code = Code("4000"), .balance = 1e-9}), "4000\t\t\t");
}

TEST(Criteria, CompareTextsAndAmounts) {
    using enum Comparison;
    EXPECT_TRUE(textMeets("smith  ", Equal, "SM*   "));
    EXPECT_FALSE(textMeets("Smith", Equal, "SM"));
    EXPECT_TRUE(textMeets("Acme Ltd", Equal, "$LTD  "));
    EXPECT_TRUE(textMeets("Acme Ltd", NotEqual, "$ltd"));
    EXPECT_TRUE(textMeets("b", Between, "A", "C"));
    EXPECT_FALSE(textMeets("c", Between, "A", "C"));
    // Both ends of the range are excluded, for amounts as for texts.
    EXPECT_FALSE(amountMeets(100, Between, 100, 200));
    EXPECT_TRUE(amountMeets(100.01, Between, 100, 200));

    NominalCriteria bySize{.used = {0, 0, 1}, .comparison = {Equal, Equal, Greater}, .balance = {50.0, 0.0}};
    // The size is compared without its sign: 60 is greater than 50.
    EXPECT_TRUE(TestCriteria(bySize, {.balance = -60.0}));
    EXPECT_FALSE(TestCriteria(bySize, {.balance = 50.0}));
}

TEST_F(Enquiries, CriteriaPickAccountsByWhatTheyOwe) {
    books.addCustomer("AAA");
    books.addCustomer("ZED");
    books.enter({SI, "ACME", "4000", 100, 0, "01/11/26"});
    books.enter({SI, "ZED", "4000", 100});

    ListCriteria criteria;
    criteria.customers.used[CustomerSupplierCriteria::ByName] = true;  // but blank
    EXPECT_EQ(listedPositions(books, LedgerType::Customers, &criteria, unseen)->positions, (std::vector{1, 2, 3}));
    criteria.customers.overCreditLimit = true;
    EXPECT_EQ(listedPositions(books, LedgerType::Customers, &criteria, unseen)->positions, (std::vector{2, 3}));
    criteria.customers.owingInPeriod[1] = true;
    // ACME's invoice is 55 days old and ZED's is new, so only ACME owes in the second period. It
    // stands at position 2 because AAA sorts before it.
    EXPECT_EQ(listedPositions(books, LedgerType::Customers, &criteria, unseen)->positions, std::vector{2});
}

}  // namespace
