// The 3-D look: shaded push buttons and rounded groups, in place of plain outlines. A control takes the look on when
// it is made, keeps it for life and draws it itself, so no frame is ever drawn twice.
#pragma once

#include "platform/base/types.h"

namespace look3d {

// The style bit of a dialog that stays plain.
constexpr platform::DWORD kPlainDialog = 0x0400;

// The dialogs that this program makes between the two calls get the look. The calls nest, and the second is false
// when it has no first to match.
bool HOOK3DTASK();
bool UNHOOK3DTASK();

}  // namespace look3d
