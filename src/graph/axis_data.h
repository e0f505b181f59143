// What a graph on axes shows: its scale, categories and series. It needs no window.
#pragma once

#include <optional>
#include <vector>

#include "graph/graph.h"

namespace graph {

struct Scale {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int64_t step = 0;

    // 0 when the range holds no step.
    std::int64_t intervals() const { return step > 0 && maximum > minimum ? (maximum - minimum) / step : 0; }
    std::int64_t tickValue(std::int64_t tick) const { return minimum + tick * step; }
};

class AxisData {
public:
    explicit AxisData(const GraphDescription& description);

    platform::DWORD options;
    Scale scale;
    int categoryCount;
    int visibleCategories;
    int baseSeries;

    bool has(platform::DWORD option) const { return (options & option) != 0; }

    void setSeriesCount(int count) { seriesGiven_ = seriesCount_ = std::max(count, 0); }
    void setLabels(const char* labels);
    void setValues(std::int32_t* values);
    void scrollBy(int categories);

    int seriesCount() const { return seriesCount_; }
    int shownCategories() const;
    ScrollState scrollState() const;
    const std::vector<std::string>& labels() const { return labels_; }

    // `shown` counts from the first category in view. Counts may be raised after the data has come, so each of these
    // gives nothing for what does not exist.
    std::string_view label(int shown) const;
    std::optional<std::int32_t> value(int series, int shown) const;
    std::optional<std::int32_t> highLowValue(int shown, int which) const;

private:
    int firstShown() const;
    std::optional<std::int32_t> valueAt(std::int64_t index) const;

    int seriesGiven_ = 0;
    int seriesCount_ = 0;  // without the base series, once that has been taken out
    int firstCategory_ = 0;
    std::vector<std::string> labels_;
    std::vector<std::int32_t> values_;
};

constexpr int kHighLowValues = 3;

}  // namespace graph
