/*
 * Tests how ledger and product records become whole-number graph values, and how a scale is fitted
 * to them.
 */
#include "app/reports/rules/graphs/figures.h"

#include <gtest/gtest.h>

#include "support/temp_company.h"

using namespace records;

namespace app::graphs {
namespace {

TEST(GraphFigures, HaveAScaleWithRoomToSpare) {
    // The step is an eighth of the span, rounded down: 950 gives 118, and nine steps reach 1062.
    EXPECT_EQ(scaleFor(0, 950), (GraphScale{0, 1062, 118}));
    EXPECT_EQ(scaleFor(0, 9'500'000), (GraphScale{0, 10'687'500, 1'187'500}));
    EXPECT_EQ(scaleFor(-200, 400), (GraphScale{-225, 450, 75}));
    EXPECT_EQ(scaleFor(0, 0), (GraphScale{0, 2, 1}));
    // This span does not fit in 32 bits, and the top must stop at the limit.
    EXPECT_EQ(scaleFor(INT32_MIN, INT32_MAX).maximum, INT32_MAX);
}

TEST(GraphFigures, ShowIncomeUpwardsAlsoAgainstItsBudget) {
    support::TempCompany company;
    EXPECT_FALSE(isCreditNatured(company, Code("1200")));
    EXPECT_TRUE(isCreditNatured(company, Code("2100")));

    NominalRecord sales{.code = Code("4000"), .name = Name("Sales")};
    sales.periods[1] = -1000.40;
    sales.budgets[0] = 1200;
    sales.lastYear[0] = -5e12;
    Figures figures = nominalFigures(company, sales, {});
    EXPECT_EQ(figures.title, "N/C - Sales  (CR)");
    // Each series takes twelve values. Sales are turned positive, budgets stay as stored, and
    // -5e12 is capped.
    EXPECT_EQ((std::array{figures.values[0], figures.values[12], figures.values[24]}),
              (std::array{1000, 1200, INT32_MAX}));

    figures = nominalFigures(company, sales, {{true, true, false}, Budgets});
    EXPECT_EQ(figures.title, "N/C - Sales  - Comparison against Budgets");
    EXPECT_EQ((std::array{figures.seriesCount, figures.baseSeries, figures.values[0]}), (std::array{2, 2, 1000}));
    // Against the budget the scale covers the difference, 1000 - 1200 = -200.
    EXPECT_EQ(figures.scale, scaleFor(-200, 0)) << "the sales fell 200 short";
}

TEST(GraphFigures, OfAProductAreMagnitudes) {
    ProductRecord product{.code = Text<15>("NUT")};
    product.lastYear[1] = {-3.5, -70};
    const Figures figures = productFigures(product, {{false, false, true}}, ProductMeasure::SalesValue);
    EXPECT_EQ(figures.title, "Code - NUT - Sales Value");
    // Last year is the sole series chosen, so its values start at index 0.
    EXPECT_EQ(figures.values[1], 70);
}

}  // namespace
}  // namespace app::graphs
