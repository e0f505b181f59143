// Finding a numbered field in memory.
#pragma once

#include "app/res/fields.h"
#include "platform/base/types.h"

namespace app {

// In one of the dialog's record buffers, or in the application's own records. Warns, and gives null, for a number that
// names no field.
void* MAKERECPTR(platform::HWND dialog, Field field);

}  // namespace app
