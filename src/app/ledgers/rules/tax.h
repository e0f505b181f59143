// Tax codes as they are typed, and the tax on an amount.
#pragma once

#include <optional>
#include <string>

#include "kit/records/control.h"

namespace app {

// "T1"
[[nodiscard]] std::string taxCodeText(int code);

// "T0" to "T99", without a leading zero; nothing for any other text.
[[nodiscard]] std::optional<int> taxCodeFrom(std::string_view text);

[[nodiscard]] double taxOn(const records::ControlRecord& control, double net, int code);

struct NetAndTax {
    double net = 0;
    double tax = 0;
};

// The two always add up to the gross.
[[nodiscard]] NetAndTax splitGross(const records::ControlRecord& control, double gross, int code);

}  // namespace app
