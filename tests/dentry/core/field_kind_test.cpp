/*
 * Checks the rules by which a field's kind turns stored bytes into text and back, and which
 * characters it lets in. Most tests run a table of cases through one function, with no window
 * open. Numbers pass through a small byte buffer whose storage type follows from the format. The
 * last tests cover resizing arithmetic and a few text services.
 */
#include "dentry/core/field_kind.h"

#include <gtest/gtest.h>

#include "dentry/core/resize.h"
#include "dentry/services.h"

using namespace platform;

namespace dentry {
namespace {

using enum FieldKind;

TEST(FieldKinds, ShowNumbersAlignedAndPlainWhileEdited) {
    // A format may blank a zero, but while edited it still shows 0.00. Hundredths are stored as
    // whole numbers, so 1750 reads 17.50. A balance of -0.001 rounds to zero and must then carry
    // neither CR nor a minus sign.
    const struct {
        FieldFormat format;
        double value;
        std::string aligned;
        std::string plain;
    } cases[] = {
        {{Amount, 8}, 12.5, "      12.50", "12.50"},         {{Amount, 8, 2, true}, 0, "", "0.00"},
        {{SignedAmount, 8}, -12.5, "     -12.50", "-12.50"}, {{Balance, 10}, -12.5, "    12.50 CR", "-12.50"},
        {{Balance, 10}, -0.001, "      0.00   ", "0.00"},    {{Quantity, 8}, 1.5, "   1.500", "1.500"},
        {{Hundredths, 6}, 1750, "17.50", "17.50"},           {{Long, 9}, 0, "", ""},
    };
    for (const auto& [format, value, aligned, plain] : cases) {
        char data[8];
        storeNumber(data, storageOf(format), value);
        EXPECT_EQ(formatField(data, format, false), aligned);
        EXPECT_EQ(formatField(data, format, true), plain);
    }
}

TEST(FieldKinds, ReadNumbersBack) {
    constexpr double kBefore = 7;
    // Refused text leaves the 7 stored beforehand, as 1:75 does with its 75 minutes. Hours become
    // decimals: 2:15 gives 2.25 and 1:59 gives 1.98. In floating point 0.29 times 100 falls just
    // short of 29, so cutting off instead of rounding would store 28.
    const struct {
        FieldKind kind;
        std::string_view text;
        double stored;
    } cases[] = {
        {Amount, "  1.006", 1.01}, {Balance, "12.50 CR", -12.5}, {Hundredths, "0.29", 29}, {Hundredths, "0.57", 57},
        {Hours, "2:15", 2.25},     {Hours, "1:75", kBefore},     {Hours, "1:59", 1.98},    {Hours, "1:59.5", kBefore},
        {Integer, "", 0},          {Long, "70000", 70000},
    };
    for (const auto& [kind, text, stored] : cases) {
        const FieldFormat format{kind, 11};
        char data[8];
        storeNumber(data, storageOf(format), kBefore);
        parseField(data, format, text);
        EXPECT_NEAR(loadNumber(data, storageOf(format)), stored, 1e-9) << text;
    }
}

TEST(FieldKinds, TextIsCutOrPaddedWithinItsWidth) {
    // The width of 6 includes the closing zero, so five characters fit and the sixth byte ends
    // them. The last # shows that nothing is written past the width.
    char data[] = "#######";
    parseField(data, {Text, 6}, "AB");
    EXPECT_EQ(std::string(data, 7), std::string("AB   \0#", 7));
    parseField(data, {Text, 6}, "ABCDEFGH");
    EXPECT_EQ(std::string(data, 7), std::string("ABCDE\0#", 7));
}

TEST(FieldKinds, FilterJudgesTheTextWithoutItsSelection) {
    // Typing holds the text and the two ends of its selection, and a result of 0 refuses the
    // character. A second point in 12.5 is refused at the end, but accepted when the whole text is
    // selected and about to be replaced.
    const struct {
        FieldKind kind;
        bool inGrid;
        Typing typing;
        char typed;
        char inserted;
    } cases[] = {
        {Amount, false, {"12.5", 4, 4}, '.', '.'},
        {Amount, false, {"12.5", 4, 4}, 'x', 'x'},  // money takes anything, to refuse it whole
        {Amount, false, {"", 0, 0}, '-', '-'},
        {Hundredths, false, {"12.5", 4, 4}, '.', 0},
        {Hundredths, false, {"12.5", 0, 4}, '.', '.'},
        {SignedAmount, false, {"-12.50", 0, 6}, '-', '-'},
        {Hours, false, {"1:30", 4, 4}, 'x', 0},
        {Hours, false, {"1:30", 0, 4}, ':', ':'},
        {Date, false, {}, 'a', 0},
        {Code, false, {}, '/', 0},
        {ProductCode, true, {}, 'a', 'A'},
        {Quantity, true, {"T1", 0, 2}, 't', 'T'},
        {Quantity, true, {"T1", 0, 2}, '9', 0},
        {Quantity, true, {"T", 1, 1}, '9', '9'},
        {YesNo, true, {}, 'x', 0},
        {Integer, false, {}, '\b', '\b'},
    };
    for (const auto& [kind, inGrid, typing, typed, inserted] : cases) {
        EXPECT_EQ(filterCharacter(kind, inGrid, typing, typed), inserted) << typed << " into " << typing.text;
    }
}

TEST(FieldKinds, MoneyReadsAsANumberOnlyInFigures) {
    // An empty text counts as a number, while a lone sign, point or CR does not. A minus is
    // refused for a plain amount.
    const struct {
        FieldKind kind;
        std::string_view text;
        bool number;
    } cases[] = {
        {Amount, "  1250.00 ", true}, {Amount, "", true},           {Amount, ".5", true},
        {Amount, "5.", true},         {Amount, "32 x 13kg", false}, {Amount, "-5", false},
        {Amount, "1.2.3", false},     {Amount, "1,000", false},     {Amount, ".", false},
        {Amount, "1e3", false},       {SignedAmount, "-5", true},   {SignedAmount, "5-", false},
        {SignedAmount, "-", false},   {Balance, "12.50 CR", true},  {Balance, "-3dr", true},
        {Balance, "CR", false},       {Balance, "12 CR DR", false},
    };
    for (const auto& [kind, text, number] : cases) EXPECT_EQ(readsAsNumber(kind, text), number) << text;
}

TEST(Resizing, HalvesDoNotDriftOverOddSteps) {
    RECT control{100, 0, 200, 50};
    // The left edge moves by half the growth. Half of one pixel cut to a whole number is 0, so
    // steps rounded on their own would leave it at 100; given both sizes, the halves can add up to
    // 50.
    for (int grown = 0; grown < 100; ++grown)
        control = resized(control, ResizeCode::RightHalf, {grown, 0}, {grown + 1, 0});
    EXPECT_EQ(control, (RECT{150, 0, 300, 50}));
}

TEST(Services, Texts) {
    // Red is the low byte and green the next: 255 plus 128 times 256 is 0x80FF.
    EXPECT_EQ(GETRGBCOLOR("255,128,0"), 0x80FFu);
    EXPECT_EQ(GETRGBCOLOR("10,20"), 10u);
    EXPECT_EQ(GETRGBCOLOR("10"), 0u);
    EXPECT_EQ(LSTRNICMP("Customer", "CUST"), 0);
    // The second text sets the length compared, so CUST matches but the longer CUSTOMERS does not.
    EXPECT_NE(LSTRNICMP("Customer", "CUSTOMERS"), 0);
    EXPECT_EQ(LISTFORMAT(12.5, 8), "        12.50");
    EXPECT_EQ(SPC(-3), "");
}

}  // namespace
}  // namespace dentry
