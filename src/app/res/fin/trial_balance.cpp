// The trial balance on the screen.
#include "app/res/twins/enquiries.h"
#include "app/res/twins/ledger_windows.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

Dialog trialBalance() {
    return balancesWindow(dlg::TrialBalance, "Trial Balance", LedgerType::Nominal,
                          nominalList(Fn::GETNLBALITEM, Totals::Yes))
        .icon("trial")
        .card("Every nominal account that has a balance. The two totals should be equal.")
        .buttons({button(id::PrintTrialBalance, "&Print")}, {close()});
}

const Describe kDialogs{trialBalance};

}  // namespace
}  // namespace app::res
