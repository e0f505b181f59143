/*
 * Checks how stock movements are posted for one product, BOLT, in a temporary company. The fixture
 * saves the product, `move` posts a movement through STOCKPOST and keeps the record in `last`, and
 * `product` reads the totals back from the file. The tests then compare cost, stock, month buckets
 * and the chain of movements, so the order of posting matters within a test.
 */
#include "kit/stock/stock.h"

#include "support/file_faults.h"
#include "support/temp_company.h"

using namespace records;

namespace {

using namespace stock;
using enum MovementType;
using app::DataFile;

class Stock : public testing::Test {
protected:
    Stock() {
        ProductRecord bolt{.code = Text<15>("BOLT")};
        EXPECT_TRUE(SAVERECORD(books.files, LedgerType::Products, bolt.code, bolt));
    }

    // `last` is refilled and handed to STOCKPOST on each call, so what a test reads from it, such
    // as the cost price, belongs to the latest movement.
    bool move(MovementType type, double quantity, double costPrice = 0, std::string_view date = "26/12/26") {
        last = {
            .product = Text<15>("BOLT"), .quantity = quantity, .costPrice = costPrice, .salesPrice = 3.0, .type = type};
        last.date = static_cast<std::int16_t>(support::day(date));
        return STOCKPOST(books.files, books.company, Order::Fulfilled, 0, last);
    }

    ProductRecord product() {
        ProductRecord record;
        EXPECT_TRUE(FINDACCOUNT(books.files, LedgerType::Products, "BOLT", record));
        return record;
    }

    support::TempCompany books;
    StockMovementRecord last;
};

TEST_F(Stock, CostsGoodsOutFromTheOldestGoodsIn) {
    ASSERT_TRUE(move(GI, 5, 1) && move(GR, 1) && move(GI, 5, 2) && move(GO, 7));
    // Of the 7 that go out, 5 cost 1 and 2 cost 2, which makes 9; 9 / 7 is 1.29 to the penny.
    EXPECT_DOUBLE_EQ(last.costPrice, 1.29);

    const ProductRecord bolt = product();
    // 5 + 1 + 5 - 7: the GR adds to stock, and takes 1 off December's quantity, so 6 at a sales
    // price of 3 make 18.
    EXPECT_DOUBLE_EQ(bolt.inStock, 4);
    EXPECT_DOUBLE_EQ(bolt.onOrder, -10);
    EXPECT_DOUBLE_EQ(bolt.lastCostPrice, 2);
    EXPECT_DOUBLE_EQ(bolt.thisYear[11].quantity, 6);
    EXPECT_DOUBLE_EQ(bolt.thisYear[11].salesValue, 18);

    std::vector<long long> used;
    for (StockMovementRecord at{.next = bolt.firstMovement}; GETTRANSACTIONITEM(books.files, at);)
        used.push_back(support::pence(at.quantityUsed));
    EXPECT_EQ(used, (std::vector<long long>{500, 0, 200, 0}));

    ASSERT_TRUE(move(GO, 1, 0, "15/03/25"));
    EXPECT_DOUBLE_EQ(product().lastYear[2].costValue, 2);
}

TEST_F(Stock, ARefusalOrAFailureChangesNothing) {
    ASSERT_TRUE(move(GI, 10, 2));
    const auto before = support::contentsOf(books.folder());
    EXPECT_FALSE(move(GO, 11));
    // After the empty date come the day after this year ends and the day before last year begins.
    for (const char* date : {"", "01/01/27", "31/12/24"}) EXPECT_FALSE(move(GO, 1, 0, date)) << date;
    EXPECT_FALSE(move(static_cast<MovementType>(8), 1));
    EXPECT_TRUE(move(GO, 0));
    EXPECT_TRUE(support::hasContents(books.folder(), before));
    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] { return move(GO, 4); }));
}

TEST_F(Stock, ALoopedChainHasNoCost) {
    ASSERT_TRUE(move(GI, 1, 2));
    // The only movement becomes its own successor, so a walk along `next` would not reach an end.
    last.next = 1;
    ASSERT_TRUE(WRITEREC(books[DataFile::StockMovements], 1, last));
    EXPECT_FALSE(COSTOFSALES(books.files, 5, 1));
}

TEST_F(Stock, KnowsTheLinesThatHoldNoStock) {
    ProductRecord labour{.code = Text<15>("LABOUR"), .nonStock = true};
    ASSERT_TRUE(SAVERECORD(books.files, LedgerType::Products, labour.code, labour));
    EXPECT_EQ(ISITNONSTOCKITEM(books.files, Text<15>("S2")), NonStockItem::Special2);
    EXPECT_EQ(ISITNONSTOCKITEM(books.files, "S2", &labour), NonStockItem::No);
    EXPECT_EQ(ISITNONSTOCKITEM(books.files, "LABOUR", &labour), NonStockItem::NonStockProduct);
}

}  // namespace
