/*
 * Saves and deletes customers, banks and nominal accounts in a temporary company, and checks the
 * outcome, the stored record and the changes announced to others. Where a write may fail, the
 * operation runs inside isWholeOrNothing, so its body has to hold for success and failure alike.
 * Changes gather in the books until takeChanges empties them, so a test that counts them first
 * discards those of its own setup.
 */
#include "app/ledgers/rules/master_records.h"

#include "app/ledgers/rules/memo.h"
#include "app/res/texts/books_in_use.h"
#include "app/res/texts/ledgers.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace {

using namespace app;
using namespace support;
using enum TransactionType;

constexpr LedgerSide kCustomer = LedgerSide::Customer;
const SaveRequest kNew{.isNew = true};

TEST(MasterRecords, AStaleCopyKeepsWhatWasPostedAndAsksBeforeOverwriting) {
    TempCompany books;
    books.addCustomer("ACME");
    CustomerSupplierRecord mine = *books.account(kCustomer, "ACME");
    CustomerSupplierRecord theirs = mine;
    books.enter({SI, "ACME", "4000", 100, 20});

    theirs.name = "Theirs";
    // This copy is older than the invoice, yet the save must not put the old turnover back. Both
    // copies were taken before the posting, and the turnover checked at the end is still the net
    // 100.
    ASSERT_TRUE(saveAccount(books, kCustomer, theirs, {}));
    mine.name = "Mine";
    EXPECT_EQ(saveAccount(books, kCustomer, mine, {.mayOverwrite = [] { return false; }}).kind,
              Outcome::Kind::Cancelled);
    EXPECT_TRUE(saveAccount(books, kCustomer, mine, {.mayOverwrite = [] { return true; }}));
    // With isNew set, a reference that is already stored is refused rather than overwritten.
    EXPECT_EQ(saveAccount(books, kCustomer, mine, kNew).message, msg::CustomerCreatedByAnother);

    const CustomerSupplierRecord stored = *books.account(kCustomer, "ACME");
    EXPECT_EQ(stored.name, "Mine");
    EXPECT_EQ(pence(stored.turnoverYear), 10000);
    EXPECT_TRUE(booksAreSound(books));
}

TEST(MasterRecords, ASaveThatCannotBeWrittenTellsNobody) {
    TempCompany books;
    books.addCustomer("ACME");
    CustomerSupplierRecord stored = *books.account(kCustomer, "ACME");
    stored.name = "Renamed";
    (void)books.takeChanges();

    for (const bool isNew : {false, true}) {
        // ACME is taken, so the round for a new record needs a reference of its own.
        if (isNew) stored.reference = "NEWCO";
        EXPECT_TRUE(isWholeOrNothing(books.folder(), [&] {
            // Copied inside the body, so that no run starts from a record an earlier run has
            // touched.
            CustomerSupplierRecord account = stored;
            const Outcome saved = saveAccount(books, kCustomer, account, {.isNew = isNew});
            const std::vector<Change> told = books.takeChanges();
            // A change is announced exactly when the save succeeds; taking the list here also
            // keeps one run's change out of the next run's count.
            EXPECT_EQ(told.size(), saved ? 1u : 0u);
            EXPECT_TRUE(saved || saved.message == msg::RecordNotSaved || saved.message == msg::FilesBusy ||
                        saved.message == msg::ChangeNotStored)
                << saved.message.text;
            return bool(saved);
        })) << (isNew ? "new" : "changed");
    }
}

TEST(MasterRecords, ABankAndItsNominalAccountComeAndGoTogether) {
    TempCompany books;
    // Gives 1101 a posting as an ordinary nominal account before the test tries to make it a bank.
    books.journal("1101", "3000", 5);
    const auto addBank = [&](std::string_view code) {
        BankRecord bank{.code = Code(code)};
        return saveBank(books, bank, "Savings", kNew);
    };
    const std::pair<const char*, Msg> refusals[] = {{"123", msg::CodeTooShort},
                                                    {"12A4", msg::CodeNotNumeric},
                                                    {"1101", msg::NominalCannotBeBank},
                                                    {"1103", msg::ControlAccountNotPermitted}};
    for (const auto& [code, why] : refusals) EXPECT_EQ(addBank(code).message, why) << code;

    for (const char* code : {"1102", "1240"}) {
        EXPECT_TRUE(isWholeOrNothing(books.folder(), [&] { return bool(addBank(code)); }));
        EXPECT_TRUE(books.nominal(code)->isBank());
        EXPECT_EQ(books.nominal(code)->name, "Savings");
        EXPECT_EQ(books.nominal(code)->updateCounter, 0u);
    }
    // Deleting through the nominal ledger must remove the bank record too, as the next check
    // shows.
    EXPECT_TRUE(
        isWholeOrNothing(books.folder(), [&] { return bool(deleteRecord(books, LedgerType::Nominal, "1240")); }));
    EXPECT_FALSE(books.bank("1240"));
}

TEST(MasterRecords, AnAccountInUseIsNotDeletedAndNobodyIsTold) {
    TempCompany books;
    books.addCustomer("ACME");
    // One receipt puts a posting on both the customer ACME and the bank 1210, which gives two of
    // the refusals below their reason.
    books.enter({SR, "ACME", "1210", 10});
    (void)books.takeChanges();

    const struct {
        LedgerType ledger;
        const char* key;
        Msg why;
    } refusals[] = {{LedgerType::Customers, "ACME", msg::AccountHasPostings},
                    {LedgerType::Bank, "1210", msg::AccountHasPostings},
                    {LedgerType::Nominal, "9998", msg::AccountIsControl}};
    for (const auto& [ledger, key, why] : refusals) {
        const Outcome refusal = deleteRecord(books, ledger, key);
        EXPECT_EQ(refusal.kind, Outcome::Kind::Refused) << key;
        EXPECT_EQ(refusal.message, msg::RecordNotDeleted) << key;
        EXPECT_EQ(refusal.detail, why.text) << key;
    }
    // Deleting a record that does not exist counts as success, but there is nothing to announce.
    EXPECT_TRUE(deleteRecord(books, LedgerType::Customers, "GONE"));
    EXPECT_TRUE(books.takeChanges().empty());
}

TEST(MasterRecords, AMemoStaysInItsFolder) {
    TempCompany books;
    // The slash and the backslash are encoded as %2F and %5C, so the reference stays one file name
    // and its leading dots cannot climb out of the MEMO folder.
    EXPECT_EQ(memoPath(books, LedgerSide::Supplier, "../A\\"), books.folder() + "/MEMO/..%2FA%5C.PLM");
}

}  // namespace
