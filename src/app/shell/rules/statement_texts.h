// What a statement calls a line that stands for a group of postings. The user may reword these.
#pragma once

#include <string>

#include "app/shell/rules/outcome.h"
#include "platform/base/settings.h"

namespace app {

struct StatementText {
    std::string_view key;
    Msg standard;

    std::string read(std::string_view section) const {
        return platform::GetPrivateProfileString(section, key, standard.text);
    }
};

constexpr StatementText kInvoiceText{"InvText", {2527, "Goods/Services"}};
constexpr StatementText kCreditText{"CrdText", {2528, "Credit"}};
constexpr StatementText kDiscountText{"DiscText", {2529, "Discount"}};
constexpr StatementText kPaymentText{"PayText", {2531, "Payment"}};

}  // namespace app
