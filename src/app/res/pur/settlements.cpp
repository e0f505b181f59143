#include "app/res/twins/settlements.h"

namespace app::res::settlements {
namespace {

using enum LedgerSide;

const Describe kDialogs{refunds<Supplier>, returns<Supplier>, writeOffItems<Supplier>, writeOffAccount<Supplier>};

}  // namespace
}  // namespace app::res::settlements
