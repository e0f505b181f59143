// The remittance advice of a payment to a supplier.
#include "app/res/twins/letters.h"

using namespace dentry::builder;

namespace app::res {
namespace {

Dialog remittance() {
    return Dialog(dlg::Remittance, "Remittance Advice")
        .type(records::LedgerType::Suppliers)
        .handlers(Fn::PRINTCHECK_INIT, Fn::PRINTCHECK_COMMAND)
        .card("Tells the supplier which items this payment settles. Print it before you save the payment.")
        .add(layoutChoice())
        .add(layoutOutput())
        .buttons({ok("&Run"), cancel()});
}

const Describe kDialogs{remittance};

}  // namespace
}  // namespace app::res
