// A record that cannot be saved says so, and why.
#include <gtest/gtest.h>

#include "app/ledgers/rules/master_records.h"
#include "app/res/texts/ledgers.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

// The code that marks a free place in the key file is refused as reserved; any other code is an account's.
TEST(Records, AReservedCodeIsRefusedAsReserved) {
    support::TempCompany books;
    for (const LedgerSide side : {LedgerSide::Customer, LedgerSide::Supplier}) {
        for (const auto& [code, refusal] :
             {std::pair("zzzzzz", msg::CodeReserved), std::pair("ZZZZZZ", Msg{}), std::pair("zzzzz", Msg{})}) {
            SCOPED_TRACE(code);
            CustomerSupplierRecord account = newAccount(books.company, side);
            account.reference = Code(code);
            EXPECT_EQ(saveAccount(books, side, account, {.isNew = true}).message, refusal);
        }
    }
}

// A save that cannot be made says that the record was not saved, and why.
TEST(Records, AFailedSaveSaysTheRecordWasNotSaved) {
    support::TempCompany books;
    CustomerSupplierRecord account = newAccount(books.company, LedgerSide::Customer);
    account.reference = Code("ACME");
    Books other;
    ASSERT_TRUE(other.open(books.folder()));
    ASSERT_TRUE(FILEOPEN(other[DataFile::Sales], recfile::OpenMode::ReadWrite));  // as another copy of the program
    const Outcome saved = saveAccount(books, LedgerSide::Customer, account, {.isNew = true});
    FILECLOSE(other[DataFile::Sales]);
    EXPECT_EQ(saved.message, msg::RecordNotSaved);
    EXPECT_EQ(saved.detail, msg::LedgerFilesHeld.text);
    EXPECT_FALSE(books.account(LedgerSide::Customer, "ACME"));
}

}  // namespace
}  // namespace app
