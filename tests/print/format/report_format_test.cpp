/*
 * Checks how a report is read, cut into pages and written out as text, CSV or lines for a screen.
 * The fixture puts report bytes in one temporary file and opens them through its single
 * ReportFile, so a later load takes the place of an earlier one. Tests then ask a Paginator for
 * pages by number, or save to the target and read it back.
 */
#include "print/format/conversions.h"
#include "print/format/paginator.h"
#include "print/format/report_lines.h"
#include "print/sample_report.h"
#include "support/file_faults.h"
#include "support/temp_home.h"

namespace print {
namespace {

using namespace sample;
using platform::readFile;

class Report : public testing::Test {
protected:
    ReportFile& load(const std::string& bytes) {
        EXPECT_TRUE(file.open(written(path, bytes)));
        return file;
    }

    // Every line is 10 high: under the sample's heading there is room for `lines` of them.
    Paginator paged(const std::string& bytes, int lines) {
        // For 20 lines the height is 23 * 10 + 2 = 232: 30 for the heading, 200 for the lines, and
        // 2 left over that hold nothing.
        return Paginator(load(bytes), {.printableHeight = (3 + lines) * 10 + 2, .lineHeights = {10, 10, 10, 10, 10}});
    }

    std::vector<std::size_t> recordsOnEachPage(const std::string& bytes, int lines) {
        Paginator paginator = paged(bytes, lines);
        std::vector<std::size_t> counts;
        Page page;
        // Pages are numbered from 0, so the number built so far is the next to ask for. The limit
        // of 100 ends the loop if no page says it is the last.
        do {
            EXPECT_TRUE(paginator.BuildPage(static_cast<int>(counts.size()), page));
            counts.push_back(page.body.size());
        } while (!page.isLast && counts.size() < 100);
        return counts;
    }

    std::string asText(const std::string& bytes, int linesPerPage) {
        load(bytes);
        EXPECT_TRUE(SaveAsText(file, target, CharacterGrid(file), linesPerPage));
        return readFile(target).value_or("");
    }

