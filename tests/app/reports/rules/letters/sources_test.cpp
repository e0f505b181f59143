/*
 * Builds statement and remittance jobs from small sets of books, merges them into layouts and
 * compares the values printed on each copy. A job carries a state that moves through the items as
 * the merge asks for fields in layout order, so both the order and the number of fields decide
 * what is printed and when a further copy begins. Statement tests share a fixture with a period of
 * December 2026. The last tests skip the merge and put variable names to the state directly, for
 * widths, special cases and the layouts shipped with the program.
 */
#include "app/reports/rules/letters/sources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/reports/rules/letters/evaluator.h"
#include "app/reports/rules/letters/merged.h"
#include "layout/format/layout_files.h"
#include "platform/base/paths.h"
#include "support/temp_company.h"

using namespace records;

namespace app::letters {
namespace {

using enum TransactionType;
using support::day;
using Lines = std::vector<std::string>;

// Gives the line the stated number of times and then the foot once, each in its own paragraph. The
// rows are thus the number of item lines one copy can hold.
writefile::Document layoutOf(std::string_view line, int rows, std::string_view foot) {
    writefile::Document document;
    for (int row = 0; row <= rows; ++row) {
        document.add(row < rows ? line : foot, {});
        document.endParagraph({});
    }
    return document;
}

// The bare D is plain text between fields. The merge helper collects field values only, so it
// never appears in the expected lines.
constexpr std::string_view kLine = "{DATE}{DETAILS}{MARK}D{DEBIT-S1}{CREDIT-S1}{RUNNING}";

class Statement : public testing::Test {
protected:
    Statement() {
        books.company.outstandingItemsOnly = 0;
        books.company.groupStatementItems = 0;
        books.addCustomer("ACME");
        books.addCustomer("IDLE");
    }

    // The amount paid is written into the stored posting after it is entered, and the posting
    // counts as paid only when that equals the whole amount. No opposite posting is needed to set
    // up a part payment.
    void enter(TransactionType type, double amount, std::string date, double paid = 0, std::string reference = "") {
        const std::string nominal = type == SI || type == SC ? "4000" : "1200";
        const RecordNo number = books.enter({type, "ACME", nominal, amount, 0, date, -1, reference, "Item"});
        PostingRecord posting = *books.posting(number);
        posting.amountPaid = paid;
        posting.paid = paid == amount;
        ASSERT_TRUE(WRITEREC(books[DataFile::Postings], number, posting));
    }

    LayoutJobBlock december() {
        // The four texts name the kinds of grouped items and show only when items are grouped.
        return *statementJob(books, *everyAccount(books, LedgerSide::Customer), day("01/12/26"), day("31/12/26"),
                             {"Goods", "Credit", "Payment", "Discount"});
    }

    Lines printed(int rows, std::string_view foot = "{STAT-TOT}") {
        LayoutJobBlock job = december();
        return merged(job, layoutOf(kLine, rows, foot));
    }

