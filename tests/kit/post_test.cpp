/*
 * Posts transactions to temporary books and checks the nominal, customer and audit trail figures
 * that result. A table of examples gives the expected movement for each type, and scaled() turns a
 * row into a posting of another size, so that the same table serves the fault, random and
 * two-writer tests. Refusals go through expectRefused, which compares the whole folder before and
 * after. Several tests end with booksAreSound, which needs journals to be entered as a debit and
 * its credit.
 */
#include "kit/post/post.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <random>
#include <tuple>

#include "platform/base/files.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace post {
namespace {

using app::DataFile;
using support::Entry;
using support::pence;
using enum TransactionType;

// One of each type, and where its 100.00 net and 20.00 tax must go, written out apart from the kit's own table.
struct Example {
    Entry entry;
    // Signed movement by nominal code: debits are positive and credits negative. Journal rows hold
    // 100 rather than 120 because a journal posts its net alone. Where two parts of a posting meet
    // in one account the row holds their sum, as for BR from 1200 to 1200: 120 in and 100 out
    // leaves 20.
    std::map<std::string, int> pounds;
};

// The order of the rows matters. The first ten are customer and supplier types, which one test
// cycles through; row 0 is the plain invoice; and JD must come just before JC, with JC last,
// because the random test takes the row after JD as its other half.
const Example kExamples[] = {
    {{SI, "ACME", "4000"}, {{"1100", 120}, {"4000", -100}, {"2200", -20}}},
    {{SC, "ACME", "4000"}, {{"1100", -120}, {"4000", 100}, {"2200", 20}}},
    {{SR, "ACME", "1200"}, {{"1100", -120}, {"1200", 120}}},
    {{SA, "ACME", "1210"}, {{"1100", -120}, {"1210", 120}}},
    {{SD, "ACME", "4009"}, {{"1100", -120}, {"4009", 100}, {"2200", 20}}},
    {{PI, "BOLT", "5000"}, {{"2100", -120}, {"5000", 100}, {"2201", 20}}},
    {{PC, "BOLT", "5000"}, {{"2100", 120}, {"5000", -100}, {"2201", -20}}},
    {{PP, "BOLT", "1200"}, {{"2100", 120}, {"1200", -120}}},
    {{PA, "BOLT", "1210"}, {{"2100", 120}, {"1210", -120}}},
    {{PD, "BOLT", "5009"}, {{"2100", 120}, {"5009", -100}, {"2201", -20}}},
    {{BP, "1200", "7100"}, {{"1200", -120}, {"7100", 100}, {"2201", 20}}},
    {{BR, "1200", "4900"}, {{"1200", 120}, {"4900", -100}, {"2200", -20}}},
    {{CP, "", "7100"}, {{"1230", -120}, {"7100", 100}, {"2201", 20}}},
    {{CR, "", "4900"}, {{"1230", 120}, {"4900", -100}, {"2200", -20}}},
    {{BP, "1200", "2201"}, {{"1200", -120}, {"2201", 120}}},
    {{BR, "1200", "1200"}, {{"1200", 20}, {"2200", -20}}},
    {{JD, "", "7200"}, {{"7200", 100}}},
    {{JC, "", "2101"}, {{"2101", -100}}},
};

// Keeps net at five times tax, the ratio of the table, so that expected amounts scale in step. A
// taxPence of 2000 gives a net of 100.00 and a tax of 20.00, the table's own figures.
PostingRecord scaled(const Example& example, int taxPence) {
    PostingRecord posting = example.entry.record();
    posting.net = taxPence * 5 / 100.0;
    posting.tax = taxPence / 100.0;
    return posting;
}

class Posting : public testing::Test {
protected:
    // The examples name these two accounts, so a posting to either would be refused without them.
    Posting() {
        books.addCustomer("ACME");
        books.addSupplier("BOLT");
    }

