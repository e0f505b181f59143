/*
 * Reads the asset file into memory, then prints a detail line per asset and a line of totals
 * through a ReportWriter. Rows and totals both get their figures from valuationOf, and a cancelled
 * run returns before finish is reached.
 */
#include "app/period/rules/asset_report.h"

#include "app/period/rules/assets.h"
#include "app/reports/rules/report_writer.h"
#include "app/res/texts/period.h"

using namespace records;

namespace app::period {
namespace {

const ReportForm kReportForm{
    "Assets",
    "ASSETS.RPT",
    {textColumn(0, 31), textColumn(34, 7), amountColumn(51), textColumn(53, 2), amountColumn(62), amountColumn(74),
     textColumn(76, 2), amountColumn(92), amountColumn(104), endColumn(105)}};

}  // namespace

Outcome writeAssetReport(Books& books, std::string_view path, Progress& progress) {
    const auto assets = recfile::readAll<AssetRecord>(books[DataFile::Assets]);
    if (!assets) return failed(msg::ErrorReadingFile, dataFileName(DataFile::Assets));
    if (assets->empty()) return cancelled();

    ReportWriter report(books, path, kReportForm);
    report.WriteReportHeading(msg::AssetValuation.text).columnHeadings(msg::AssetHeadings.text).blank();
    for (const AssetRecord& asset : *assets) {
        if (!progress.step(&asset - assets->data(), std::ssize(*assets))) return cancelled();
        // A span of one asset puts the row through the same sums as the totals, so the charges
        // printed add up to the total charge.
        const Valuation one = valuationOf({&asset, 1});
        ReportLine line;
        line.text(asset.description)
            .text(asset.nominal)
            .amount(one.cost)
            .text(letterOf(asset.method))
            .amount(asset.rate);
        report.detail(line.amount(one.charge).number(asset.postingsMade).amount(one.depreciation()).amount(one.value));
    }

    const Valuation all = valuationOf(*assets);
    ReportLine totals;
    // The skips pass over description and nominal, then method and rate, then the postings made,
    // so they must follow the order of the detail line.
    totals.skip(2).amount(all.cost).skip(2).amount(all.charge).skip().amount(all.depreciation()).amount(all.value);
    return report.blank().total(totals).finish();
}

}  // namespace app::period
