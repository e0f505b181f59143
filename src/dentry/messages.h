// The framework's own commands and window classes.
#pragma once

#include "common/messages.h"
#include "platform/base/types.h"

namespace dentry {

// Its window messages are in common/messages.h, with those of the other libraries.

// In the high word of kButtonFocus's lParam.
constexpr int kButtonGotFocus = 201;
constexpr int kButtonLostFocus = 202;

// Commands of this range, chosen inside a dialog, go to the application window as kMenuCommand.
constexpr int kFirstMenuCommand = 10000;
constexpr int kLastMenuCommand = 11000;
// Tells a dialog to close without asking.
constexpr int kCloseCommand = 12000;

// The client registers these two: its frame, and the MDI frames, whose procedure is MDICHILDWNDPROC.
constexpr const char* kApplicationClass = "~KKestProgram";
constexpr const char* kMdiFrameClass = "~KMDIChild";

}  // namespace dentry
