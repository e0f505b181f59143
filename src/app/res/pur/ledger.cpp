// The suppliers' ledger, with its records, batches and enquiries.
#include "app/res/twins/account_ledger.h"

using namespace dentry::builder;

namespace app::res {
namespace {

const Describe kDialogs = describeLedgerOf<kSuppliers>();

}  // namespace
}  // namespace app::res
