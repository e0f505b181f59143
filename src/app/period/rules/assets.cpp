/*
 * Works out the monthly depreciation of fixed assets, totals their values and saves an edited
 * register. CalcDepreciation picks the formula by method from an asset's present figures without
 * changing the asset, and valuationOf adds up its results. saveAssets checks the lines first and
 * then leaves the merge with the file to replaceKeepingWhatWasPosted.
 */
#include "app/period/rules/assets.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/period/rules/adjustments.h"
#include "app/shell/rules/month_end_lists.h"
#include "platform/base/text.h"

using namespace records;

namespace app::period {
namespace {

using namespace utils;

constexpr std::string_view kMethodLetters = "SRW";
constexpr double kHighestRate = 99.99;
constexpr double kWriteOffRate = 100;

// Twelve equal charges rarely add up to the year's, so the last month of each year takes the difference.
double straightLineCharge(const AssetRecord& asset) {
    const double monthly = ROUND(asset.cost * asset.rate / (100 * kMonthsInYear));
    const double yearly = ROUND(asset.cost * asset.rate / 100);
    // A cost of 1000 at 25% gives 20.83 a month and 250 a year, so the last month takes 250 - 11 *
    // 20.83 = 20.87.
    const double lastMonth = ROUND(yearly - (kMonthsInYear - 1) * monthly);

    // The half penny absorbs floating-point error at a year's end. Were 250 charged to come out as
    // 249.9999, the asset would still seem to be in year 1 with nothing left, and would be charged
    // 20.87 instead of 20.83.
    const double charged = asset.cost - asset.currentValue + kPenny / 2;
    const double yearOfLife = isPositive(yearly) ? std::max(std::floor(charged / yearly), 0.0) + 1 : 1;
    const double leftThisYear = ROUND(asset.currentValue - (asset.cost - ROUND(yearOfLife * yearly)));
    // The last month is recognised by what is left of the year, not by a date. The charge is
    // capped at the current value, so the asset cannot fall below nothing.
    return std::min<double>(isPositive(ROUND(leftThisYear - lastMonth)) ? monthly : lastMonth, asset.currentValue);
}

double reducingBalanceCharge(const AssetRecord& asset) {
    const double keptEachYear = std::max(1 - asset.rate / 100, 0.0);
    // The twelfth root makes twelve charges compound to the yearly rate: 1000 at 50% loses 56.13
    // in the first month, not 41.67.
    return ROUND(asset.currentValue * (1 - std::pow(keptEachYear, 1.0 / kMonthsInYear)));
}

bool isComplete(const AssetRecord& asset) {
    return !asset.nominal.blank() && isPositive(asset.cost) && isPositive(asset.rate) &&
           !letterOf(asset.method).empty();
}

}  // namespace

std::string letterOf(DepreciationMethod method) {
    // The letters stand in the order of the enum's values. A value beyond them is held to the
    // string's length, where substr gives an empty string instead of throwing; isComplete relies
    // on that to reject an unknown method.
    return std::string(kMethodLetters.substr(std::min(static_cast<std::size_t>(method), kMethodLetters.size()), 1));
}

std::optional<DepreciationMethod> methodOf(std::string_view letter) {
    letter = platform::trimmed(letter);
    const auto place =
        letter.size() == 1 ? kMethodLetters.find(platform::upperCase(letter[0])) : std::string_view::npos;
    if (place == std::string_view::npos) return std::nullopt;
    return static_cast<DepreciationMethod>(place);
}

double CalcDepreciation(const AssetRecord& asset) {
    switch (asset.method) {
        case DepreciationMethod::StraightLine: return straightLineCharge(asset);
        case DepreciationMethod::ReducingBalance: return reducingBalanceCharge(asset);
        case DepreciationMethod::WriteOff: return asset.currentValue;
    }
    return 0;
}

AssetRecord withinLimits(AssetRecord asset) {
    asset.rate =
        asset.method == DepreciationMethod::WriteOff ? kWriteOffRate : std::min<double>(asset.rate, kHighestRate);
    if (asset.postingsMade == 0) asset.currentValue = asset.cost;
    return asset;
}

double Valuation::depreciation() const {
    return ROUND(cost - value);
}

Valuation valuationOf(std::span<const AssetRecord> assets) {
    Valuation total;
    for (const AssetRecord& asset : assets) {
        accumulate(total.cost, asset.cost);
        accumulate(total.value, asset.currentValue);
        accumulate(total.charge, CalcDepreciation(asset));
    }
    return total;
}

Outcome saveAssets(Books& books, const std::vector<AssetRecord>& opened, std::vector<AssetRecord> assets) {
    if (!std::ranges::all_of(assets, isComplete)) return refused(msg::IncompleteLine);
    const MonthEndFields fields{
        .terms =
            [](const AssetRecord& asset) {
                // These are the fields an edit may set; those under posted belong to the month
                // end. A new field of the record has to be placed in the right group.
                return std::tie(asset.method, asset.description, asset.nominal, asset.cost, asset.rate);
            },
        .posted = [](auto& asset) { return std::tie(asset.postingsMade, asset.currentValue, asset.lastDepreciated); }};
    Outcome saved = replaceKeepingWhatWasPosted(books, DataFile::Assets, opened, std::move(assets), fields);
    if (saved) books.noteChange({LedgerType::Assets, ChangeAction::Changed});
    return saved;
}

}  // namespace app::period
