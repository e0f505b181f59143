/*
 * Lists four settlement dialogs, each made by instantiating a shared template for the supplier
 * side.
 */
#include "app/res/twins/settlements.h"

using namespace app::id::period;
using namespace dentry::builder;

namespace app::res::settlements {
namespace {

using enum LedgerSide;

const Describe kDialogs{refunds<Supplier>, returns<Supplier>, writeOffItems<Supplier>, writeOffAccount<Supplier>};

}  // namespace
}  // namespace app::res::settlements
