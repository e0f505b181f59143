/*
 * Checks month end, year end, clearing of the audit trail, depreciation and consolidation by
 * calling their rules directly on temporary books. The fixture fills the files for prepayments,
 * accruals, assets and recurring entries, runs a close with fixed options and compares the new
 * postings, balances and stored records. Many cases close several times in a row, since the
 * results depend on what the previous close left behind. Credits show as negative pence in the
 * balances.
 */
#include "app/period/rules/assets.h"
#include "app/period/rules/consolidation.h"
#include "app/period/rules/month_end.h"
#include "app/period/rules/year_end.h"
#include "kit/recfile/replacement.h"
#include "period_fixture.h"

using namespace records;

namespace app::period {
namespace {

class PeriodEnd : public PeriodTest {
protected:
    template <class Record>
    void store(DataFile file, const std::vector<Record>& all) {
        // Has to stay alive across the write below, which bypasses the program's own rules. The
        // given records become the whole content of the file.
        const support::DamageOnPurpose asIfTypedElsewhere;
        ASSERT_TRUE(replaceAll(books[file], all));
    }

    // The three true flags run prepayments, accruals and depreciation together, so a test chooses
    // among them by which files it fills.
    Outcome monthEnd() {
        return closeMonth(books, {today, day("01/12/26"), false, true, true, true}, progress, remarks);
    }
    Outcome clear(std::string_view date) { return ClearAuditTrail(books, day(date), progress, remarks); }
    // The budget transfer with its 10% increase is on in each call; callers choose just whether
    // the audit trail is cleared in the same operation.
    Outcome yearEnd(bool clearing = false) {
        return closeYear(books, {today, clearing, true, 10}, books.home().path("YEAR.TMP"), progress, remarks);
    }

