/*
 * Converts tax codes to and from text, and works out tax from a net or a gross at the control
 * record's rate.
 */
#include "app/ledgers/rules/tax.h"

#include "kit/utils/money.h"
#include "platform/base/text.h"

namespace app {

using utils::ROUND;

std::string taxCodeText(int code) {
    return platform::format("T%d", code);
}

std::optional<int> taxCodeFrom(std::string_view text) {
    text = platform::trimmedRight(text);
    if (text.empty()) return std::nullopt;
    const int code = static_cast<int>(platform::leadingInteger(text.substr(1)));
    // Writing the code out again rejects "T05" and "X5", whose digits alone would pass.
    if (!records::isTaxCode(code) || text != taxCodeText(code)) return std::nullopt;
    return code;
}

double taxOn(const records::ControlRecord& control, double net, int code) {
    return ROUND(0.01 * (net * control.taxCode(code).rate));
}

NetAndTax splitGross(const records::ControlRecord& control, double gross, int code) {
    gross = ROUND(gross);
    const double netShare = 100 / (control.taxCode(code).rate + 100);
    // A gross of 120 at 20% holds 20 of tax, leaving 100 net.
    const double tax = ROUND(gross * (1 - netShare));
    return {ROUND(gross - tax), tax};
}

}  // namespace app
