// The customers' ledger, with its records, batches and enquiries.
#include "app/res/twins/account_ledger.h"

using namespace dentry::builder;

namespace app::res {
namespace {

const Describe kDialogs = describeLedgerOf<kCustomers>();

}  // namespace
}  // namespace app::res
