/*
 * Times a management report over every posting, with a limit of 12 on how much longer it takes
 * when the postings grow tenfold, from 100,000 to 1,000,000. For each company the definition is
 * saved once, before any timing, and each timed run asks for it by name and gives BENCH.RPT in
 * that company's folder as its output.
 */
#include "app/reports/rules/generator/definition.h"
#include "app/reports/rules/generator/run.h"
#include "app/shell/rules/folders.h"
#include "bench/figure.h"
#include "bench/large_books.h"
#include "platform/base/files.h"

namespace bench {
namespace {

using namespace app::generator;

// Every posting, sorted by account and amount, with a total for each account.
void saveDefinition(const app::Books& books) {
    ReportDefinition definition{.type = app::ReportType::Management};
    require(bool(LoadReportVariables(definition)), "loading the variables");
    const auto variable = [&](std::string_view name) { return definition.variableNamed(name).value_or(0); };
    definition.lines = {{.variable = variable("Account Name"), .sort = "1A", .grouping = kGroupBreak},
                        {.variable = variable("Transaction Date")},
                        {.variable = variable("Gross Amount"), .sort = "2D", .totals = kYes}};
    require(platform::makeFolders(companyFolder(books.folder(), app::FolderKind::Reports)) &&
                writeDefinition(definitionPath(books, "BENCH"), definition),
            "saving the definition");
}

const Figure kGeneratorGrowth("generator-growth", 12, [] {
    return steadyGrowth(100'000, 1'000'000, [](app::Books& books) {
        saveDefinition(books);
        // Captured by value below, since the work outlives this call; the books belong to
        // steadyGrowth() and outlast the work.
        const RunRequest request{"BENCH", "Bench", books.folder() + "/BENCH.RPT"};
        return Timed{[&books, request] {
            app::Progress progress;
            require(bool(RunReportDefinition(books, request, progress)), "running the report");
        }};
    });
});

}  // namespace
}  // namespace bench
