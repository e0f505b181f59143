/*
 * Adds the nominal accounts up into the categories whose code ranges hold them. The categories are
 * read first, because each account is then matched against their ranges. Amounts from before the
 * year are kept apart from the months and are added last, to a place that depends on the kind of
 * category.
 */
#include "app/reports/rules/fixed/category_totals.h"

#include "app/shell/rules/folders.h"
#include "kit/utils/money.h"
#include "kit/utils/periods.h"
#include "platform/base/text.h"

using namespace records;

namespace app {
namespace {

using platform::lstrcmp;
using utils::accumulate;

// For period 3 of months 10, 20 and 30, the month is 30 and the total to date 60. The period must
// be from 1 to the number of months, as it is used as an index unchecked.
MonthAndYear figuresOf(std::span<const Double> months, int period) {
    MonthAndYear figures{.month = months[period - 1]};
    for (const double amount : months.first(period)) accumulate(figures.toDate, amount);
    return figures;
}

void addAccount(CategoryTotals& totals, const NominalRecord& account, int period, CompareWith compared) {
    // `periods` has one more element in front of the first month, which is stepped over here. The
    // budgets and last year's figures start at the first month.
    const MonthAndYear actual = figuresOf(std::span(account.periods).subspan(1), period);
    const MonthAndYear comparison =
        figuresOf(compared == CompareWith::Budget ? account.budgets : account.lastYear, period);

    for (RecordNo number = 1; number <= kCategoryCount; ++number) {
        CategoryFigures& figures = totals.categories[number - 1];
        if (lstrcmp(account.code, figures.category.lowest) < 0 || lstrcmp(account.code, figures.category.highest) > 0)
            continue;
        figures.actual += actual;
        figures.comparison += comparison;

        // Balance sheet accounts carry their earlier amounts on into the total to date. Those of
        // trading accounts would distort this year's profit, so they are gathered in
        // previousYears.
        const bool onBalanceSheet = number >= categoriesOf(CategoryGroup::FixedAssets).first;
        accumulate(onBalanceSheet ? figures.actual.toDate : totals.previousYears,
                   account.periods[utils::kBeforeTheYear]);
    }
}

}  // namespace

MonthAndYear& MonthAndYear::operator+=(const MonthAndYear& other) {
    accumulate(month, other.month);
    accumulate(toDate, other.toDate);
    return *this;
}

// The numbers are from 1 and inclusive: categories 5 to 8 give subspan(4, 4). The span points into
// this object and must not outlive it.
std::span<const CategoryFigures> CategoryTotals::of(CategoryGroup group) const {
    const auto [first, last] = categoriesOf(group);
    return std::span(categories).subspan(first - 1, last - first + 1);
}

Outcome CollectCategoryTotals(const ReportJob& job, int period, CompareWith compared, CategoryTotals& totals) {
    totals = {};
    const auto keep = [&](RecordNo number, const CategoryRecord& category) {
        totals.categories[number - 1].category = category;
    };
    if (isBroken(recfile::scanRecords<CategoryRecord>(job.books[DataFile::Categories], 1, kCategoryCount, keep)))
        return readFailure(job.books, DataFile::Categories);

    const auto add = [&](const NominalRecord& account) { addAccount(totals, account, period, compared); };
    return forEachChosen<NominalRecord>(job, LedgerType::Nominal, {}, add);
}

}  // namespace app
