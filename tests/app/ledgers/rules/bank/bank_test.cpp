/*
 * Checks the bank rules against a temporary company: reconciling a statement, transfers and
 * adjustments, and recurring entries that fall due. The tests call the rules directly and read the
 * outcome from the audit trail, the marks on the postings or the warnings returned. Recurring
 * entries pass through their file: they are saved first, and posting what is due then works from
 * that file, so one run starts from what the last one left.
 */
#include <gtest/gtest.h>

#include "app/ledgers/rules/bank/bank_mark.h"
#include "app/ledgers/rules/bank/bank_postings.h"
#include "app/ledgers/rules/bank/reconciliation.h"
#include "app/ledgers/rules/monthly/recurring.h"
#include "app/res/texts/money.h"
#include "kit/recfile/replacement.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using enum TransactionType;
using support::day;
using Texts = std::vector<std::string>;
using Warnings = std::vector<Msg>;

class Banking : public testing::Test {
protected:
    // The control record is read again through the second function, so that an attempt made to
    // fail does not leave figures in memory that differ from the files.
    testing::AssertionResult isWhole(const std::function<bool()>& operation) {
        return support::isWholeOrNothing(company.folder(), operation, [&] { ASSERT_TRUE(company.loadControl()); });
    }

    // A journal names its one account as the nominal, so the bank is filled in for BP alone. The
    // date is cast because braces do not allow a silent narrowing to 16 bits.
    static RecurringEntryRecord entry(TransactionType type, const char* nominal, double net, const char* date) {
        return {.type = type,
                .nominal = Code(nominal),
                .bank = Code(type == BP ? "1200" : ""),
                .net = net,
                .nextDate = static_cast<std::int16_t>(day(date))};
    }
    // Saves the list as a user does who opened it just now.
    Outcome save(const RecurringEntries& entries) {
        // The writer is given the list as it was read along with the new one. Reading it at this
        // moment makes the two agree with the file.
        return WriteRecurringFile(company, *recfile::readAll<RecurringEntryRecord>(company[DataFile::Recurring]),
                                  entries);
    }
    Warnings postDue(const RecurringEntries& entries) {
        EXPECT_TRUE(save(entries));
        return postDue();
    }
    // Treats 10/12/26 as today. An empty result means that nothing due was held back.
    Warnings postDue() {
        Warnings messages;
        for (const Outcome& warning : PostDueRecurringEntries(company, day("10/12/26")))
            messages.push_back(warning.message);
        return messages;
    }

    support::TempCompany company;
};

TEST_F(Banking, AGroupIsItsMembersAsLoaded) {
    company.addCustomer("ACME");
    // This opening balance is not listed for ticking; it becomes the 7 from which the
    // reconciliation starts.
    company.enter({JD, "", "1200", 7, 0, "01/01/26", 9, "", "Opening Balance"});
    company.enter({SA, "ACME", "1200", 10});
    company.enter({SR, "ACME", "1200", 20});
    // The journal to 3000 comes between the receipts and ends the group. 10 and 20 make one line
    // of 30, and the later 40 makes a line of its own.
    company.enter({JC, "", "3000", 7});
    company.enter({SR, "ACME", "1200", 40});

    Reconciliation reconciliation;
    Progress progress;
    ASSERT_TRUE(reconciliation.LoadReconcileList(company, "1200", Reconciliation::Grouping::On, progress));
    ASSERT_EQ(reconciliation.lines().size(), 2u);
    const std::string row = statementRow(reconciliation.lines()[0], *company.posting(2));
    EXPECT_TRUE(row.starts_with("SR\t2\t") && row.find("Customer Deposit") != row.npos && row.ends_with("\t30.00"));
    EXPECT_EQ(reconciliation.openingBalance(), 7);

    // Entered after the list was loaded. It must not slip into a group when the ticks are saved,
    // though it is the same kind of receipt.
    company.enter({SR, "ACME", "1200", 80});
    reconciliation.tick(0, true);
    reconciliation.tick(1, true);
    EXPECT_TRUE(isWhole([&] { return bool(reconciliation.SaveReconciliation(company, progress)); }));
    company.journal("1210", "3000", 1);
    std::string marks;
    for (RecordNo number = 1; number <= 8; ++number) marks += BankReconcileMark(company, *company.posting(number));
    // Postings 2, 3 and 5 were ticked. 6 came too late and 7 is on another bank account, so both
    // are N. The opening balance and the two entries on 3000 show a dash.
    EXPECT_EQ(marks, "-RR-RNN-");
}

