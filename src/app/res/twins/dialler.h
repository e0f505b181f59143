// The telephone dialler of the customers' and the suppliers' ledgers.
#pragma once

#include "app/res/ids/dialler.h"
#include "app/res/twins/side.h"
#include "platform/window/messages.h"

namespace app::res {

inline dentry::builder::Dialog telephoneDialler(const Side& side) {
    return dentry::builder::Dialog(side.pick(dlg::CustomerDialler, dlg::SupplierDialler), "Telephone Dialler")
        .handlers(Fn::DIALER_INIT, Fn::DIALER_COMMAND)
        .on(platform::WM_TIMER, Fn::DIALER_COMMAND)
        .card("Your modem is dialling the " + side.noun() + ". Wait until you are asked to pick up the handset.")
        .keeps({side.accountBuffer()})
        .form({{"Calling", side.shownName()},
               {"Telephone", dentry::builder::shown(id::Telephone).bound(side.field(Field::CustomerTelephone))},
               {"Seconds Left", dentry::builder::integer(id::SecondsLeft).readOnly()}})
        .buttons({dentry::builder::caption(id::ModemReply, 20)}, {dentry::builder::cancel()});
}

}  // namespace app::res
