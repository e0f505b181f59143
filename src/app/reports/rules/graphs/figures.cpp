/*
 * Turns a year of a nominal account or a product into the whole numbers, scale and title of its
 * graph. nominalFigures and productFigures each hand figuresOf a function that gives one month of
 * one series, with its sign already settled. figuresOf walks the series in enum order, collects
 * the values and passes the range it met to scaleFor. The values stay as they are even in a
 * comparison; just the scale is fitted to the differences.
 */
#include "app/reports/rules/graphs/figures.h"
#include "app/res/texts/reports.h"

#include <algorithm>
#include <cmath>

#include "kit/records/code_lists.h"
#include "kit/utils/money.h"
#include "platform/base/text.h"

using namespace records;

namespace app::graphs {
namespace {

constexpr int kScaleSteps = 8;

// Banks and VAT, which may stand on either side of the balance sheet and so are among the liabilities as well.
constexpr CategoryRange kEitherSide{116, 120};

struct Nature {
    CategoryRange categories;
    bool credit;
};
// The first range that holds a code decides, so banks and VAT must come before the liabilities, or
// they would count as credits.
constexpr Nature kNatures[] = {
    {categoriesOf(CategoryGroup::Sales), true},
    {kEitherSide, false},
    {categoriesOf(CategoryGroup::CurrentLiabilities), true},
    {categoriesOf(CategoryGroup::FinancedBy), true},
};

std::int32_t wholeNumber(double value) {
    // NaN and figures beyond 32 bits are dealt with before the cast, which would be undefined for
    // them. The cast drops the fraction: 2.99 becomes 2 and -2.99 becomes -2.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

Figures figuresOf(const SeriesChoice& choice, const std::function<double(Series, int month)>& amountOf) {
    Figures figures;
    // Both start at 0, so the range takes in 0 whatever the amounts are. They have 64 bits because
    // the difference of two 32-bit values may not fit in 32.
    std::int64_t lowest = 0, highest = 0;
    for (const Series series : kAllSeries) {
        // The compared series is worked out even when it is not chosen, since the others are
        // measured against it.
        if (!choice.chosen[series] && series != choice.compared) continue;
        ++figures.seriesCount;
        // With Actuals and Budgets chosen and Budgets compared, this gives 2 of 2 series, and 24
        // values. It stays 0 without a comparison.
        if (series == choice.compared) figures.baseSeries = figures.seriesCount;

        for (int month = 0; month < kMonthsInYear; ++month) {
            std::int64_t shown = figures.values.emplace_back(wholeNumber(amountOf(series, month)));
            if (choice.compared) shown -= wholeNumber(amountOf(*choice.compared, month));
            lowest = std::min(lowest, shown);
            highest = std::max(highest, shown);
        }
    }
    figures.scale = scaleFor(lowest, highest);
    return figures;
}

std::string titleEnding(const NominalRecord& account, const SeriesChoice& choice) {
    if (choice.compared)
        return std::string(msg::ComparedGraphEnding.text) + std::string(kSeriesNames[*choice.compared]);
    double total = 0;
    // Element 0 of the periods is left out. If the actuals are not chosen the total stays 0, and
    // the title gets no ending.
    for (int period = 1; choice.chosen[Actuals] && period <= kMonthsInYear; ++period)
        utils::accumulate(total, account.periods[period]);
    return utils::isNegative(total)   ? msg::CreditGraphEnding.text
           : utils::isPositive(total) ? msg::DebitGraphEnding.text
                                      : "";
}

}  // namespace

std::vector<Series> SeriesChoice::drawn() const {
    std::vector<Series> shown;
    for (const Series series : kAllSeries) {
        // The compared series would differ from itself by 0 in every month, so it is not drawn.
        if (chosen[series] && series != compared) shown.push_back(series);
    }
    return shown;
}

GraphScale scaleFor(std::int64_t lowest, std::int64_t highest) {
    highest = std::max<std::int64_t>(highest, 1);
    // From -250 to 500 the step is 750 / 8 = 93. Division cuts towards 0, so the ends become (-2 -
    // 1) * 93 = -279 and (5 + 1) * 93 = 558. A step of at least 1 keeps the divisions below from
    // dividing by 0.
    const std::int64_t step = std::max<std::int64_t>((highest - lowest) / kScaleSteps, 1);
    const auto steps = [&](std::int64_t count) { return wholeNumber(static_cast<double>(count * step)); };
    return {lowest == 0 ? 0 : steps(lowest / step - 1), steps(highest / step + 1), steps(1)};
}

bool isCreditNatured(Books& books, const Code& code) {
    const auto categories = recfile::readAll<CategoryRecord>(books[DataFile::Categories]);
    // If the categories can't be read the count is 0, no range is searched, and the account is
    // taken as a debit one.
    const RecordNo count = categories ? static_cast<RecordNo>(categories->size()) : 0;
    for (const Nature& nature : kNatures) {
        // Record numbers start at 1, and a short file ends the search early.
        for (RecordNo number = nature.categories.first; number <= std::min(nature.categories.last, count); ++number) {
            const CategoryRecord& category = (*categories)[number - 1];
            if (!category.lowest.blank() && platform::lstrcmp(category.lowest, code) <= 0 &&
                platform::lstrcmp(code, category.highest) <= 0)
                return nature.credit;
        }
    }
    return false;
}

Figures nominalFigures(Books& books, const NominalRecord& account, const SeriesChoice& choice) {
    // Budgets have no sign, so credits are turned round, both to stand beside them and to be compared with them.
    const bool negated = isCreditNatured(books, account.code);
    Figures figures = figuresOf(choice, [&](Series series, int month) -> double {
        if (series == Budgets) return account.budgets[month];
        // The periods of this year are one place further on than last year's months: month 0 is
        // periods[1] but lastYear[0].
        const double amount = series == Actuals ? account.periods[month + 1] : account.lastYear[month];
        return negated ? utils::ROUND(-amount) : amount;
    });
    figures.title = msg::NominalGraphTitle.text + account.name.str() + " " + titleEnding(account, choice);
    return figures;
}

Figures productFigures(const ProductRecord& product, const SeriesChoice& choice, ProductMeasure measure) {
    const bool quantities = measure == ProductMeasure::Quantity;
    Figures figures = figuresOf(choice, [&](Series series, int month) {
        const ProductBudget& budget = product.budgets[month];
        const ProductMonth& sold = (series == Actuals ? product.thisYear : product.lastYear)[month];
        if (series == Budgets) return std::fabs(quantities ? budget.quantity.get() : budget.value.get());
        return std::fabs(quantities ? sold.quantity.get() : sold.salesValue.get());
    });
    figures.title = std::string(msg::ProductGraphTitle.text) + product.code.str() +
                    (quantities ? msg::QuantitySoldGraphEnding.text : msg::SalesValueGraphEnding.text);
    return figures;
}

}  // namespace app::graphs
