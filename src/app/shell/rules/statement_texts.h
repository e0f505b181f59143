// What a statement calls a line that stands for a group of postings. The user may reword these.
#pragma once

#include <string>

#include "app/res/texts/letters.h"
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

constexpr StatementText kInvoiceText{"InvText", msg::StandardInvoiceText};
constexpr StatementText kCreditText{"CrdText", msg::StandardCreditText};
constexpr StatementText kDiscountText{"DiscText", msg::StandardDiscountText};
constexpr StatementText kPaymentText{"PayText", msg::StandardPaymentText};

}  // namespace app
