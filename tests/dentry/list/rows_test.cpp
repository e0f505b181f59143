/*
 * Checks how ListRows orders, finds and marks items, and how fitColumns shares out width, without
 * a window. The rows hold item numbers and get their texts through a function, which the fixture
 * answers from texts while counting in reads how often it is asked. compare() sets up the keys,
 * the order and fresh rows in one go.
 */
#include "dentry/list/rows.h"

#include <gtest/gtest.h>

#include "dentry/widgets/column_fit.h"

namespace dentry {
namespace {

using Order = ListRows::Order;
using Items = std::vector<ListItem>;

// Item n has the nth text.
class RowsTest : public testing::Test {
protected:
    void compare(ListKind kind, Order order, std::vector<std::string> newTexts) {
        texts = std::move(newTexts);
        rows.compareBy({{.id = 1, .type = static_cast<int>(kind), .thenBy = 2},
                        {.id = 2, .type = static_cast<int>(ListKind::Text)}});
        rows.setOrder(order);
        rows.assign({});
        for (ListItem item = 1; item <= texts.size(); ++item) rows.add(item);
    }

    Items items() const {
        Items all;
        for (int row = 0; row < rows.count(); ++row) all.push_back(rows.item(row));
        return all;
    }

    std::vector<std::string> texts;
    int reads = 0;
    ListRows rows{[this](ListItem item, int) {
        ++reads;
        return texts.at(item - 1);
    }};
};

TEST_F(RowsTest, EachKindSortsByValueAndEqualRowsKeepTheirOrder) {
    // In the descending case the two 9s, items 1 and 3, keep their order. 99 in a date counts as
    // 1999, and an empty date comes first. Upper and lower case are the same, and the two A texts
    // are settled by the second cell, y before z.
    const struct {
        ListKind kind;
        Order order;
        std::vector<std::string> texts;
        Items expected;
    } cases[] = {
        {ListKind::Amount, Order::Ascending, {"900.00\r255,0,0", "  20.00", "100.00", "-5.00"}, {4, 2, 3, 1}},
        {ListKind::Long, Order::Descending, {"9", "100000", "9", "10"}, {2, 4, 1, 3}},
        {ListKind::Date, Order::Ascending, {"01/01/26", "31/12/99", "", "02/12/25"}, {3, 2, 4, 1}},
        {ListKind::Text, Order::Ascending, {"b", "C", "A\tz", "A\ty"}, {4, 3, 1, 2}},
    };
    for (const auto& each : cases) {
        compare(each.kind, each.order, each.texts);
        EXPECT_EQ(items(), each.expected) << each.texts[0];
        // Handing over the items in one go must give the same order as adding them one at a time.
        rows.assign(Items{1, 2, 3, 4});
        EXPECT_EQ(items(), each.expected) << each.texts[0];
    }
}

TEST_F(RowsTest, FillingAndSortingALongListReadEachRowOnce) {
    constexpr int kCount = 5000;
    std::vector<std::string> numbers;
    // 5000 and 7919 have no common factor, so this gives each number from 0 to 4999 once, in
    // scattered order.
    for (int n = 0; n < kCount; ++n) numbers.push_back(std::to_string(n * 7919 % kCount));
    compare(ListKind::Long, Order::Ascending, numbers);
    EXPECT_EQ(reads, kCount);
    for (int row = 0; row < kCount; ++row) ASSERT_EQ(texts[rows.item(row) - 1], std::to_string(row));

    rows.select(3, true);
    rows.setOrder(Order::Descending);
    rows.sort();
    EXPECT_EQ(reads, 2 * kCount);
    EXPECT_EQ(rows.selectedCount(), 1);
    EXPECT_TRUE(rows.isSelected(kCount - 1 - 3));  // the mark stays with its row

    // Row 1 is removed 4998 times, which leaves the first and the last row.
    for (int row = 0; row < kCount - 2; ++row) rows.erase(1);
    EXPECT_EQ(texts[rows.item(0) - 1] + ' ' + texts[rows.item(1) - 1], "4999 0");
}

TEST_F(RowsTest, ItemOrderPlacesAndFindsWithoutReading) {
    rows.setOrder(Order::ByItem);
    // 0x80000001 is above the signed range and must still sort last, as an unsigned number. texts
    // is empty here, so a read would throw from at().
    for (const ListItem item : {9u, 0x8000'0001u, 5u, 7u, 0u}) rows.add(item);
    EXPECT_EQ(items(), (Items{0, 5, 7, 9, 0x8000'0001}));
    EXPECT_EQ(rows.find(9), 3);
    EXPECT_EQ(rows.find(8), std::nullopt);
    EXPECT_EQ(rows.find(0), std::nullopt);
    EXPECT_EQ(reads, 0);
}

TEST_F(RowsTest, ALetterLeadsToItsFirstRowAndThenToTheNext) {
    compare(ListKind::Text, Order::AsAdded, {"ACME", "BOLT", "SAND", "SMITH", "ZINC", "CLAY"});
    EXPECT_EQ(rows.rowStartingWith('s', 0), 2);
    EXPECT_EQ(rows.rowStartingWith('s', 2), 3);
    EXPECT_EQ(rows.rowStartingWith('s', 3), 2);
    EXPECT_EQ(rows.rowStartingWith('c', 0), 5);
    EXPECT_EQ(rows.rowStartingWith('q', 0), std::nullopt);
}

TEST(ColumnFitTest, OptionalColumnsGoFirstThenTextsGiveWayAndSpareRoomIsSharedInTurn) {
    const ColumnNeeds columns[] = {{.width = 6, .maxWidth = 8},
                                   {.width = 20, .maxWidth = 30, .elastic = true},
                                   {.width = 4, .optional = true},
                                   {.width = 10, .optional = true}};
    // Widths come in tens, so 60 + 200 + 40 + 100 needs 400. At 435 the first column takes 20, up
    // to its limit, and the second the other 15. At 300 the last optional column goes. At 200 both
    // are gone and the elastic one shrinks to 140; at 50 it stops at 80, although the columns are
    // then wider than the room.
    const std::pair<int, std::vector<int>> cases[] = {
        {400, {60, 200, 40, 100}}, {435, {80, 215, 40, 100}}, {900, {80, 300, 40, 100}},
        {300, {60, 200, 40, 0}},   {200, {60, 140, 0, 0}},    {50, {60, 80, 0, 0}},
    };
    for (const auto& [room, widths] : cases) EXPECT_EQ(fitColumns(columns, room, {10, 0}), widths) << room;
}

}  // namespace
}  // namespace dentry
