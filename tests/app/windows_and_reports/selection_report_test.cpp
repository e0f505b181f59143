// A saved selection gives each heading the room of its column.
#include <gtest/gtest.h>

#include "app/reports/rules/fixed/selection_report.h"
#include "app/res/report_choices.h"
#include "print/format/report_file.h"
#include "support/report_text.h"
#include "support/temp_company.h"

using namespace records;

namespace app {
namespace {

TEST(SelectionReport, EachHeadingFitsOverItsColumn) {
    using namespace account_choice;
    support::TempCompany company;
    company.addCustomer("ACME", "Acme Ltd");
    Progress unseen;
    const ReportJob job{company, company.home().path("report.TMP"), unseen};
    std::array<char, 31> choices{};
    for (const int choice : {int{Reference}, int{DueDays}, int{TaxCode}, Aged + 4}) choices[choice] = 1;
    ASSERT_TRUE(WriteLedgerSelectionReport(job, LedgerType::Customers, choices, "X.rpt", {}));

    print::ReportFile file;
    ASSERT_TRUE(file.open(job.path));
    std::vector<std::tuple<int, int, int>> columns;
    for (const print::ReportColumn& column : file.columns())
        columns.emplace_back(column.position, column.flags, column.width);
    // A/C at 0; Due Days as wide as its heading, so that it stands clear of the A/C; then the tax code and the
    // oldest amounts, and the end of the line.
    EXPECT_EQ(columns, (std::vector<std::tuple<int, int, int>>{
                           {0, 0x4000, 7}, {16, 0x2002, 8}, {21, 0x2002, 4}, {33, 0x2002, 11}, {80, 0, 0}}));
    EXPECT_EQ(support::readReport(job.path).lines.front(), "A/C|Due Days|T/C|      Older");
}

}  // namespace
}  // namespace app