    // Leaves four postings: an invoice of 100 with a reconciled receipt, which clearing may
    // remove, and an invoice of 200 with 50 paid by an unreconciled receipt, which it must keep.
    void tradeInNovember() {
        const RecordNo receipt = pay(books.enter({SI, "ACME", "4000", 100, 0, "05/11/26"}), 100, "10/11/26");
        amend(receipt, [](PostingRecord& posting) { posting.bankReconciled = true; });
        pay(books.enter({SI, "ACME", "4000", 200, 0, "15/11/26"}), 50, "20/11/26");
    }
};

TEST(Depreciation, AYearOfChargesAddsUpToTheYearsRate) {
    AssetRecord asset{.cost = 1000, .rate = 10, .currentValue = 1000};
    for (int month = 1; month <= 120; ++month) {
        // Eleven charges of 8.33 make 91.63, so the twelfth is 8.37 to reach exactly 100 a year.
        // The loop changes nothing but the current value, so the place in the year has to be
        // worked out from cost, rate and that value.
        ASSERT_EQ(pence(CalcDepreciation(asset)), month % 12 == 0 ? 837 : 833) << month;
        utils::accumulate(asset.currentValue, -CalcDepreciation(asset));
    }
    EXPECT_EQ(CalcDepreciation(asset), 0);

    using enum DepreciationMethod;
    // The monthly share compounds to 20% over a year: one less the twelfth root of 0.8 is about
    // 0.01842, which on 1000 gives 18.42. The cost of 5000 plays no part.
    EXPECT_EQ(pence(CalcDepreciation({.method = ReducingBalance, .cost = 5000, .rate = 20, .currentValue = 1000})),
              1842);
    EXPECT_EQ(CalcDepreciation({.method = WriteOff, .cost = 5000, .currentValue = 70}), 70);
    // The rate is held just below 100.
    EXPECT_EQ(withinLimits({.rate = 150}).rate, 99.99);
}

TEST_F(PeriodEnd, SharesAddUpAndAnAccrualIsTakenBackInItsLastMonth) {
    store<PrepayAccrualRecord>(DataFile::Prepayments, {{.nominal = Code("7100"), .value = 100, .months = 3},
                                                       {.nominal = Code("7102"), .value = 0.01, .months = 3}});
    store<PrepayAccrualRecord>(DataFile::Accruals, {{.nominal = Code("7200"), .value = 100, .months = 3}});
    ASSERT_TRUE(monthEnd() && monthEnd());
    // Two shares of 33.33 leave 33.34 of the 100. The entry for one penny has a share that rounds
    // to nothing until its last month, so its whole 0.01 is still there: 33.35 in all.
    EXPECT_EQ(books.nominalPence("1103"), 3335);
    EXPECT_EQ(books.nominalPence("2109"), -6666);

    ASSERT_TRUE(monthEnd());
    // The third month takes the remainders, which clears 1103, and reverses the accrual, so all
    // five accounts return to nothing. A fourth close finds the entries used up and posts nothing.
    for (const char* code : {"1103", "2109", "7100", "7102", "7200"}) EXPECT_EQ(books.nominalPence(code), 0) << code;
    const RecordNo last = books.control.lastPosting;
    ASSERT_TRUE(monthEnd());
    EXPECT_EQ(books.control.lastPosting, last);
}

TEST_F(PeriodEnd, AStepWithoutItsAccountIsLeftOutAndTheOthersRun) {
    books.enter({SI, "ACME", "4000", 100});
    // The second accrual names an account that does not exist, and that drops the whole step, the
    // valid 7200 entry included. The depreciation of 1200 at 10%, 10.00 a month, is still posted.
    store<PrepayAccrualRecord>(DataFile::Accruals, {{.nominal = Code("7200"), .value = 9, .months = 3},
                                                    {.nominal = Code("0000"), .value = 9, .months = 3}});
    store<AssetRecord>(DataFile::Assets,
                       {{.nominal = Code("0021"), .postingsMade = 255, .cost = 1200, .rate = 10, .currentValue = 500}});
    EXPECT_TRUE(isWholeOrNothing([&] { return monthEnd(); }));

    EXPECT_EQ(remarks.front().message, msg::NominalNotFound);
    EXPECT_EQ(postingsAfter(1), (Lines{"JC 0021 10.00", "JD 8000 10.00"}));
    // The count stays at 255 and does not start again from 0.
    EXPECT_EQ(recfile::readAll<AssetRecord>(books[DataFile::Assets])->front().postingsMade, 255);
    EXPECT_EQ(books.account(LedgerSide::Customer, "ACME")->turnoverMonth, 0);
}

TEST_F(PeriodEnd, ARecurringEntryKeepsItsDayThroughFebruary) {
    store<RecurringEntryRecord>(DataFile::Recurring, {{.nextDate = day("31/01/26")}});
    for (const char* next : {"28/02/26", "31/03/26"}) {
        // closeMonth moves on an entry that has not been posted, because the check for outstanding
        // ones is the separate checkRecurringEntries. From 28/02 the date has to go back to the
        // 31st, not to 28/03.
        ASSERT_TRUE(monthEnd());
        EXPECT_EQ(recfile::readAll<RecurringEntryRecord>(books[DataFile::Recurring])->front().nextDate, day(next));
    }

    store<RecurringEntryRecord>(DataFile::Recurring, {{.nextDate = day("31/01/27")}});
    EXPECT_TRUE(checkRecurringEntries(books, today, Closing::Month));
    // The entry due on 31/01/27 falls in the month being closed on 05/01/27, so it stands in the
    // way there. It does not hold up the closing of the year on that same date.
    EXPECT_FALSE(checkRecurringEntries(books, day("05/01/27"), Closing::Month));
    EXPECT_TRUE(checkRecurringEntries(books, day("05/01/27"), Closing::Year));
}

TEST_F(PeriodEnd, ClearingKeepsWhatIsOpenAndNeverCarriesAnythingTwice) {
    tradeInNovember();
    EXPECT_TRUE(isWholeOrNothing([&] { return clear("01/12/26"); }));
    const Lines cleared{"SI ACME XXXXXX 200.00", "JD 1100 200.00", "JD 1200 100.00", "JC 4000 300.00",
                        "SR ACME 1200 50.00"};
    EXPECT_EQ(books.auditTrail(), cleared);
    // Records how much of the invoice's payments has already been carried into journals, so that a
    // later clearing adds only what came after. Clearing again to the same date therefore changes
    // nothing.
    EXPECT_EQ(books.posting(1)->paidAtLastClear, 50);
    EXPECT_TRUE(booksAreSound(books));

    ASSERT_TRUE(clear("01/12/26"));
    EXPECT_EQ(books.auditTrail(), cleared);

    // Receipt 5 is the one kept for the bank, and the new one pays the remaining 150. With both
    // reconciled, the invoice and its receipts can go.
    for (const RecordNo receipt : {5, pay(1, 150)}) amend(receipt, [](PostingRecord& p) { p.bankReconciled = true; });
    books.enter({PI, "BOLT", "5000", 10, 2});
    ASSERT_TRUE(clear("31/12/26"));
    // The bank's 300 is the 100 carried before plus 50 and 150. 1100 has no line because it is
    // back at nothing, and the open purchase keeps its code and VAT.
    EXPECT_EQ(books.auditTrail(), (Lines{"JD 1200 300.00", "JC 4000 300.00", "PI BOLT 5000 10.00 2.00"}));
    EXPECT_TRUE(booksAreSound(books));
    EXPECT_TRUE(remarks.empty());
}

TEST_F(PeriodEnd, YearsCloseOneAfterAnotherPast2027) {
    books.enter({SI, "ACME", "4000", 1000, 200});
    books.enter({BP, "1200", "7100", 400});
    EXPECT_TRUE(isWholeOrNothing([&] { return yearEnd(); }));

    EXPECT_EQ(postingsAfter(2), (Lines{"JD 4000 1000.00", "JC 7100 400.00", "JC 3200 600.00"}));
    EXPECT_EQ(pence(books.nominal("4000")->budgets[11]), 110000);
    EXPECT_EQ(pence(books.nominal("7100")->budgets[11]), 44000);
    // The closed year's sales move to last year's figures as a credit, and the profit of 600 opens
    // the new year in the first slot of 3200. Turnover leaves out the 200 of VAT.
    EXPECT_EQ(pence(books.nominal("4000")->lastYear[11]), -100000);
    EXPECT_EQ(pence(books.nominal("3200")->periods[0]), -60000);
    EXPECT_EQ(pence(books.account(LedgerSide::Customer, "ACME")->turnoverLastYear), 100000);

    books.enter({SI, "ACME", "4000", 1, 0, "05/01/27"});
    ASSERT_TRUE(yearEnd(true));
    books.enter({SI, "ACME", "4000", 1, 0, "05/01/28"});
    EXPECT_TRUE(booksAreSound(books));
}

TEST_F(PeriodEnd, AYearEndThatClearsTheAuditTrailIsOneOperation) {
    tradeInNovember();
    EXPECT_TRUE(isWholeOrNothing([&] { return yearEnd(true); }));
    // The clearing's journals come first and the transfer of the profit after them, so the close
    // has to work from the balances that clearing carried forward.
    EXPECT_EQ(books.auditTrail(), (Lines{"SI ACME XXXXXX 200.00", "JD 1100 200.00", "JD 1200 100.00", "JC 4000 300.00",
                                         "SR ACME 1200 50.00", "JD 4000 300.00", "JC 3200 300.00"}));
    EXPECT_EQ(books.company.startYear, 127);
    EXPECT_TRUE(booksAreSound(books));
}

TEST_F(PeriodEnd, ARefusedYearEndClearsNothing) {
    tradeInNovember();
    books.control.dataCorrupt = true;
    ASSERT_TRUE(books.saveControl());
    // Taken once the flag has been saved, so the comparison covers the refused close alone.
    // Clearing must not survive when the close that asked for it is turned down.
    const auto before = support::contentsOf(books.folder());
    EXPECT_EQ(yearEnd(true).message, msg::NoRetainedEarnings);
    EXPECT_TRUE(support::hasContents(books.folder(), before));
}

TEST_F(PeriodEnd, ConsolidationSumsTheMembersAndKeepsTheParentsTaxCodes) {
    books.enter({SI, "ACME", "4000", 999});
    support::TempCompany north("north");
    support::TempCompany south("south");
    for (support::TempCompany* member : {&north, &south}) {
        // Few accounts keep the run through every failing file call short.
        const auto keys = readLiveKeys((*member)[DataFile::NominalIndex]).value();
        // The keys are read in full before the first deletion, because deleting changes the index
        // that they come from.
        for (const auto& entry : keys)
            if (!std::set<std::string>{"1100", "1200", "2100", "4000"}.contains(Code(entry.key).str()))
                (void)DELETERECORD(member->files, LedgerType::Nominal, entry.key);
        member->enter({BR, "1200", "4000", 100});
    }
    // An account that exists in south alone, to show that the parent gains it. It takes 30 out of
    // south's bank.
    NominalRecord extra{.code = Code("0001"), .kind = NominalRecord::Ordinary};
    ASSERT_TRUE(SAVERECORD(south.files, LedgerType::Nominal, extra.code, extra));
    south.journal("0001", "1200", 30);
    north.control.taxCodes[1].rate = 5;
    ASSERT_TRUE(north.saveControl());

    const auto run = [&](Lines folders) { return consolidate(books, folders, today, [](auto...) {}); };
    // One folder that cannot be opened refuses the whole run, although north is readable. ACME's
    // 999 below shows that neither refusal touched the parent.
    EXPECT_EQ(run({north.folder(), "/nowhere"}).message, msg::UnableToOpenFile);
    EXPECT_EQ(consolidate(books, {north.folder()}, day("01/01/27"), [](auto...) {}).message, msg::DateOutsideYear);
    EXPECT_EQ(books.customerPence("ACME"), 99900);

    EXPECT_TRUE(isWholeOrNothing([&] { return run({north.folder(), south.folder()}); }));
    // The bank is 100 from either member less the 30, so 170 and 30 in debit meet 200 in credit.
    // The parent's own sale of 999 is gone.
    EXPECT_EQ(books.auditTrail(), (Lines{"JD 1200 170.00", "JC 4000 200.00", "JD 0001 30.00"}));
    EXPECT_EQ(pence(books.nominal("4000")->periods[12]), -20000);
    EXPECT_EQ(books.controlAccount(ControlSlot::DefaultBank)->code.str(), "1200");
    // North was saved with 5, so the 20 can only be the parent's own rate.
    EXPECT_EQ(books.control.taxCodes[1].rate, 20);
    EXPECT_TRUE(books.bank("1200") && !books.account(LedgerSide::Customer, "ACME"));
    EXPECT_TRUE(booksAreSound(books, support::ControlAccounts::Ignored));
}

}  // namespace
}  // namespace app::period
