/*
 * Tests the writer beneath the reports by building a small report through its chained calls and
 * reading the file back. A report counts as written once finish succeeds, which is also where
 * earlier errors surface.
 */
#include "app/reports/rules/report_writer.h"

#include <gtest/gtest.h>

#include "app/res/texts/common.h"
#include "kit/utils/dates.h"
#include "support/file_faults.h"
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

using Lines = std::vector<std::string>;
using support::day;

const ReportForm kForm{"Test", "TEST.RPT", {textColumn(0, 7), amountColumn(30), amountColumn(45), endColumn(50)}};

TEST(ReportWriter, ClosesUpTheCompanysLinesAndKeepsEachFieldInItsColumn) {
    support::TempCompany books;
    books.company.name = "Fern & Co";
    books.company.address = {Name(""), Name("High Street"), Name(""), Name("Kent"), Name("CT1 1AA")};

    const std::string path = books.home().path("report.TMP");
    ReportWriter report(books, path, kForm);
    report.WriteReportHeading("Balances  ", day("01/12/26"), day("26/12/26")).columnHeadings("\tA/C\tDr\tCr").blank();
    // A tab separates fields, so one inside a text becomes a space. A negative amount goes to the
    // credit column without its sign.
    report.detail(ReportLine().text("A\tB   ").debitOrCredit(-250));
    // An amount that rounds to zero must not keep its minus sign, and a field of 300 characters
    // must come through uncut.
    report.total(ReportLine("Totals").skip().amount(-0.001).AddReportField("%300s", "long"));
    ASSERT_TRUE(report.finish());

    const support::ReportText text = support::readReport(path);
    EXPECT_EQ(text.heading, (Lines{"0 Date from: 01/12/26", "1 Date to: 26/12/26", "2 Time: " + utils::GETSYSTEMTIME(),
                                   "1 Fern & Co", "2 High Street", "3 Kent, CT1 1AA", "6 Balances"}));
    EXPECT_EQ(text.lines, (Lines{"A/C|Dr|Cr", "A B||250.00", "Totals||0.00|" + std::string(296, ' ') + "long"}));
}

TEST(ReportWriter, NeverLeavesPartOfAReport) {
    support::TempCompany books;
    EXPECT_EQ(ReportWriter(books, books.home().path("nowhere/X.RPT"), kForm).finish().message, msg::UnableToOpenFile);

    EXPECT_TRUE(support::isWholeOrNothing(books.folder(), [&] {
        // The writer lives inside the callback, so it is already destroyed when the folder is
        // examined.
        ReportWriter report(books, books.folder() + "/X.RPT", kForm);
        for (int line = 0; line < 30'000; ++line) report.detail(ReportLine().number(line));
        return static_cast<bool>(report.finish());
    }));
}

}  // namespace
}  // namespace app
