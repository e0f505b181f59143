// The report generator stops when asked, whatever it is doing.
#include <gtest/gtest.h>

#include "app/reports/rules/generator/definition.h"
#include "app/reports/rules/generator/run.h"
#include "app/res/texts/designer.h"
#include "app/shell/rules/folders.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "support/temp_company.h"

using namespace records;

namespace app::generator {
namespace {

// Asks to stop as soon as the rows are being sorted, and counts what it is asked after that.
struct StopWhileSorting : Progress {
    // Each new stage sets the flag afresh, so steps are refused only while the current title ends
    // with the sort's text.
    void stage(std::string_view title) override { sorting = title.ends_with(msg::RecordSort.text); }
    bool step(std::int64_t, std::int64_t) override {
        if (!sorting) return true;
        // Counts the call being refused as well, so a sort that stops at its first refusal leaves
        // 1 here.
        ++stepsWhileStopped;
        return false;
    }
    bool sorting = false;
    int stepsWhileStopped = 0;
};

TEST(ReportGenerator, CancelStopsTheSortAtOnceWithNothingWritten) {
    support::TempCompany company;
    ASSERT_TRUE(platform::makeFolders(companyFolder(company.folder(), FolderKind::Reports)));
    // 7919 shares no factor with 100000, so the 3000 codes are all different, yet they do not come
    // in order: customer 12 gives C95028 and customer 13 gives C02947. The sort has real work to
    // do.
    for (int customer = 0; customer < 3000; ++customer)
        company.addCustomer(platform::format("C%05d", (customer * 7919) % 100000));
    ReportDefinition definition{"Test", ReportType::Sales};
    ASSERT_TRUE(LoadReportVariables(definition));
    ReportLineDesign line{.name = "Account Reference", .sort = "1D"};
    line.variable = *definition.variableNamed(line.name);
    definition.lines = {line};
    ASSERT_TRUE(writeDefinition(definitionPath(company, "Sorted"), definition));

    StopWhileSorting progress;
    const RunRequest request{"Sorted", "Title", company.folder() + "/OUT.RPT"};
    EXPECT_FALSE(RunReportDefinition(company, request, progress));
    // 0 would mean that the sort never asked, and the run failed for some other reason; 2 or more,
    // that it went on after being told to stop.
    EXPECT_EQ(progress.stepsWhileStopped, 1);
    EXPECT_FALSE(platform::fileExists(request.reportPath));
}

}  // namespace
}  // namespace app::generator
