// Between Qt's keys and virtual keys.
#pragma once

#include <QtCore/qnamespace.h>

#include "platform/base/types.h"

namespace platform::core {

UINT virtualKeyOf(int qtKey);
int qtKeyOf(UINT virtualKey);

// Shift, Control and Alt as GetKeyState has them.
Qt::KeyboardModifiers heldModifiers();

}  // namespace platform::core
