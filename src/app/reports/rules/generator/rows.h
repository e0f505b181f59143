// The rows that a run has selected, and their order.
#pragma once

#include "app/reports/rules/generator/definition.h"
#include "app/shell/rules/progress.h"

namespace app::generator {

// A cell for every line of the definition. They are packed end to end, since there may be millions.
class ReportRows {
public:
    explicit ReportRows(std::size_t columns) : widest_(columns) {}

    void add(std::span<const std::string> cells);

    std::size_t size() const { return order_.size(); }
    std::string_view cell(std::size_t row, std::size_t column) const { return storedCell(order_[row], column); }
    int widestCell(std::size_t column) const { return widest_[column]; }

    // By the definition's sort keys. Rows that are equal on all of them keep their order. False, in a moment and with
    // the order left unfinished, when the user stops it.
    [[nodiscard]] bool SortReportRows(const ReportDefinition& definition, Progress& progress);

private:
    std::string_view storedCell(std::size_t added, std::size_t column) const;
    std::vector<std::uint64_t> textOrder(std::size_t column) const;
    std::vector<std::uint64_t> keyOrder(const ReportDefinition& definition, std::size_t column, bool descending) const;

    std::string texts_;
    std::vector<std::size_t> starts_{0};
    std::vector<std::size_t> order_;  // for each row, which it was in the order of adding
    std::vector<int> widest_;
};

}  // namespace app::generator