    support::TempHome home;
    std::string path = home.path("R.TMP");
    std::string target = home.path("out");
    ReportFile file;
};

TEST_F(Report, DamageIsReportedAndNeverTrusted) {
    const std::string good = start() + details(1);
    const std::pair<std::string, Result> cases[] = {
        {good, Result::Ok},
        {good + "\x05", Result::Ok},
        {good + encodeRecord(ReportRecordKind{99}, "what") + encodeRecord(Logo), Result::Ok},
        {good.substr(0, 100), Result::ReadFailed},
        {good.substr(0, 170), Result::ReadFailed},
        {good.substr(0, good.size() - 6), Result::Ok},  // a record cut short ends the body before it
        {"X" + good.substr(1), Result::Invalid},
        {good + std::string(8, '\0'), Result::Invalid},
        {good + encodeRecord(HeaderLine, "x"), Result::Invalid},
        {good + encodeRow(HeaderLine, 60000, Alignment::Left, "x"), Result::Invalid},
        {good + encodeRecord(Rule, {"\0\0\5\1\0\xFF\xFF", 7}), Result::Invalid},
    };
    for (int n = 0; const auto& [bytes, expected] : cases) {
        Status status = file.open(written(path, bytes));
        // A report that opens is also saved, so that damage which shows only when the body is read
        // reaches the comparison too.
        if (status) status = SaveAsText(file, target, CharacterGrid(file), 66);
        EXPECT_EQ(status.result, expected) << "case " << n++;
    }
}

TEST_F(Report, APathTooLongForTheHeaderIsKeptAsItsName) {
    EXPECT_EQ(load(start(Paging::ByHeight, "/" + std::string(130, 'x') + "/TRIAL.RPT")).savePath(), "TRIAL.RPT");
}

TEST_F(Report, PagesBreakByHeightOrKeepThingsTogether) {
    const std::string plain = start(), together = start(Paging::KeepTogether);
    const std::string pageBreak = encodeRecord(PageBreak), heading = encodeRecord(GroupHeading, "Group");
    const auto group = [](int lines) { return encodeRecord(GroupBegin) + details(lines) + encodeRecord(GroupEnd); };
    // The marks around a group add nothing to the counts: 15 lines and a group of 8 make 23. Kept
    // together, the group moves whole to the next page, but one of 25 lines fits no page of 20 and
    // is split. A group heading after 11 lines has a height of 92 left and moves on; after 10 it
    // has 102 and stays.
    const std::pair<std::string, std::vector<std::size_t>> cases[] = {
        {plain, {0}},
        {plain + details(20), {20}},
        {plain + details(45), {20, 20, 5}},
        {plain + details(20) + pageBreak + details(1) + pageBreak, {20, 1}},
        {plain + details(1) + pageBreak + pageBreak + details(1), {1, 0, 1}},
        {plain + details(15) + group(8), {20, 3}},
        {together + details(15) + group(8), {15, 8}},
        {together + details(15) + group(25), {20, 20}},
        {together + details(11) + heading + details(2), {11, 3}},
        {together + details(10) + heading + details(2), {13}},
        {plain + details(1) + encodeRule(kWholeWidth, 5000) + details(1), {1, 1, 1}},
        {plain + details(19) + encodeRow(HeaderLine, 7, Alignment::Left, "Taller") + details(1), {19, 1}},
    };
    for (int n = 0; const auto& [bytes, expected] : cases) EXPECT_EQ(recordsOnEachPage(bytes, 20), expected) << n++;
    // Here the height is (3 - 5) * 10 + 2 = -18, and three records must still end after three
    // pages.
    EXPECT_EQ(recordsOnEachPage(plain + details(3), -5).size(), 3u) << "a page without room still moves on";
}

TEST_F(Report, PagingBackGivesTheSamePagesUnderTheirOwnHeadings) {
    Paginator paginator = paged(
        start() + details(7) + encodeRecord(PageBreak) + encodeRecord(ColumnHeadingLine, "Later") + details(9, 8), 5);
    Page page;
    // At five lines a page, the pages end at L0005, L0007 (the break), L0012 and L0016. A number
    // past the end gives the last page, which is 3 counting from 0.
    ASSERT_TRUE(paginator.BuildPage(999, page));
    EXPECT_EQ(page.number, 3);
    EXPECT_EQ(page.body.size(), 4u) << "the pages passed on the way are only measured, but the last keeps its lines";
    EXPECT_EQ(page.heading->columnHeadings.at(0).text(), "Later");
    EXPECT_EQ(page.heading->headers.size(), 2u);

    ASSERT_TRUE(paginator.BuildPage(1, page));
    ASSERT_EQ(page.body.size(), 2u);
    EXPECT_TRUE(page.body[0].text().starts_with("\tL0006"));
    EXPECT_TRUE(page.heading->columnHeadings.at(0).text().starts_with("\tCode"));
    // The headers lie at heights 0 to 20, the column headings at 20 to 30 and the two body lines
    // at 30 to 50, so 55 is below everything.
    EXPECT_EQ(fontAt(page, paginator.metrics(), 15), FontClass::Header);
    EXPECT_EQ(fontAt(page, paginator.metrics(), 25), FontClass::Title);
    EXPECT_EQ(fontAt(page, paginator.metrics(), 45), FontClass::Text);
    EXPECT_EQ(fontAt(page, paginator.metrics(), 55), std::nullopt);
}

TEST_F(Report, TextRepeatsTheHeadingAfterEachFormFeed) {
    const std::string heading =
        "Date: 26/12/26                          \r\n"
        "                Acme Ltd                \r\n"
        "Code    Name                    Amount  \r\n";
    // A heading line is 40 characters and a line end, so the second line, from 42 to 84, is the
    // one replaced.
    const std::string secondHeading =
        heading.substr(0, 42) + platform::padded("Second", 39) + "!\r\n" + heading.substr(84);
    const std::string renamed =
        encodeRow(HeaderLine, 1, Alignment::Left, "Second") + encodeRow(HeaderLine, 1, Alignment::Right, "!");
    // Three heading lines, a detail and a rule fill the first page of five. The new header rows
    // come before that rule, yet show only in the heading after the form feed.
    EXPECT_EQ(asText(start() + details(1) + renamed + encodeRule(kWholeWidth) + details(2, 2), 5),
              heading + "L0001   Widgets                   1.00  \r\n" + std::string(40, '-') + "\r\n\f" +
                  secondHeading +
                  "L0002   Widgets                   2.00  \r\n"
                  "L0003   Widgets                   3.00  \r\n\f");  // a full page ends in one at once
}

TEST(Csv, PadsButNeverCutsAndDoublesQuotes) {
    // Fields are padded to one less than the column's width: 7, 13 and 11 give 6, 12 and 10
    // characters, the quotes not counted.
    EXPECT_EQ(ToCsvLine("\t20\tPlant\t1000.00\t", kColumns), R"("20    ","Plant       ",   1000.00)");
    EXPECT_EQ(ToCsvLine("\t1234567\t12\" pipe, long one\t\t", kColumns),
              R"("1234567","12"" pipe, long one",          )");
    // A width of 0 leaves the field unpadded, a width of 1 drops the column, and fields beyond the
    // closing column are ignored.
    const ReportColumn odd[] = {{0, kTextColumn, 0}, {5, kTextColumn, 1}, {9, kAmountColumn, 0}, {12, 0, 0}};
    EXPECT_EQ(ToCsvLine("\tA\tB\t1\textra\tmore", odd), R"("A",1)");
}

TEST_F(Report, ASaveReplacesItsTargetWholeOrNotAtAll) {
    load(start() + details(3));
    written(target, "precious");
    EXPECT_EQ(SaveAsCsv(file, target, [](int) { return false; }).result, Result::Cancelled);
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_TRUE(support::isWholeOrNothing(home.folder(), [&] { return file.open(path) && SaveAsCsv(file, target); }));
    EXPECT_TRUE(support::isWholeOrNothing(home.folder(), [&] { return bool(copyReport(path, target)); }));
    EXPECT_EQ(readFile(target), readFile(path));

    ASSERT_TRUE(file.open(path));
    // The report's own file under another spelling must be refused as a target. The copy made
    // above then serves to show that the report is unchanged.
    EXPECT_FALSE(SaveAsCsv(file, home.path("./r.tmp")));
    EXPECT_EQ(readFile(target), readFile(path));
}

TEST_F(Report, AnyLineOfALongReportCanBeFetched) {
    ReportLines lines;
    ASSERT_TRUE(lines.index(load(start() + details(70000) + encodeRecord(PageBreak)), {}));
    EXPECT_EQ(lines.count(), 70001);
    EXPECT_EQ(lines.heading().size(), 3u);
    std::vector<std::string> screen;
    // Lines count from 0, so 69999 is L70000. Only that line and the page break, which counts as a
    // line and shows as dashes, remain of the five asked for.
    ASSERT_TRUE(lines.fetch(69999, 5, screen));
    EXPECT_EQ(screen, (std::vector<std::string>{"L70000  Widgets               70000.00  ", std::string(40, '-')}));
}

}  // namespace
}  // namespace print