    support::TempCompany books;
};

TEST_F(Statement, BringsForwardMarksAndAgesAndSkipsCustomersWithNothing) {
    // November's 120 becomes the balance brought forward, dated the day before the period. The
    // running balance adds only what is still open: 120, then 240-100 = 140 makes 260, and the
    // fully allocated receipt leaves it there. Aging splits the 260 into 140 current and 120
    // older. IDLE has no postings and gets no copy.
    enter(SI, 120, "10/11/26");
    enter(SI, 240, "05/12/26", 100);
    enter(SR, 100, "20/12/26", 100);
    EXPECT_EQ(printed(9, "{STAT-TOT}{AGED-CURRENT}{AGED-30}"),
              (Lines{"30/11/26 Balance B/Fwd * 120.00 120.00", "05/12/26 Item p 240.00 260.00",
                     "Amount Outstanding 140.00", "20/12/26 Item 100.00 260.00", "260.00 140.00 120.00"}));

    // With outstanding items only, the invoice shows its open 140 in place of 240, the receipt
    // disappears and no marks are printed.
    books.company.outstandingItemsOnly = 1;
    EXPECT_EQ(printed(9), (Lines{"30/11/26 Balance B/Fwd 120.00 120.00", "05/12/26 Item 140.00 260.00", "260.00"}));
}

TEST_F(Statement, GroupsLikeItemsEvenWhenOnlyTheGroupIsPartPaid) {
    // Reference A joins a paid 30 and an open 70 into 100 with 70 outstanding, a part payment that
    // neither invoice has by itself. Reference B joins a receipt and a payment on account into 35
    // with 5 open, so the balance is 70-5 = 65.
    enter(SI, 30, "05/12/26", 30, "A");
    enter(SI, 70, "05/12/26", 0, "A");
    enter(SR, 30, "06/12/26", 30, "B");
    enter(SA, 5, "06/12/26", 0, "B");
    books.company.groupStatementItems = 1;
    EXPECT_EQ(printed(9), (Lines{"05/12/26 Goods p 100.00 70.00", "Amount Outstanding 70.00",
                                 "06/12/26 Payment p 35.00 65.00", "Amount Outstanding 5.00", "65.00"}));
}

TEST_F(Statement, GoesOnToFurtherPagesAndAddsNoEmptyOne) {
    // Four items fill two copies of two rows exactly, and no empty third copy may follow. The
    // final total stays 0.00 until the last copy.
    for (int amount = 1; amount <= 4; ++amount) enter(SI, amount, "05/12/26");
    EXPECT_EQ(printed(2, "{PAGE}{FINAL-TOT}"),
              (Lines{"05/12/26 Item * 1.00 1.00", "05/12/26 Item * 2.00 3.00", "1 0.00", "05/12/26 Item * 3.00 6.00",
                     "05/12/26 Item * 4.00 10.00", "2 10.00"}));

    LayoutJobBlock job = december();
    // Each further debit field moves on to the next item, so one row takes 1, 2 and 3. LINES-AGAIN
    // returns to the first item of the copy, and the foot then passes the same items with running
    // balances of 1, 3 and 6.
    EXPECT_EQ(merged(job, layoutOf("{DEBIT-S1}{DEBIT-S1}{DEBIT-S1}{LINES-AGAIN}", 1, "{RUNNING}{RUNNING}{RUNNING}")),
              (Lines{"1.00 2.00 3.00", "1.00 3.00 6.00", "4.00", "10.00"}));
}

TEST_F(Statement, StopsWithAnErrorAtALoopedChain) {
    enter(SI, 1, "05/12/26");
    PostingRecord posting = *books.posting(1);
    // The posting follows itself. The merge yields no copy, and the outcome names the customer
    // whose chain is at fault.
    posting.nextOfAccount = 1;
    ASSERT_TRUE(WRITEREC(books[DataFile::Postings], 1, posting));
    LayoutJobBlock job = december();
    EXPECT_EQ(merged(job, layoutOf(kLine, 1, "")), Lines{});
    EXPECT_EQ(job.outcome.detail, "ACME");
}

TEST(Remittance, ListsItemsDiscountsAndThePaymentOnAccount) {
    support::TempCompany books;
    // The first item settles 95 plus 5 discount, 100 out of 120, hence the p and the separate
    // discount line. The unpaid item is left out. Three lines fill the first copy, so the payment
    // on account, 100-75 = 25, goes on a second one, and only there does the total appear.
    LayoutJobBlock job = *remittanceJob(books, {.supplier = {.taxId = Name("GB 1")},
                                                .chequeNumber = "77",
                                                .date = day("26/12/26"),
                                                .amount = 100,
                                                .allocated = 75,
                                                .items = {{PI, day("01/12/26"), "", "Paper", 120, 95, 5},
                                                          {PI, day("02/12/26"), "", "Not paid", 10},
                                                          {PC, day("03/12/26"), "", "Returns", 20, 20}}});
    EXPECT_EQ(merged(job, layoutOf("{DATE}{DETAILS}{MARK}{DEBIT-S1}{CREDIT-S1}", 3, "{CHEQUE}{VAT-ID}{REMITT-TOT}")),
              (Lines{"01/12/26 Paper p 100.00", "Discount 5.00", "03/12/26 Returns 20.00", "77 GB 1 0.00",
                     "26/12/26 Payment on Account 25.00", "77 GB 1 100.00"}));
}

TEST(Remittance, OfMoreItemsThanTheStarterLayoutHoldsGoesOnToAFurtherCopy) {
    support::TempCompany books;
    RemittanceAdvice advice{.amount = 400, .allocated = 400};
    for (int item = 1; item <= 40; ++item)
        advice.items.push_back({PI, day("01/12/26"), "", platform::format("Item %d", item), 10, 10});
    LayoutJobBlock job = *remittanceJob(books, advice);
    writefile::Document starter;
    ASSERT_TRUE(layout::readLayout(platform::shippedFolder() + "/layouts/REMITT.LYT", starter));
    const Lines lines = merged(job, starter);
    for (const auto& item : advice.items)
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            // The blank after the details keeps Item 1 from being found in Item 10.
            return line.find(item.details + ' ') != std::string::npos;
        })) << item.details;
}

