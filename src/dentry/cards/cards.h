// Hint cards, as the rest of the framework sees them. They follow the focus and the mouse by hooks of their own.
#pragma once

#include "platform/base/types.h"

namespace dentry {

// With the first and the last application window.
void startHintCards();
void endHintCards();

// The user has closed a dialog's card, which switches dialog cards off.
void dialogCardClosed(platform::HWND card);

}  // namespace dentry