    // A refused posting must report number 0, the reason and the key of the record that was not
    // found, if there is one, and must leave the folder's contents exactly as they were.
    void expectRefused(PostingRecord posting, PostRefusal why, std::string_view record = {},
                       Locking locking = Locking::Off) {
        const auto before = support::contentsOf(books.folder());
        const Posted posted = TRANSACTIONPOST(books.files, books.company, books.control, posting, nullptr, locking);
        EXPECT_EQ(posted.number, 0);
        EXPECT_EQ(posted.refusal, why) << posting.account.str();
        EXPECT_EQ(posted.record, record);
        EXPECT_TRUE(support::hasContents(books.folder(), before));
    }

    support::TempCompany books;
};

TEST_F(Posting, AnInvoiceMovesItsCustomerAndThreeNominalAccountsInItsPeriod) {
    books.startYear(4, 2026);
    EXPECT_EQ(books.enter({SI, "ACME", "4000", 100, 20}), 1);

    for (const auto& [code, amount] : {std::pair("1100", 12000), {"2200", -2000}, {"4000", -10000}}) {
        EXPECT_EQ(books.nominalPence(code), amount);
        // Periods count from the month the year starts in, so with a start in April the ninth is
        // December.
        EXPECT_EQ(pence(books.nominal(code)->periods[9]), amount);
    }
    const auto acme = books.account(LedgerSide::Customer, "ACME").value();
    EXPECT_EQ(pence(acme.balance), 12000);
    // Turnover takes the net alone, 100.00, while the balance above includes the tax and is
    // 120.00.
    EXPECT_EQ(pence(acme.turnoverYear), 10000);
    EXPECT_EQ(acme.lastActive, 20814);

    const std::string bytes = platform::readFile(books[DataFile::Postings].path).value();
    EXPECT_EQ(bytes.size(), 122U);
    EXPECT_EQ(bytes.substr(106, 2), bytesOf(Date(20814)));
}

TEST_F(Posting, TheYearsEndIsTheLastDayThatPosts) {
    books.startYear(4, 2026);
    books.enter({SI, "ACME", "4000", 1, 0, "31/03/27"});
    // A date before the year is accepted and goes to bucket 0, whereas the day after the year's
    // end is refused.
    books.enter({SI, "ACME", "4000", 2, 0, "31/03/26"});
    expectRefused(Entry{SI, "ACME", "4000", 1, 0, "01/04/27"}.record(), PostRefusal::BeyondYear);
    books.startYear(1, 2028);
    books.enter({SI, "ACME", "4000", 3, 0, "29/02/28"});

    const auto periods = books.nominal("4000")->periods;
    EXPECT_EQ(pence(periods[12]), -100);
    EXPECT_EQ(pence(periods[0]), -200);
    // With the year now starting in January 2028, the leap day belongs to period 2. The amounts
    // entered under the earlier year stay in buckets 12 and 0.
    EXPECT_EQ(pence(periods[2]), -300);
}

TEST_F(Posting, NetAndTaxAreRoundedBeforeTheyAreAddedAndCashIsPaidAtOnce) {
    // Rounded first, 10.005 and 1.755 become 10.01 and 1.76, which make 11.77. Added first they
    // would make 11.76, a penny away from the two amounts posted separately.
    const PostingRecord paid =
        books.posting(books.enter({BP, "1200", "7100", 10.005, 1.755, "26/12/26", 1, "R1"})).value();
    EXPECT_EQ(books.nominalPence("1200"), -1177);
    EXPECT_EQ(pence(paid.amountPaid), 1177);
    EXPECT_EQ(paid.paymentReference.view(), "R1    ");
    EXPECT_TRUE(booksAreSound(books));
}

TEST_F(Posting, ARefusalChangesNoFile) {
    books.enter({SI, "ACME", "4000", 100});
    using enum PostRefusal;
    // The same missing code 0000 gives NoNominal on an invoice but NoBank on a receipt, where that
    // field names the bank. NAN and INFINITY have rows of their own because NAN fails every
    // ordered comparison, while INFINITY passes a test for more than zero.
    const std::tuple<Entry, PostRefusal, std::string_view> refused[] = {
        {{SI, "NOBODY", "4000", 1}, NoAccount, "NOBODY"}, {{SI, "ACME", "0000", 1}, NoNominal, "0000"},
        {{SR, "ACME", "0000", 1}, NoBank, "0000"},        {{BP, "0000", "7100", 1}, NoBank, "0000"},
        {{SI, "ACME", "4000", 0}, NoAmount, ""},          {{SI, "ACME", "4000", -1}, NoAmount, ""},
        {{SI, "ACME", "4000", NAN}, NoAmount, ""},        {{TransactionType::None, "ACME", "4000", 1}, UnknownType, ""},
        {{SI, "ACME", "4000", INFINITY}, NoAmount, ""},   {{SI, "ACME", "4000", 1, 0, "no date"}, NoDate, ""},
    };
    for (const auto& [entry, why, record] : refused) expectRefused(entry.record(), why, record);

    // Neither 0 nor 500 leads to a nominal account here, so an invoice with tax has nowhere to put
    // the tax and must be refused whole.
    for (const RecordNo slot : {0, 500}) {
        books.control.slot(ControlSlot::SalesTax) = slot;
        ASSERT_TRUE(books.saveControl());
        expectRefused(Entry{SI, "ACME", "4000", 100, 20}.record(), NotReadOrWritten);
        books.enter({SI, "ACME", "4000", 100});
    }

    const auto before = support::contentsOf(books.folder());
    // Buckets run from 0 to 12, so -1 and 13 lie just outside, as record 0 does for accounts.
    for (const auto& [account, bucket] : {std::pair<RecordNo, PeriodBucket>{0, 1}, {500, 1}, {1, -1}, {1, 13}})
        EXPECT_FALSE(SETNOMINALBALANCE(books.files, account, 1, bucket)) << account << " " << bucket;
    EXPECT_TRUE(support::hasContents(books.folder(), before));

    // The control record still counts the earlier postings when the audit trail is emptied, so the
    // next number no longer fits the file.
    ASSERT_TRUE(FILETRUNCATE(books[DataFile::Postings]));
    expectRefused(Entry{JD, "", "7100", 1}.record(), NumberingDamaged);
}

TEST_F(Posting, IsRefusedWhileAnotherWriterHasTheAuditTrail) {
    const PostingRecord invoice = Entry{SI, "ACME", "4000", 100}.record();
    app::Books other;
    ASSERT_TRUE(other.open(books.folder()) && FILEOPEN(other[DataFile::Postings], recfile::OpenMode::ReadWrite));
    expectRefused(invoice, PostRefusal::FilesBusy);
    expectRefused(invoice, PostRefusal::FilesBusy, {}, Locking::On);

    FILECLOSE(other[DataFile::Postings]);
    // Numbering starts at 1, which shows that the two refusals above used up no number.
    for (const RecordNo number : {1, 2}) {
        PostingRecord posting = invoice;
        EXPECT_EQ(TRANSACTIONPOST(books.files, books.company, books.control, posting, nullptr, Locking::On).number,
                  number);
    }
}

TEST_F(Posting, EveryTypeIsPostedWholeOrNotAtAll) {
    for (const Example& example : kExamples) {
        const auto posting = [&] { return bool(books.PostInYear(scaled(example, 2000))); };
        EXPECT_TRUE(support::isWholeOrNothing(books.folder(), posting)) << int(example.entry.type);
    }
    // Checked after the loop, not inside it: between the JD row and the JC row the nominal ledger
    // is 100.00 out of balance.
    EXPECT_TRUE(booksAreSound(books));
}

TEST_F(Posting, RandomTradeAgreesWithAModelInWholePence) {
    std::mt19937 random(2);
    std::map<std::string, long long> model;
    const auto enter = [&](const Example& example, int taxPence) {
        ASSERT_TRUE(books.PostInYear(scaled(example, taxPence)));
        // Each table amount is a multiple of 20, so the division is exact: 120 / 20 * 2000 gives
        // 12000 pence. The sums are long long because thousands of steps of up to 30,000,000 pence
        // can pass the range of an int.
        for (const auto& [code, pounds] : example.pounds) model[code] += pounds / 20LL * taxPence;
    };
    const auto held = books.holdLedgers();
    for (int step = 0; step < 4000; ++step) {
        // Leaves out the last row, JC, since a credit picked by itself would unbalance the books.
        // It is entered just after a JD, for the same amount.
        const Example* example = &kExamples[random() % (std::size(kExamples) - 1)];
        const int taxPence = 1 + static_cast<int>(random() % 5'000'000);
        enter(*example, taxPence);
        if (example->entry.type == JD) enter(example[1], taxPence);
    }
    for (const auto& [code, amount] : model) EXPECT_EQ(books.nominalPence(code), amount) << code;
    EXPECT_TRUE(booksAreSound(books));
}

// What one posting read of the files is kept for the next, which must still see what another copy posted meanwhile,
// and what was changed outside any posting.
TEST_F(Posting, EachPostingSeesWhatWasChangedSinceTheLast) {
    app::Books other;
    ASSERT_TRUE(other.open(books.folder()));
    const auto invoice = [](app::Books& into) { return bool(into.PostInYear(scaled(kExamples[0], 2000))); };
    ASSERT_TRUE(invoice(books) && invoice(other) && invoice(books));
    const support::DamageOnPurpose outsideAnAction;
    // Equal and opposite amounts keep the nominal ledger in balance, so booksAreSound can still
    // hold at the end.
    for (const auto& [code, pounds] : {std::pair{"4000", -7}, {"7100", 7}})
        ASSERT_TRUE(SETNOMINALBALANCE(other.files, recfile::FINDACCOUNT(other.files, LedgerType::Nominal, code).record,
                                      pounds, 1));
    ASSERT_TRUE(invoice(books));

    EXPECT_EQ(books.auditTrail().size(), 4U);
    EXPECT_EQ(books.nominalPence("4000"), -4 * 100'00 - 7'00);
    EXPECT_EQ(books.customerPence("ACME"), 4 * 120'00);
    EXPECT_TRUE(booksAreSound(books));
}

// The second program opens the books for itself, as another copy of Tolbane would, and shares nothing with the first.
// Each waits its turn at the writer lock, which refuses a posting only after a long wait, so refusals are rare; one
// refused at once whenever the other copy was writing would be refused thousands of times.
TEST_F(Posting, TwoProgramsAtOnceLoseNothing) {
    constexpr int kEach = 300;
    // Each refusal comes only after the long wait, so even a copy starved while the other posts has few.
    constexpr int kFewRefusals = 50;
    // A posting that is always refused must not hang the test.
    const auto refusalsPostingMany = [](app::Books& into) {
        int refused = 0;
        // Ends after kEach successes or 1000 * kEach refusals. The ten rows used leave out the
        // journals, which would need to be posted in pairs.
        for (int made = 0; made < kEach && refused < 1000 * kEach;)
            into.PostInYear(scaled(kExamples[made % 10], 100)) ? ++made : ++refused;
        return refused;
    };
    const pid_t child = fork();
    if (child == 0) {
        app::Books other;
        const int refused = other.open(books.folder()) ? refusalsPostingMany(other) : kFewRefusals;
        // An exit status keeps eight bits, so 256 refusals would read as 0 if they were not
        // capped. A child that posted nothing reports failure too. _exit skips the parent's
        // clean-up, which the child inherited a copy of.
        _exit(other.control.lastPosting == 0 ? kFewRefusals : std::min(refused, kFewRefusals));
    }
    const int refused = refusalsPostingMany(books);
    // If waitpid fails, -1 stays here and does not count as a normal exit, so the test fails.
    int status = -1;
    waitpid(child, &status, 0);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < kFewRefusals) << status;
    EXPECT_LT(refused, kFewRefusals);
    EXPECT_EQ(books.auditTrail().size(), 2U * kEach);
    EXPECT_TRUE(booksAreSound(books));
}

}  // namespace
}  // namespace post
