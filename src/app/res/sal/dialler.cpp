// The customers' dialler, and the request to pick up the handset, which serves the suppliers' too.
#include "app/res/twins/dialler.h"

using namespace dentry::builder;

namespace app::res {
namespace {

Dialog pickUpPhone() {
    return Dialog(dlg::PickUpPhone, "Pick Up the Phone")
        .handlers(Fn::PICKUPPHONE_INIT, Fn::PICKUPPHONE_COMMAND)
        .on(platform::WM_TIMER, Fn::PICKUPPHONE_COMMAND)
        .card("Once you hold the line, the modem can leave it.")
        .add(paragraph("The number has been dialled. Pick up the handset, then choose OK.", 36))
        .form({{"Seconds Left", integer(id::SecondsLeft).readOnly()}})
        .buttons({ok()});
}

const Describe kDialogs{[] { return telephoneDialler(kCustomers); }, pickUpPhone};

}  // namespace
}  // namespace app::res
