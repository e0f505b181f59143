// Showing a number in a variable's width.
#pragma once

#include <string>
#include <string_view>

#include "kit/utils/money.h"
#include "platform/base/text.h"

namespace app::letters {

// A number with digits cut off would be another number.
inline std::string wholeOrStars(std::size_t width, const std::string& digits) {
    return digits.size() <= width ? digits : std::string(width, '*');
}

inline std::string FormatLayoutShort(int width, int value) {
    return wholeOrStars(width, std::to_string(value));
}

inline std::string FormatLayoutTaxCode(int width, int code) {
    return wholeOrStars(width, platform::format("T%d", code));
}

inline std::string FormatLayoutAmount(int width, double amount) {
    return wholeOrStars(width, utils::amountText(amount));
}

}  // namespace app::letters
