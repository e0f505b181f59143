// Supplier Defaults.
#include "app/res/twins/account_defaults.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// The layout comes from the shared accountDefaults(); only the number, title, ledger and
// supplierTwin are given here.
Dialog supplierDefaults() {
    return accountDefaults(dlg::SupplierDefaults, "Supplier Defaults", records::LedgerType::Suppliers, supplierTwin);
}

const Describe kDialogs{supplierDefaults};

}  // namespace
}  // namespace app::res
