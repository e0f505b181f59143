// Data Medic mends what it says it mends, and says so only then.
#include <gtest/gtest.h>

#include "app/maintenance/patient.h"
#include "app/res/texts/medic.h"

using namespace records;

namespace app::medic {
namespace {

using enum DataFile;

// A repair that cannot be made says so, and nothing after it claims the same files are mended.
TEST(StockRepair, ThatFailsIsNeverAlsoReportedComplete) {
    Patient books;
    books.stockUp();
    books.lose(StockMovements);
    books.check();
    WillingUser user;
    AskRepairQuestions(books, books.findings, user);
    platform::setFileCallGate([](platform::FileCall call) { return call != platform::FileCall::Write; });
    RunRepairs(books, books.findings.flags, user);
    platform::setFileCallGate({});
    EXPECT_EQ(user.errors, Lines{msg::RepairNotMade.text});
    EXPECT_FALSE(mentions(user.results, "Stock file reconstruction complete"));
}

// A stock movements file that is lost is made again, empty, and the products no longer point into it; the company
// then opens and checks clean.
TEST(StockRepair, RebuildsALostMovementsFileEvenWithProducts) {
    Patient books;
    books.stockUp();
    books.lose(StockMovements);
    books.check();
    const WillingUser user = books.fix();
    EXPECT_EQ(user.errors, Lines{});
    EXPECT_TRUE(mentions(user.results, "Stock file reconstruction complete"));
    EXPECT_TRUE(platform::fileExists(books[StockMovements].path));

    ProductRecord product;
    ASSERT_TRUE(READREC(books[Stock], 1, product));
    EXPECT_EQ(product.firstMovement, 0);
    EXPECT_EQ(product.lastMovement, 0);
    Books reopened;
    EXPECT_TRUE(reopened.open(books.folder()));
    EXPECT_FALSE(mentions(books.check(), "STOCKTRN"));
}

}  // namespace
}  // namespace app::medic
