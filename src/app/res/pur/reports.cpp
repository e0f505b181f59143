// The reports on suppliers.
#include "app/res/twins/reports.h"

using namespace dentry::builder;

namespace app::res {
namespace {

Dialog reports() {
    return ledgerReports(dlg::SupplierReports, "Supplier Reports", records::LedgerType::Suppliers);
}

// Passes only the side; unlike reports(), it leaves the dialog's number and title to the shared
// builder.
Dialog reportCreation() {
    return accountSelectionEditor(records::LedgerSide::Supplier);
}

const Describe kDialogs{reports, reportCreation};

}  // namespace
}  // namespace app::res
