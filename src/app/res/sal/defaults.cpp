// Customer Defaults.
#include "app/res/twins/account_defaults.h"

namespace app::res {
namespace {

Dialog customerDefaults() {
    const auto wording = [](int index) {
        return text(id::FirstValue + index, kNameLength).card("What a statement calls a grouped line of this kind.");
    };
    return accountDefaults(dlg::CustomerDefaults, "Customer Defaults", records::LedgerType::Customers,
                           [](Field field) { return field; })
        .add(group("Statements", column({row({checkBox(id::GroupOnStatements, "&Group transactions"),
                                              checkBox(id::OutstandingOnly, "&Outstanding items only")}),
                                         form({{"&Invoice text", wording(0)},
                                               {"&Credit text", wording(1)},
                                               {"Discount te&xt", wording(2)},
                                               {"&Payment text", wording(3)}})})));
}

const Describe kDialogs{customerDefaults};

}  // namespace
}  // namespace app::res
