// The customers' ledger, with its records, batches and enquiries.
#include "app/res/twins/account_ledger.h"

namespace app::res {
namespace {

const Describe kDialogs = describeLedgerOf<kCustomers>();

}  // namespace
}  // namespace app::res
