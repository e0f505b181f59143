// The figures of the nominal ledger, added up by the categories from which the financial statements are made.
#pragma once

#include <span>

#include "app/reports/rules/report_job.h"

namespace app {

// Debits are positive.
struct MonthAndYear {
    double month = 0;
    double toDate = 0;

    MonthAndYear& operator+=(const MonthAndYear& other);
    MonthAndYear operator-() const { return {-month, -toDate}; }
};

struct CategoryFigures {
    records::CategoryRecord category;
    MonthAndYear actual;
    MonthAndYear comparison;

    bool hasRange() const { return !category.lowest.blank() && !category.highest.blank(); }
};

struct CategoryTotals {
    std::array<CategoryFigures, records::kCategoryCount> categories;
    double previousYears = 0;  // what the profit and loss accounts had before this financial year

    std::span<const CategoryFigures> of(records::CategoryGroup group) const;
};

enum class CompareWith { Budget, LastYear };

// For a period from 1 to 12. An account counts in every category whose range holds it.
Outcome CollectCategoryTotals(const ReportJob& job, int period, CompareWith compared, CategoryTotals& totals);

}  // namespace app
