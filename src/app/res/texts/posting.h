// What the user is told when a posting cannot be made.
#pragma once

#include "app/res/texts/message.h"

namespace app::msg {

constexpr Msg DateOutsideYear{119, "This date falls outside the current financial year"};
constexpr Msg FilesBusy{212, "Could not post at this time.\nPlease try again."};
constexpr Msg PostingFailed{242, "Transaction posting failed."};
constexpr Msg NothingToPost{9420, "There is no amount to post."};
constexpr Msg PostingNumbersDamaged{
    9421, "The last transaction number does not match the transactions on file.\nRun Data Medic."};

}  // namespace app::msg
