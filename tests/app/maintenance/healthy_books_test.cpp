// Whatever the program itself does to the books, Data Medic must find nothing wrong, and no repair may harm them.

#include <random>

#include "app/ledgers/rules/allocation/allocation_posting.h"
#include "app/ledgers/rules/bank/bank_postings.h"
#include "app/ledgers/rules/opening_balances.h"
#include "app/maintenance/patient.h"
#include "app/maintenance/rules/check/balances.h"
#include "app/period/rules/correction.h"
#include "app/period/rules/item_lists.h"
#include "app/period/rules/month_end.h"
#include "app/period/rules/settlements.h"
#include "app/period/rules/year_end.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "kit/recfile/replacement.h"
#include "kit/records/periodic.h"
#include "kit/utils/money.h"
#include "support/file_faults.h"

using namespace records;

namespace app::medic {
namespace {

using namespace period;
using enum TransactionType;

// A bookkeeper who does things at random. The parameter is the seed; odd ones use cash accounting.
class HealthyBooks : public testing::TestWithParam<int> {
protected:
    // Opens both references on both sides, then gives the prepayments, accruals and assets a
    // record each, so that these lists are not empty when the periods are closed. 100 over 3
    // months does not come out in whole pence, which brings rounding into play.
    HealthyBooks() {
        books.company.cashAccounting = GetParam() % 2;
        EXPECT_TRUE(books.saveCompany());
        for (const char* reference : kReferences) {
            books.addCustomer(reference);
            books.addSupplier(reference);
        }
        const std::vector<PrepayAccrualRecord> spread{{.nominal = Code("7100"), .value = 100, .months = 3}};
        const std::vector<AssetRecord> assets{{.nominal = Code("0021"), .cost = 999, .rate = 10, .currentValue = 999}};
        EXPECT_TRUE(replaceAll(books[DataFile::Prepayments], spread) && replaceAll(books[DataFile::Accruals], spread) &&
                    replaceAll(books[DataFile::Assets], assets));
    }

    // Picks jobs at random and checks the books after each one, so a fault is caught at the job
    // that made it and not 60 steps later. The assertion leaves only this method; the caller has
    // to notice the failure itself.
    void work(int steps) {
        using Job = void (HealthyBooks::*)();
        const std::pair<const char*, Job> jobs[] = {
            {"trade", &HealthyBooks::trade},        {"allocation", &HealthyBooks::allocate},
            {"contra", &HealthyBooks::contra},      {"refund", &HealthyBooks::refund},
            {"write-off", &HealthyBooks::writeOff}, {"correction", &HealthyBooks::correct},
            {"banking", &HealthyBooks::bank},       {"month end", &HealthyBooks::endMonth}};
        for (int step = 0; step < steps; ++step) {
            const auto [name, job] = jobs[below(std::size(jobs))];
            (this->*job)();
            // Together with the seed, the job's name and the step are enough to find the same
            // failure again.
            ASSERT_EQ(books.check(), Lines{}) << "after the " << name << " of step " << step;
        }
    }

    // Seeds 0 and 1 pass true here, 2 and 3 false. As odd seeds use cash accounting, the four
    // seeds cover each pairing of the two settings.
    void endYear() {
        ASSERT_TRUE(closeYear(books, {today, GetParam() % 4 < 2}, books.home().path("YEAR.TMP"), progress, remarks));
    }

    // Runs the repairs for the given flags whether or not a check has raised them, with a user who
    // collects the error messages; there must be none.
    void repair(std::initializer_list<Flag> flags) {
        ProblemFlags accepted;
        for (const Flag flag : flags) accepted.set(flag);
        WillingUser user;
        RunRepairs(books, accepted, user);
        EXPECT_EQ(user.errors, Lines{});
    }

    Patient books;
    Progress progress;

private:
    static constexpr const char* kReferences[] = {"ACME", "_CASH"};

    // Gives 0 to limit - 1, so limit must not be 0. The plain remainder of mt19937 is the same
    // with every standard library, which the library's distributions do not promise, so a seed
    // always draws the same numbers.
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }
    // From 0.01 to 500.00 in whole pence, and never zero.
    double amount() { return (1 + below(50000)) / 100.0; }
    LedgerSide side() { return below(2) ? LedgerSide::Customer : LedgerSide::Supplier; }
    const char* reference() { return kReferences[below(2)]; }
    // One date lies before and one after the 1 November that endMonth may clear up to.
    const char* date() { return below(2) ? "05/10/26" : "15/11/26"; }

    // Keeps each open item of one account with an even chance. The result may be empty, and the
    // jobs that take it expect success then too.
    Chosen someOf(ItemKind kind, LedgerSide ledger) {
        Chosen items = itemsOfAccount(books, kind, ledger, reference()).numbers;
        std::erase_if(items, [&](RecordNo) { return below(2); });
        return items;
    }

    void trade() {
        const support::Entry kinds[] = {{SI, reference(), "4000"}, {SI, reference(), "4001"}, {SC, reference(), "4000"},
                                        {PI, reference(), "5000"}, {PI, reference(), "7100"}, {PC, reference(), "5000"},
                                        {BP, "1210", "7100"},      {CR, "", "4900"}};
        // Works on a copy of each entry, since the table is constant. The tax is a fifth of the
        // net, and about one entry in three is left out.
        for (support::Entry entry : kinds) {
            entry.net = amount();
            entry.tax = utils::ROUND(entry.net / 5);
            entry.date = date();
            if (below(3) != 0) books.enter(entry);
        }
    }

