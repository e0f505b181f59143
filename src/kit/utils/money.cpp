#include "kit/utils/money.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace utils {
namespace {

constexpr int kPlaces = 2;
constexpr std::uint64_t kPenceToAPound = 100;
constexpr std::uint64_t kTen = 10;

// Below this, an amount times a hundred comes within 1/2048 of the true product.
constexpr double kMostExactPence = 0x1p42;
// Within this of a whole number of pence, an amount is far from the halfway that would make its rounding doubtful.
constexpr double kClearOfHalfway = 0.25;

// The whole pence that "%.2f" shows for the amount, when they can be told without doubt.
std::optional<std::uint64_t> shownPence(double amount) {
    const double pence = std::fabs(amount) * static_cast<double>(kPenceToAPound);
    if (!(pence < kMostExactPence)) return std::nullopt;  // also when it is not a number
    const double whole = std::nearbyint(pence);
    if (std::fabs(pence - whole) >= kClearOfHalfway) return std::nullopt;
    return static_cast<std::uint64_t>(whole);
}

}  // namespace

// Scaling a place at a time often misses the nearest double, but the bytes in every company's files come from it.
double ROUND(double value, int places) {
    for (int place = 0; place < places; ++place) value *= 10.0;
    value = std::trunc(value > 0 ? value + 0.51 : value - 0.49);
    for (int place = 0; place < places; ++place) value *= 0.1;
    return value == 0 ? 0.0 : value;
}

double grossOf(const records::PostingRecord& posting) {
    return ROUND(posting.net + posting.tax);
}

// The text that "%.2f" gives, found without the cost of printf: a long report writes millions. Nearly every amount is
// a whole number of pence, written as such; the rest are left to the exact conversion.
std::string amountText(double amount) {
    amount = ROUND(amount);
    constexpr std::size_t kLongest = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + kPlaces;  // "-", "."
    std::array<char, kLongest> text;
    char* const last = text.data() + text.size();
    const std::optional<std::uint64_t> pence = shownPence(amount);
    if (!pence) return {text.data(), std::to_chars(text.data(), last, amount, std::chars_format::fixed, kPlaces).ptr};

    char* end = text.data();
    if (std::signbit(amount)) *end++ = '-';
    end = std::to_chars(end, last, *pence / kPenceToAPound).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + *pence / kTen % kTen);
    *end++ = static_cast<char>('0' + *pence % kTen);
    return {text.data(), end};
}

}  // namespace utils
