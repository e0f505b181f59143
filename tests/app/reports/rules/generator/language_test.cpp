// Calculated fields and selection criteria.
#include <gtest/gtest.h>

#include "app/reports/rules/generator/criteria.h"
#include "app/reports/rules/generator/expression.h"
#include "app/res/texts/designer.h"

using namespace records;

namespace app::generator {
namespace {

using enum ValueType;

TEST(Expression, IsWorkedFromLeftToRight) {
    const std::string cells[] = {"     100.00", "  3", ""};
    // Operators have no precedence, so with A as 100 and B as 3, A+B*2 is (100+3)*2 = 206, and
    // brackets alone change the order. A quotient is rounded to two decimals before it is used
    // again, hence 33.33*3 = 99.99. Dividing by the empty C makes the whole result 0, not 5. D
    // lies past the last cell and counts as 0, a missing closing bracket is forgiven, and a stray
    // one ends the expression.
    const std::pair<const char*, double> cases[] = {
        {"A+B*2", 206},
        {"A + (B*2)", 106},
        {"2*((A+1)*(B-1))+1", 405},
        {"A/B", 33.33},
        {"(A/B)*3", 99.99},
        {"A/C+5", 0},
        {"A+D", 100},
        {"-A*.5", -50},
        {"(A+B", 103},
        {"A)+1", 100},
        {"A*A*A*A*A", 10000000000},
        {"", 0},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_DOUBLE_EQ(EvaluateCalculatedField(expression, cells), value) << expression;
}

TEST(Expression, MayNameOnlyEarlierNumbers) {
    // Letters stand for lines by position: A is a text, B and C are numbers, and D is the line
    // being checked. A line may therefore not refer to itself, even though D is numeric.
    const ReportDefinition definition{.lines = {{0, "Name"}, {1, "Net"}, {kCalculatedField, "B*2"}, {1, "Net"}},
                                      .variables = {{"Name", 30, Text}, {"Net", 11, Amount}}};
    EXPECT_TRUE(CheckCalculatedField("(B + C) / 2.5", definition, 3));
    EXPECT_EQ(CheckCalculatedField("B%2", definition, 3).message, msg::IllegalCharacters);
    EXPECT_EQ(CheckCalculatedField("B+D", definition, 3).message, msg::OnlyPreviousEntries);
    EXPECT_EQ(CheckCalculatedField("A+B", definition, 3).message, msg::OnlyNumericEntries);
}

TEST(Expression, FollowsItsLinesWhenSavingDropsTheEmptyOnes) {
    ReportLineList lines(28, {0, "Net"});
    lines[1].name = "";
    lines[27] = {kCalculatedField, "A+C+a"};
    ASSERT_TRUE(prepareForSaving(lines));
    EXPECT_EQ(lines.back().name, "A+B+Z");

    // The expression now names B, the very line being dropped, so saving is refused.
    lines[1].name = "";
    EXPECT_EQ(prepareForSaving(lines).message, msg::IllegalCharacters);
}

TEST(Criteria, CompareByTheTypeOfTheLine) {
    struct Case {
        ValueType type;
        std::string cell;
        const char* criteria;
        bool holds;
    };
    // Conditions also combine from left to right: "=20 OR =1 AND =2" is (true OR false) AND false.
    // Dates compare as dates with a century, so 010126 falls after 311299.
    Case cases[] = {
        {Amount, "  -50.00", "!=0", true},
        {Amount, "0.000000004", "=0", true},
        {Amount, "20.00", ">=20 AND <= 20", true},
        {Amount, "20.00", "=20 OR =1 AND =2", false},
        {Amount, "20.00", "=20 | (=1 & (=2 | =3))", true},
        {Amount, "20.00", "(>1 AND (<5 OR >30)) OR =7", false},
        {Amount, "20.00", "=1 =20", true},
        {Amount, "20.00", "no operator", true},
        {Amount, "20.00", "$9", true},
        {Short, "  9", "<10", true},
        {Flag, "N", "=no", true},
        {Flag, "Y", "=NO", false},
        {Flag, "N", "!=YES", true},
        {Text, "Abacus", "=ab*", true},
        {Text, "Abacus", "=A?ACUS", true},
        {Text, "Abacus", ">=ABACUS", true},
        {Text, "Abacus", "!$cus", false},
        {Text, "Acme (UK) Ltd", "$\"(uk) l\" AND <B", true},
        {Date, "311299", "<010126", true},
        {Date, "010126", "<=311299", false},
        {Date, "150326", "=??0326", true},
        {Date, "150326", "=1503", true},
        {Computed, "x", "=y", true},
    };
    for (Case& c : cases)
        EXPECT_EQ(EvaluateCriteria(c.criteria, c.type, c.cell), c.holds) << c.cell << ' ' << c.criteria;
}

}  // namespace
}  // namespace app::generator