    void allocate() {
        const PaymentHeading heading{side(), reference(), "1200", support::day(date()), "R1", "", kStandardTaxCode};
        // Half the time there is an amount to share out, otherwise 0, which leaves the lines to be
        // set against one another.
        Allocation allocation{.items = outstandingItems(books, heading.side, heading.account).value(),
                              .amount = below(2) ? amount() : 0,
                              .cashAccounting = books.company.cashAccounting != 0};
        // What is refused would be refused on the screen too, and the user would go on.
        for (std::size_t line = 0; line < allocation.items.size(); ++line) {
            // Each line is paid in full, paid in part, given a discount or, at 3, left alone. An
            // eighth of an amount need not be in whole pence.
            const int way = below(4);
            if (way == 0) (void)allocation.PayLineInFull(line);
            if (way == 1) (void)allocation.enterPaid(line, amount() / 8);
            if (way == 2) (void)allocation.enterDiscount(line, 1.5);
        }
        // Posting is tried only for an allocation that passes the check, and from then on it has
        // to succeed.
        if (checkAllocation(allocation)) {
            EXPECT_TRUE(PostReceiptAllocation(books, heading, allocation));
        }
    }

    void contra() {
        // Drawn in a statement of its own. Both choices use the random numbers, and as two
        // arguments of one call they could be drawn in either order, so a seed would no longer fix
        // the run.
        const Chosen sales = someOf(ItemKind::Contra, LedgerSide::Customer);
        EXPECT_TRUE(postContra(books, sales, someOf(ItemKind::Contra, LedgerSide::Supplier), today));
    }

    void refund() {
        const LedgerSide ledger = side();
        EXPECT_TRUE(RefundInvoices(books, ledger, someOf(ItemKind::Refund, ledger), today));
        // The cheques are chosen after the refunds are posted, so the choice is made from the
        // books as the refunds left them.
        EXPECT_TRUE(ReturnCheques(books, ledger, someOf(ItemKind::Return, ledger), today));
    }

    void writeOff() {
        const LedgerSide ledger = side();
        EXPECT_TRUE(below(2)
                        ? WriteOffAccount(books, ledger, reference(), today)
                        : WriteOffTransactions(books, ledger, someOf(ItemKind::SmallDebt, ledger), today, progress));
    }

    void correct() {
        // Goes back from the last posting in strides of 1 to 20. The start is read once, so a
        // posting added behind it during the loop is not visited. The last stride may go past
        // zero, which is why the test is for more than 0.
        for (RecordNo number = books.control.lastPosting; number > 0; number -= 1 + below(20)) {
            PostingRecord edited = books.posting(number).value();
            edited.net = amount();
            edited.details = "Corrected";
            EXPECT_TRUE(PostCorrection(books, number, edited, today));
        }
    }

    // Reconciling is what lets the audit trail be cleared of a posting.
    void bank() {
        EXPECT_TRUE(PostBankTransfer(books, {"1200", "1210", "T", "Transfer", today, amount()}));
        EXPECT_TRUE(postAdjustment(books, {"1200", "7901", "Charges", today, -amount(), kStandardTaxCode}));
        EXPECT_TRUE(postOpeningBalance(books, "1210", {"O/BAL", support::day(date()), amount()}));
        for (RecordNo number = 1; number <= books.control.lastPosting; ++number) {
            EXPECT_TRUE(amendPosting(books, number, [&](PostingRecord& posting) {
                // About three postings in four are marked, so some stay unreconciled.
                if (below(4) != 0) posting.bankReconciled = posting.vatReconciled = true;
            }));
        }
    }

    void endMonth() {
        // With 1 November the postings dated 5 October come before the limit and those of 15
        // November do not; with today both do.
        const DateNumber clearBefore = below(2) ? support::day("01/11/26") : today;
        EXPECT_TRUE(closeMonth(books, {today, clearBefore, true, true, true, true}, progress, remarks));
        EXPECT_TRUE(remarks.empty());
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    const DateNumber today = support::day("26/12/26");
    Remarks remarks;
};

TEST_P(HealthyBooks, CheckCleanAfterEveryKindOfWorkAndAreNotHarmedByRepairs) {
    using enum Flag;
    // Without this wrapper a failed assertion inside work would end work but not the test.
    ASSERT_NO_FATAL_FAILURE(work(60));
    endYear();
    ASSERT_EQ(books.check(), Lines{});

    // Taken after the year end, when the check has just found nothing. Repairs of sound books must
    // leave these contents as they are.
    const support::FolderContents healthy = support::contentsOf(books.folder());
    repair({LedgerFilesMissing, LedgerFilesDamaged, StockFilesDamaged, DocumentFilesDamaged, PostingFileMissing,
            PostingLinksDamaged, BalancesWrong, TaxCodesInvalid, DepartmentsInvalid, CurrenciesInvalid});
    EXPECT_TRUE(support::hasContents(books.folder(), healthy));

    // Taken before the files are compressed, so the comparison below covers both the compressing
    // and the repair that follows.
    const Lines auditTrail = books.auditTrail();
    ASSERT_TRUE(CompressDataFiles(books, progress));
    // A copy, because the repair works on books.control itself. The posted slots must come out of
    // it with the same accounts.
    const ControlRecord control = books.control;
    repair({ControlFileDamaged});
    EXPECT_EQ(books.check(), Lines{});
    EXPECT_EQ(books.auditTrail(), auditTrail);
    EXPECT_TRUE(support::booksAreSound(books));
    for (const ControlSlot slot : kPostedSlots) EXPECT_EQ(books.control.slot(slot), control.slot(slot));
}

// The end is left out, so the seeds are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Seeds, HealthyBooks, testing::Range(0, 4));

}  // namespace
}  // namespace app::medic