TEST_F(Banking, ATransferIsWholeAndAnAdjustmentIncludesItsTax) {
    const Transfer transfer{"1200", "1210", "TRANS", "Bank Transfer", day("26/12/26"), 50};
    EXPECT_TRUE(isWhole([&] { return bool(PostBankTransfer(company, transfer)); }));
    // The amount includes tax and its sign gives the direction: -12 is a payment of 10 and 2 tax,
    // and 3 without a tax code is a receipt of 3.
    EXPECT_TRUE(postAdjustment(company, {"1200", "7901", "", transfer.date, -12, kStandardTaxCode}));
    EXPECT_TRUE(postAdjustment(company, {"1200", "4900", "", transfer.date, 3}));
    EXPECT_EQ(company.auditTrail(),
              (Texts{"JC 1200 50.00", "JD 1210 50.00", "BP 1200 7901 10.00 2.00", "BR 1200 4900 3.00"}));
}

TEST_F(Banking, WhatIsDueIsPostedOnceInOrder) {
    // An entry dated on the day itself is due and one dated the day after is not. The two journals
    // balance although a payment stands between them, and the postings keep the order of the list.
    EXPECT_EQ(postDue({entry(JD, "7200", 5, "01/12/26"), entry(BP, "7100", 100, "10/12/26"),
                       entry(BP, "7100", 1, "11/12/26"), entry(JC, "2109", 5, "01/12/26")}),
              Warnings{});
    // Runs again on the file as the first run left it, and must add nothing to the trail.
    EXPECT_EQ(postDue(), Warnings{});
    EXPECT_EQ(company.auditTrail(), (Texts{"JD 7200 5.00", "BP 1200 7100 100.00", "JC 2109 5.00"}));
}

TEST_F(Banking, NoRecurringJournalIsPostedAlone) {
    const auto debit = entry(JD, "7200", 100, "01/12/26");
    const auto rent = entry(BP, "7100", 9, "01/12/26");
    // Saving compares the journals as a whole, and 100 against 90 is refused.
    EXPECT_EQ(save({debit, entry(JC, "2109", 90, "01/12/26")}).message, msg::JournalsUnbalanced);
    // These balance at 100 when saved, but the credit is not due until the 20th. The debit is held
    // back with a warning, and the rent is posted all the same.
    EXPECT_EQ(postDue({debit, entry(JC, "2109", 100, "20/12/26"), rent}), Warnings{msg::DueJournalsUnbalanced});
    // An account that has gone since the entries were saved.
    ASSERT_TRUE(recfile::replaceAll(company[DataFile::Recurring],
                                    RecurringEntries{debit, entry(JC, "GONE", 100, "01/12/26"), rent}));
    // Again the journals wait and the rent goes through, which accounts for the second BP in the
    // trail.
    EXPECT_EQ(postDue(), Warnings{msg::RecurringAccountProblems});
    EXPECT_EQ(company.auditTrail(), (Texts{"BP 1200 7100 9.00", "BP 1200 7100 9.00"}));

    ASSERT_TRUE(save({debit, entry(JC, "2109", 100, "01/12/26")}));
    // A warning counts as failure here, so success means that both halves of the journal were
    // posted.
    EXPECT_TRUE(isWhole([&] { return PostDueRecurringEntries(company, day("10/12/26")).empty(); }));
    EXPECT_TRUE(booksAreSound(company));
}

}  // namespace
}  // namespace app