TEST(Variables, GiveExactlyTheirWidth) {
    support::TempCompany books;
    LayoutMergeState state = remittanceJob(books, {})->state;
    // Empty and blank address lines are closed up, so ADDRESS2 gives the third one and ADDRESS4 is
    // blank. A balance of 1e11 does not fit its 13 places and prints as stars instead of a
    // shortened figure.
    state.supplier = {.address = {Name("One"), Name(""), Name("Three"), Name(" "), Name("Five")}, .balance = 1e11};
    state.cells.runningBalance = 530000.07;
    // The order matters: SAMPLE changes the state, and from then on the same BALANCE gives a
    // pattern instead of a figure. Names match in either case, and an unknown name comes back
    // unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Xyz", "Xyz"},
        {"AGED-30", "AGED-30"},  // not offered on a remittance
        {"address2", "Three                         "},
        {"ADDRESS3", "Five                          "},
        {"ADDRESS4", "                              "},
        {"BALANCE", "*************"},
        {"LAST-ACTIVE", "            "},
        {"LONG-DATE", "26th December 2026            "},
        {"100000S", "five     "},
        {"10000S", "three    "},
        {"UNITS", "zero     "},
        {"PENCE", " 07   "},
        {"SAMPLE", ""},  // it has no field, and only turns the sample on
        {"BALANCE", "nnnnnnnnnn.nn"},
        {"MARK", "xxxxx"},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(EvaluateLayoutVariable(state, name), value) << name;

    for (const LayoutVariableDef& variable : state.variables) {
        EXPECT_GT(variable.width, std::ssize(variable.name)) << variable.name;
        EXPECT_NE(static_cast<Field>(variable.fields[0]), Field::CompanyPassword);
    }
}

TEST(StarterLayouts, NameOnlyVariablesOfTheirKind) {
    support::TempCompany books;
    const std::pair<const char*, DocumentKind> starters[] = {
        {"STATMENT.LYT", DocumentKind::Statement}, {"REMITT.LYT", DocumentKind::Remittance},
        {"REMINDER.SAL", DocumentKind::Sales},     {"ADDRESS.SLB", DocumentKind::Sales},
        {"REQUEST.PUR", DocumentKind::Purchase},   {"ADDRESS.PLB", DocumentKind::Purchase}};
    LayoutMergeState state = remittanceJob(books, {})->state;
    // An unknown name is returned as it stands, so a result equal to the name means the layout
    // uses a variable that its kind does not offer. One state serves all the layouts, with only
    // its kind switched.
    for (const auto& [name, kind] : starters) {
        writefile::Document document;
        ASSERT_TRUE(layout::readLayout(platform::shippedFolder() + "/layouts/" + name, document)) << name;
        state.kind = kind;
        for (const layout::Field& field : layout::findFields(document).all)
            EXPECT_NE(EvaluateLayoutVariable(state, field.name), field.name) << name;
    }
}

}  // namespace
}  // namespace app::letters
