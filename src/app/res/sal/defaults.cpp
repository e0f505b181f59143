// Customer Defaults.
#include "app/res/twins/account_defaults.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// The layout comes from accountDefaults, which takes the ledger and a mapping of fields; the
// mapping here returns each field unchanged because the customer's fields are the ones wanted.
Dialog customerDefaults() {
    // The index is an offset from id::FirstValue: invoices use 0, credits 1, discounts 2 and
    // payments 3. Reordering the lines on the form must keep these offsets.
    const auto wording = [](int index) {
        return text(id::FirstValue + index, kNameLength).card("What a statement calls a grouped line of this kind.");
    };
    return accountDefaults(dlg::CustomerDefaults, "Customer Defaults", records::LedgerType::Customers,
                           [](Field field) { return field; })
        .add(group("Statements", column({row({checkBox(id::GroupOnStatements, "&Group transactions"),
                                              checkBox(id::OutstandingOnly, "&Outstanding Items Only")}),
                                         form({{"&Invoice Text", wording(0)},
                                               {"&Credit Text", wording(1)},
                                               {"Discount Te&xt", wording(2)},
                                               {"&Payment Text", wording(3)}})})));
}

const Describe kDialogs{customerDefaults};

}  // namespace
}  // namespace app::res
