/*
 * Holds the copied labels and values of a graph and answers which categories are in view and what
 * belongs to them. Values lie series after series in one vector, and setValues can subtract a base
 * series on the way in. Scrolling moves only firstCategory_; readers go through firstShown, which
 * clamps it to the current counts. Options and counts must therefore be set before the labels and
 * values that depend on them.
 */
#include "graph/axis_data.h"

#include <algorithm>

#include "graph/texts.h"

using namespace platform;

namespace graph {

// setLabels and setValues read the counts, the base series and the options, so these calls come
// last.
AxisData::AxisData(const GraphDescription& description)
    : options(description.options),
      scale{description.minimum, description.maximum, description.step},
      categoryCount(description.categoryCount),
      visibleCategories(description.visibleCategories),
      baseSeries(description.baseSeries) {
    setSeriesCount(description.seriesCount);
    setLabels(description.categoryLabels);
    setValues(description.values);
}

void AxisData::setLabels(const char* labels) {
    labels_ = copiedTexts(labels, categoryCount);
}

// Null or no categories leaves no values. Series are numbered from 1 here, and baseSeries outside
// 1 to seriesGiven_ means no subtraction.
void AxisData::setValues(std::int32_t* values) {
    values_.clear();
    if (!values || categoryCount <= 0) return;

    const std::size_t length = categoryCount;
    const auto series = [&](int number) { return std::span(values + (number - 1) * length, length); };
    const bool subtracts = has(kAxisSubtractBase) && baseSeries >= 1 && baseSeries <= seriesGiven_;
    seriesCount_ = seriesGiven_ - subtracts;
    for (int number = 1; number <= seriesGiven_; ++number) {
        if (subtracts && number == baseSeries) continue;
        for (std::size_t category = 0; category < length; ++category) {
            // A reference into the caller's array: differences are written there as well as
            // copied. The base series is skipped, so it stays unchanged for the series after it.
            std::int32_t& value = series(number)[category];
            if (subtracts) {
                // Taken in 64 bits, since INT32_MIN - 1 would overflow 32; the clamp then holds it
                // at INT32_MIN.
                const std::int64_t difference = std::int64_t{value} - series(baseSeries)[category];
                value = static_cast<std::int32_t>(std::clamp<std::int64_t>(difference, INT32_MIN, INT32_MAX));
            }
            values_.push_back(value);
        }
    }
}

// 0 or less in visibleCategories means all: of 12 categories, 5 shows 5, while 0 or 20 shows 12.
int AxisData::shownCategories() const {
    return std::max(0, visibleCategories > 0 ? std::min(visibleCategories, categoryCount) : categoryCount);
}

int AxisData::firstShown() const {
    return std::max(0, std::min(firstCategory_, categoryCount - shownCategories()));
}

// Clamping before and after keeps overshoot from being stored: with 12 categories and 5 in view, 7
// + 9 is held at 7, so the next step back moves the view at once.
void AxisData::scrollBy(int categories) {
    firstCategory_ = firstShown() + categories;
    firstCategory_ = firstShown();
}

ScrollState AxisData::scrollState() const {
    const int last = categoryCount - shownCategories();
    if (last <= 0) return ScrollState::Whole;
    return firstShown() == 0 ? ScrollState::AtStart : firstShown() == last ? ScrollState::AtEnd : ScrollState::Between;
}

std::string_view AxisData::label(int shown) const {
    const int category = firstShown() + shown;
    return category < std::ssize(labels_) ? labels_[category] : std::string_view();
}

// `series` counts from 0. With 12 categories, the first in view being 7, series 1 and shown 2 read
// index 12 + 7 + 2 = 21.
std::optional<std::int32_t> AxisData::value(int series, int shown) const {
    return valueAt(std::int64_t{series} * categoryCount + firstShown() + shown);
}

// Here the values lie in threes by category, not series by series: category 4 with `which` 2 is
// index 14.
std::optional<std::int32_t> AxisData::highLowValue(int shown, int which) const {
    return valueAt(std::int64_t{kHighLowValues} * (firstShown() + shown) + which);
}

// Only the upper end is tested, so the index must not be negative.
std::optional<std::int32_t> AxisData::valueAt(std::int64_t index) const {
    return index < std::ssize(values_) ? std::optional(values_[index]) : std::nullopt;
}

}  // namespace graph
