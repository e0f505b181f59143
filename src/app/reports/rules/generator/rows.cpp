#include "app/reports/rules/generator/rows.h"

#include <bit>
#include <climits>
#include <cstdint>

#include "app/reports/rules/generator/criteria.h"
#include "platform/base/text.h"

using namespace records;

namespace app::generator {
namespace {

constexpr int kLastPriority = 9;
constexpr int kComparisonsToAStep = 4096;

constexpr std::size_t kPrefixLength = sizeof(std::uint64_t);
// Added to a letter compared as signed, it gives a byte that orders the same way when compared as unsigned.
constexpr int kSignedToUnsigned = 128;

struct SortKey {
    std::size_t column = 0;
    bool descending = false;
    std::vector<double> values;           // of every row, when it sorts as a number or a date
    std::vector<std::uint64_t> prefixes;  // of every row, when it sorts as text: see prefixOf
};

std::vector<SortKey> sortKeysOf(const ReportLineList& lines) {
    std::vector<SortKey> keys;
    for (int priority = 1; priority <= kLastPriority; ++priority) {
        const auto line = std::ranges::find(lines, priority, &ReportLineDesign::sortPriority);
        if (line != lines.end()) keys.push_back({static_cast<std::size_t>(line - lines.begin()), line->descending()});
    }
    return keys;
}

signed char foldedAt(std::string_view text, std::size_t place) {
    const char c = place < text.size() ? text[place] : ' ';
    return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

int compareTexts(std::string_view left, std::string_view right) {
    for (std::size_t place = 0; place < std::max(left.size(), right.size()); ++place) {
        if (const int difference = foldedAt(left, place) - foldedAt(right, place)) return difference;
    }
    return 0;
}

// The first letters of a text as one number that orders as compareTexts does, so that most comparisons of a large
// report need not reach the texts themselves.
std::uint64_t prefixOf(std::string_view text) {
    std::uint64_t prefix = 0;
    for (std::size_t place = 0; place < kPrefixLength; ++place) {
        prefix = prefix << CHAR_BIT | static_cast<std::uint8_t>(foldedAt(text, place) + kSignedToUnsigned);
    }
    return prefix;
}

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

bool ReportRows::SortReportRows(const ReportDefinition& definition, Progress& progress) {
    std::vector<SortKey> keys = sortKeysOf(definition.lines);
    if (keys.empty()) return true;

    for (SortKey& key : keys) {
        const ValueType type = definition.variableOf(definition.lines[key.column]).type;
        const bool isText = !isNumeric(type) && type != ValueType::Date;
        for (std::size_t added = 0; added < size(); ++added) {
            const std::string_view cell = storedCell(added, key.column);
            if (isText) {
                key.prefixes.push_back(prefixOf(cell));
            } else {
                key.values.push_back(platform::leadingNumber(type == ValueType::Date ? inDateOrder(cell) : cell));
            }
        }
    }
    // Figures and dates sort by their value: as text a minus sign or a blank would decide, and -10.00 would come
    // after -5.00.
    const auto compare = [this](const SortKey& key, std::size_t left, std::size_t right) {
        if (!key.values.empty()) return (key.values[left] > key.values[right]) - (key.values[left] < key.values[right]);
        if (key.prefixes[left] != key.prefixes[right]) return key.prefixes[left] < key.prefixes[right] ? -1 : 1;
        return compareTexts(storedCell(left, key.column), storedCell(right, key.column));
    };

    const auto mostComparisons = static_cast<std::int64_t>(size() * std::bit_width(size()));
    std::int64_t comparisons = 0;
    bool stopped = false;
    // Once stopped, every row counts as equal to every other, so that the sort runs out at once.
    std::ranges::stable_sort(order_, [&](std::size_t left, std::size_t right) {
        if (stopped) return false;
        if (++comparisons % kComparisonsToAStep == 0) stopped = !progress.step(comparisons, mostComparisons);
        for (const SortKey& key : keys) {
            if (const int order = compare(key, left, right); order != 0) return (order > 0) == key.descending;
        }
        return false;
    });
    return !stopped;
}

}  // namespace app::generator
