// The reports on customers.
#include "app/res/twins/reports.h"

using namespace dentry::builder;

namespace app::res {
namespace {

Dialog reports() {
    return ledgerReports(dlg::CustomerReports, "Customer Reports", records::LedgerType::Customers);
}

// Chosen by LedgerSide::Customer, whereas the reports dialog takes LedgerType::Customers;
// accountSelectionEditor is given neither an id nor a title.
Dialog reportCreation() {
    return accountSelectionEditor(records::LedgerSide::Customer);
}

const Describe kDialogs{reports, reportCreation};

}  // namespace
}  // namespace app::res
