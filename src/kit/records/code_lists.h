// The small reference files: categories of the chart of accounts, departments, currencies and stock categories.
#pragma once

#include "kit/records/stored.h"

namespace records {

constexpr int kCategoryCount = 150;
constexpr int kDepartmentCount = 100;
constexpr int kCurrencyCount = 99;
constexpr int kStockCategoryCount = 99;

// A range of nominal codes that the financial statements show as one line.
struct CategoryRecord {
    Name name;
    Code lowest;
    Code highest;
};
static_assert(sizeof(CategoryRecord) == 45);

enum class CategoryGroup {
    Sales,
    Purchases,
    DirectExpenses,
    Overheads,
    FixedAssets,
    CurrentAssets,
    CurrentLiabilities,
    FinancedBy,
};
constexpr int kCategoryGroupCount = 8;

struct CategoryRange {
    RecordNo first;
    RecordNo last;
};

constexpr CategoryRange categoriesOf(CategoryGroup group) {
    constexpr CategoryRange kRanges[kCategoryGroupCount] = {{1, 15},   {16, 30},   {31, 45},   {46, 90},
                                                            {91, 105}, {106, 120}, {121, 135}, {136, 150}};
    return kRanges[static_cast<int>(group)];
}

// Record n holds department n - 1.
struct DepartmentRecord {
    Text<26> name;
};

struct CurrencyRecord {
    Text<26> name;
    Text<26> country;
    Text<3> countryCode;
};
static_assert(sizeof(CurrencyRecord) == 55);

struct StockCategoryRecord {
    Text<26> name;
};

}  // namespace records
