// Between Qt's keys and virtual keys.
#pragma once

#include <QtCore/qnamespace.h>

#include "platform/base/types.h"

namespace platform::core {

UINT virtualKeyOf(int qtKey);
int qtKeyOf(UINT virtualKey);

// The MK_... bits and kAltHeld of what a Qt event says is held.
WPARAM heldOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons = Qt::NoButton);

// Shift, Control and Alt as GetKeyState has them.
Qt::KeyboardModifiers heldModifiers();

}  // namespace platform::core
