#include "app/reports/rules/generator/rows.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <numeric>
#include <unordered_map>

#include "app/reports/rules/generator/criteria.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

constexpr int kLastPriority = 9;
constexpr int kComparisonsToAStep = 4096;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

struct SortKey {
    std::size_t column = 0;
    bool descending = false;
};

std::vector<SortKey> sortKeysOf(const ReportLineList& lines) {
    std::vector<SortKey> keys;
    for (int priority = 1; priority <= kLastPriority; ++priority) {
        const auto line = std::ranges::find(lines, priority, &ReportLineDesign::sortPriority);
        if (line != lines.end()) keys.push_back({static_cast<std::size_t>(line - lines.begin()), line->descending()});
    }
    return keys;
}

char folded(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

signed char foldedAt(std::string_view text, std::size_t place) {
    return static_cast<signed char>(folded(place < text.size() ? text[place] : ' '));
}

// Texts compare letter by letter, the shorter filled out with blanks, without regard to case.
int compareTexts(std::string_view left, std::string_view right) {
    for (std::size_t place = 0; place < std::max(left.size(), right.size()); ++place) {
        if (const int difference = foldedAt(left, place) - foldedAt(right, place)) return difference;
    }
    return 0;
}

// The same for all the texts that compareTexts finds equal.
std::string plainText(std::string_view text) {
    std::string plain(platform::trimmedRight(text));
    std::ranges::transform(plain, plain.begin(), folded);
    return plain;
}

// A number that orders as the value does, with -0 as 0.
std::uint64_t orderOfNumber(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
    return (bits & kSignBit) != 0 ? ~bits : bits | kSignBit;
}

// A row as the sort sees it: each key as a number that orders as the key does, the first two of them at hand, so
// that a sort of millions reads little memory beyond its own.
struct SortEntry {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::size_t row = 0;  // in the order of adding, which also settles ties
};
constexpr std::size_t kKeysAtHand = 2;

}  // namespace

void ReportRows::add(std::span<const std::string> cells) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        texts_ += cells[column];
        starts_.push_back(texts_.size());
        widest_[column] = std::max(widest_[column], static_cast<int>(cells[column].size()));
    }
    order_.push_back(order_.size());
}

std::string_view ReportRows::storedCell(std::size_t added, std::size_t column) const {
    const std::size_t index = added * widest_.size() + column;
    return {texts_.data() + starts_[index], starts_[index + 1] - starts_[index]};
}

// Each text's place among the different texts of the column, so that texts sort as numbers.
std::vector<std::uint64_t> ReportRows::textOrder(std::size_t column) const {
    std::unordered_map<std::string, std::uint32_t> numbers;  // of each different text, in the order first met
    std::vector<std::uint32_t> numberOf(size());
    for (std::size_t added = 0; added < size(); ++added) {
        const auto met = numbers.try_emplace(plainText(storedCell(added, column)), numbers.size());
        numberOf[added] = met.first->second;
    }
    std::vector<std::string_view> texts(numbers.size());
    for (const auto& [text, number] : numbers) texts[number] = text;
    std::vector<std::uint32_t> sorted(numbers.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::sort(
        sorted, [&](std::uint32_t left, std::uint32_t right) { return compareTexts(texts[left], texts[right]) < 0; });
    std::vector<std::uint64_t> placeOf(numbers.size());
    for (std::size_t place = 0; place < sorted.size(); ++place) placeOf[sorted[place]] = place;

    std::vector<std::uint64_t> order(size());
    for (std::size_t added = 0; added < size(); ++added) order[added] = placeOf[numberOf[added]];
    return order;
}

// Each row's number for the key, smaller for the row that comes first. Figures and dates sort by their value: as text
// a minus sign or a blank would decide, and -10.00 would come after -5.00.
std::vector<std::uint64_t> ReportRows::keyOrder(const ReportDefinition& definition, std::size_t column,
                                                bool descending) const {
    const ValueType type = definition.variableOf(definition.lines[column]).type;
    std::vector<std::uint64_t> order;
    if (!isNumeric(type) && type != ValueType::Date) {
        order = textOrder(column);
    } else {
        order.reserve(size());
        for (std::size_t added = 0; added < size(); ++added) {
            const std::string_view cell = storedCell(added, column);
            order.push_back(orderOfNumber(platform::leadingNumber(type == ValueType::Date ? inDateOrder(cell) : cell)));
        }
    }
    if (descending) std::ranges::transform(order, order.begin(), std::bit_not{});
    return order;
}

bool ReportRows::SortReportRows(const ReportDefinition& definition, Progress& progress) {
    const std::vector<SortKey> keys = sortKeysOf(definition.lines);
    if (keys.empty()) return true;

    std::vector<SortEntry> entries(size());
    for (std::size_t added = 0; added < size(); ++added) entries[added].row = added;
    const std::size_t laterKeys = keys.size() - std::min(keys.size(), kKeysAtHand);
    std::vector<std::uint64_t> later(size() * laterKeys);  // the rest, row by row
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const std::vector<std::uint64_t> order = keyOrder(definition, keys[n].column, keys[n].descending);
        for (std::size_t added = 0; added < size(); ++added) {
            if (n == 0) entries[added].first = order[added];
            if (n == 1) entries[added].second = order[added];
            if (n >= kKeysAtHand) later[added * laterKeys + n - kKeysAtHand] = order[added];
        }
    }

    const auto mostComparisons = static_cast<std::int64_t>(size() * std::bit_width(size()));
    std::int64_t comparisons = 0;
    bool stopped = false;
    // Once stopped, every row counts as equal to every other, so that the sort runs out at once.
    std::ranges::sort(entries, [&](const SortEntry& left, const SortEntry& right) {
        if (stopped) return false;
        if (++comparisons % kComparisonsToAStep == 0) stopped = !progress.step(comparisons, mostComparisons);
        if (left.first != right.first) return left.first < right.first;
        if (left.second != right.second) return left.second < right.second;
        for (std::size_t n = 0; n < laterKeys; ++n) {
            const std::uint64_t leftKey = later[left.row * laterKeys + n], rightKey = later[right.row * laterKeys + n];
            if (leftKey != rightKey) return leftKey < rightKey;
        }
        return left.row < right.row;
    });
    std::ranges::transform(entries, order_.begin(), &SortEntry::row);
    return !stopped;
}

}  // namespace app::generator
