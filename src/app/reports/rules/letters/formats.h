// Reading the bytes of a field, and showing a number in a variable's width.
#pragma once

#include <string>
#include <string_view>

#include "kit/utils/money.h"
#include "platform/base/text.h"

namespace app::letters {

// A field shorter than the type counts as filled with zeros.
template <class Number>
Number numberIn(std::string_view field) {
    Number number{};
    field.copy(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

inline std::string textIn(std::string_view field) {
    return std::string(field.substr(0, field.find('\0')));
}

// A number with digits cut off would be another number.
inline std::string wholeOrStars(std::size_t width, std::string digits) {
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
