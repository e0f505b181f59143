// The dialogs of the asset register.

#include "app/res/ids/period.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace id::period;

// Only the first five columns, from N/C to Rate %, take typing. The last four are read-only, so
// the figures that come from posting are shown beside the entry and can't be edited here. Cost and
// Rate % share the check CHECKDEPVALUE, which therefore has to cope with both a sum of money and a
// percentage.
Dialog depreciation() {
    const Item method =
        code(Method, 1).check(Fn::CHECKDEPRECTYPE).card("S straight line, R reducing balance, W write off.");
    return Dialog(dlg::Depreciation, "Depreciation", Kind::Mdi)
        .icon("deprec")
        .handlers(Fn::DEPREC_INIT, Fn::DEPREC_COMMAND)
        .card("Lists your fixed assets. The month end posts their depreciation.")
        .add(grid(id::Grid,
                  {{"N/C", accountCode(id::NominalCode, records::LedgerType::Nominal).check(Fn::CHECKNOMACCOUNT)},
                   {"Description", text(id::Name, kNameLength).width(22).grows()},
                   {"Type", method},
                   {"Cost", amount(Cost).check(Fn::CHECKDEPVALUE)},
                   {"Rate %", amount(Rate).width(6).check(Fn::CHECKDEPVALUE).card("Percent a year.")},
                   {"This Month", amount(Charge).readOnly()},
                   {"Posted", integer(PostingsMade).readOnly().card("How many months have been depreciated.")},
                   {"Last Date", date(id::Date).readOnly()},
                   {"Current Value", amount(CurrentValue).readOnly()}})
                 .lines(10))
        .buttons({ok("&Save"), cancel()});
}

// The columns reuse the ids of the depreciation grid, but Charge is headed Depreciation here and
// This Month there, so a change to one of these ids touches both dialogs.
Dialog valuation() {
    // Pairs a column with the field that shows its sum, such as Cost with TotalCost. The total is
    // a signed amount although the column is a plain one.
    const auto totalled = [](int column, int total) { return amount(column).total(signedAmount(total)); };
    return Dialog(dlg::Assets, "Asset Valuation", Kind::Mdi)
        .icon("assets")
        .handlers(Fn::ASSETVAL_INIT, Fn::ASSETVAL_COMMAND)
        .card("Shows what each fixed asset cost, and what it is worth after depreciation.")
        .add(listView(id::List, Fn::GETASSETITEM,
                      {{"Description", text(id::Name, kNameLength).grows()},
                       {"Cost", totalled(Cost, TotalCost)},
                       {"Depreciation", totalled(Charge, TotalDepreciation)},
                       {"Current Value", totalled(CurrentValue, TotalValue)}})
                 .single()
                 .lines(10))
        .buttons({button(EditAssets, "D&epreciation"), button(PrintValuation, "&Print")}, {close()});
}

Dialog valuationReport() {
    return Dialog(dlg::AssetsReport, "Assets Report")
        .handlers(Fn::ASSETREPORT_INIT, Fn::ASSETREPORT_COMMAND)
        .card("Lists every fixed asset with its method, its depreciation and its value.")
        .add(outputChoice())
        .buttons({ok("&Run"), cancel()});
}

// Holds the functions and not finished dialogs: the module calls each one once to publish the
// dialogs and again for the hints, so each must describe the same dialog every time.
const Describe kDialogs{depreciation, valuation, valuationReport};

}  // namespace
}  // namespace app::res
