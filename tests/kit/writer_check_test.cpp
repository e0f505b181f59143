// While the books are open, a change to a file of their data folder made by no action stops the program, naming the
// file and the call; an action, and the writers named outside one, may change them.
#include <gtest/gtest.h>

#include "kit/recfile/company_use.h"
#include "kit/recfile/rollback.h"
#include "kit/recfile/writer_check.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "support/file_faults.h"
#include "support/temp_company.h"

namespace recfile {
namespace {

using namespace records;
using app::DataFile;

TEST(WriterCheck, StopsAChangeToOpenBooksThatNoActionMakes) {
#if !TOLBANE_CHECK_INVARIANTS
    GTEST_SKIP() << "the check is made only where invariants are";
#endif
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    support::TempCompany books;
    const std::string sales = books[DataFile::Sales].path;
    const std::string folder = platform::parentFolder(sales);
    const CustomerSupplierRecord record{.reference = Code("ACME")};
    const auto write = [&] { return WRITEREC(books[DataFile::Sales], 1, record); };

    // Books that this program does not have open are another program's business, as are the writers that say so.
    EXPECT_TRUE(write());
    const BooksInUse open(folder);
    ASSERT_TRUE(open);
    {
        const support::DamageOnPurpose damage;
        EXPECT_TRUE(write());
    }
    {
        Action action(books.files);
        ASSERT_TRUE(action);
        EXPECT_TRUE(write());
        EXPECT_TRUE(action.commit());
    }
    EXPECT_TRUE(platform::File(platform::joinPath(folder, "QUEUE.DTA"), platform::Access::Shared).write(0, "x"));

    EXPECT_DEATH((void)write(), "SALES.DTA: write outside an action on the books");
    EXPECT_DEATH((void)platform::File(sales, platform::Access::Update).resize(0), "SALES.DTA: change of length");
    EXPECT_DEATH((void)platform::removeFile(sales), "SALES.DTA: removal");
    EXPECT_DEATH((void)platform::renameFile(sales, sales + ".OLD"), "SALES.DTA: rename");
    EXPECT_DEATH((void)platform::replaceFile(platform::joinPath(folder, "NEW.DTA"), "x"), "creation");
}

}  // namespace
}  // namespace recfile
