// The dialog that runs the bank statement.
#include "app/res/twins/letters.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// Offers no choice of account, as it covers the bank accounts already selected, and leaves the run
// to the BANKSTAT handlers, with the bank ledger as the dialog's type.
Dialog bankStatement() {
    return Dialog(dlg::BankStatement, "Bank Statement")
        .type(records::LedgerType::Bank)
        .handlers(Fn::BANKSTAT_INIT, Fn::BANKSTAT_COMMAND)
        .card("Lists what is reconciled, then the payments and receipts that are not, with a running balance.")
        .add(label("A statement for each selected bank account."))
        .add(layoutOutput())
        .buttons({ok("&Run"), cancel()});
}

const Describe kDialogs{bankStatement};

}  // namespace
}  // namespace app::res
