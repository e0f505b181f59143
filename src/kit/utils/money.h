// Amounts of money are doubles, rounded after every sum in the one way that all stored figures depend on.
#pragma once

#include <string>

#include "kit/records/posting.h"

namespace utils {

constexpr double kPenny = 0.01;

// A rounded amount closer to zero than this is zero.
constexpr double kTolerance = 5e-9;

// A positive value rounds up from .49 of the last place, and a negative one down from .51. Never gives -0.
[[nodiscard]] double ROUND(double value, int places = 2);

[[nodiscard]] constexpr bool isPositive(double amount) {
    return amount > kTolerance;
}
[[nodiscard]] constexpr bool isNegative(double amount) {
    return amount < -kTolerance;
}
[[nodiscard]] constexpr bool isZero(double amount) {
    return !isPositive(amount) && !isNegative(amount);
}

// Adds to a running total, in memory or in a record.
template <class Total>
void accumulate(Total& total, double amount) {
    total = ROUND(total + amount);
}

[[nodiscard]] double grossOf(const records::PostingRecord& posting);

// "1234.50"
[[nodiscard]] std::string amountText(double amount);

}  // namespace utils
