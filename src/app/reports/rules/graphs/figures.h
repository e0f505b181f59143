// The twelve months of a nominal account or a product, as the whole numbers that its graph shows.
#pragma once

#include "app/res/texts/reports.h"
#include "app/shell/rules/books.h"
#include "kit/records/product.h"

namespace app::graphs {

enum Series { Actuals, Budgets, PrevYear };
constexpr std::array kAllSeries{Actuals, Budgets, PrevYear};
constexpr std::string_view kSeriesNames[] = {msg::ActualsSeries.text, msg::BudgetsSeries.text,
                                             msg::PrevYearSeries.text};

struct SeriesChoice {
    std::array<bool, kAllSeries.size()> chosen{true, true, true};
    std::optional<Series> compared;  // the others are shown as their differences from this one

    // Those that the graph shows and the legend lists.
    std::vector<Series> drawn() const;
};

struct GraphScale {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t step = 0;

    bool operator==(const GraphScale&) const = default;
};

// About eight steps that take in 0, with room to spare at either end.
[[nodiscard]] GraphScale scaleFor(std::int64_t lowest, std::int64_t highest);

struct Figures {
    std::string title;
    std::vector<std::int32_t> values;  // series after series, the compared one too
    int seriesCount = 0;
    int baseSeries = 0;  // the place of the compared one, from 1
    GraphScale scale;
};

// Income, liabilities and capital are shown with their credits upwards.
[[nodiscard]] bool isCreditNatured(Books& books, const records::Code& code);

[[nodiscard]] Figures nominalFigures(Books& books, const records::NominalRecord& account, const SeriesChoice& choice);

enum class ProductMeasure { Quantity, SalesValue };
[[nodiscard]] Figures productFigures(const records::ProductRecord& product, const SeriesChoice& choice,
                                     ProductMeasure measure);

}  // namespace app::graphs
