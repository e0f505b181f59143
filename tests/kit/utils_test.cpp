/*
 * Checks the helpers that the books rely on for money, dates, financial periods and records as
 * text. Most tests are tables of inputs at the edge of a range, each with the result it must give.
 * Dates go through `day`, which turns short text into a day number, so the date and period tests
 * share one way of writing a date.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/utils/dates.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"
#include "kit/utils/record_text.h"
#include "platform/base/clock.h"
#include "support/temp_company.h"

using namespace records;

namespace utils {
namespace {

using support::day;

TEST(Money, RoundsUpFromPointFourNineAndNeverToMinusZero) {
    EXPECT_EQ(amountText(2.345), "2.35");
    EXPECT_EQ(amountText(-2.346), "-2.35");
    EXPECT_EQ(amountText(98'765'432'109.87), "98765432109.87");
    EXPECT_EQ(ROUND(0.495, 0), 1);
    // Halves go up, towards zero when negative: -0.5 gives 0, while -0.6 gives -1.
    EXPECT_EQ(ROUND(-0.5, 0), 0);
    EXPECT_EQ(ROUND(-0.6, 0), -1);
    // Minus zero compares equal to 0, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(ROUND(0)));
    EXPECT_EQ(ROUND(0.07), 7 * 0.1 * 0.1) << "stored amounts are not the nearest double";
}

TEST(Dates, EveryDayFrom1980ToTheLastComesBackFromItsText) {
    for (DateNumber date = day("01/01/80"); date <= kLastDate; ++date)
        ASSERT_EQ(DATESTRINGTONUMBER(DATENUMBERTOFULLSTRING(date)), date);
    // Two-digit years from 80 are 19xx and those up to 59 are 20xx, so this is the leap day of
    // 2000.
    EXPECT_EQ(day("290200"), 11017);
    EXPECT_EQ(day("17/09/59"), kLastDate);
    EXPECT_EQ(DATENUMBERTOTEXT(day("220331")), "22nd March 2031     ");
    // Refused are missing leading zeros, a four-digit year, days and months that do not exist, the
    // day after the last one, and a year outside the range.
    for (const char* text : {"", "3/4/95", "26/12/2026", "290299", "310495", "011326", "000126", "180959", "010170"})
        EXPECT_FALSE(ISDATEVALID(text)) << text;
}

TEST(Dates, TodayIsKnownFrom1980ToTheLastDay) {
    const support::TempHome home;
    EXPECT_EQ(GETSYSTEMDATE(), day("26/12/26"));
    // Day 1 is 1 January 1970: ten years of 365 days, two leap days and 1 make 3653. The last date
    // is then 32767, the most that a signed 16-bit number holds.
    const std::pair<platform::LocalTime, DateNumber> cases[] = {{{.year = 1980, .month = 1, .day = 1}, 3653},
                                                                {{.year = 2059, .month = 9, .day = 17}, kLastDate},
                                                                {{.year = 2059, .month = 9, .day = 18}, 0},
                                                                {{.year = 1979, .month = 12, .day = 31}, 0}};
    for (const auto& [now, today] : cases) {
        platform::fixLocalTime(now);
        EXPECT_EQ(GETSYSTEMDATE(), today) << now.year;
    }
}

TEST(Periods, FollowTheFinancialYearIntoAnyDecade) {
    // Months count from 0 and years from 1900, so this year runs from April 2028 to March 2029.
    // Bucket 0 is before it and 13 after it.
    const CompanyRecord april{.firstMonth = 3, .startYear = 128};
    const std::pair<const char*, PeriodBucket> cases[] = {
        {"010180", 0}, {"310328", 0}, {"010428", 1}, {"310329", 12}, {"010429", 13}};
    for (const auto& [date, bucket] : cases) {
        EXPECT_EQ(GETBUCKETNUMBER(april, day(date)), bucket) << date;
        EXPECT_EQ(ISDATEBEYONDFYEAR(april, day(date)), bucket == 13) << date;
        EXPECT_EQ(ISDATEOUTSIDEFYEAR(april, day(date)), bucket % 13 == 0) << date;
    }
    EXPECT_EQ(GETPRIORYEARBUCKETNUMBER(april, day("310328")), 12);
    // A year that starts in 2059 ends after the last day number there is, yet that day must not
    // count as beyond it.
    EXPECT_FALSE(ISDATEBEYONDFYEAR({.startYear = 159}, kLastDate));
}

TEST(RecordText, GoesToTextAndBackWithinItsBounds) {
    using enum FieldRun::Type;
    const FieldRun packed[] = {{Int16, 2}, {Double, 1}, {Text, 1}};
    const FieldRun fixed[] = {{Int16, 2}, {Double, 1}, {Text, 7}};
    // Two 16-bit numbers and a double take 12 of the 19 bytes, which leaves 7 for text: "ABC"
    // fits, and "far too long" does not.
    std::string record(19, '\0');
    std::string text;
    ASSERT_TRUE(STRINGTORECORD(',', packed, "3,-4,12.5,ABC", record));
    ASSERT_TRUE(RECORDTOSTRING(',', fixed, text, record));
    EXPECT_EQ(text, "3,-4,12.50,ABC,");
    EXPECT_FALSE(STRINGTORECORD(',', packed, "3,-4,12.5,far too long,", record));

    EXPECT_EQ(TYPETRAN("JC"), records::TransactionType::JC);
    EXPECT_EQ(TYPETRAN("jc"), records::TransactionType::None);
}

}  // namespace
}  // namespace utils
