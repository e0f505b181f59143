// Making what the user has chosen in a dialog outlast it. Both warn when the settings cannot be written.
#pragma once

#include <functional>

#include "dentry/form.h"

namespace app {

// Stores the working list criteria as the user's own, together with whatever `alsoChange` alters.
void SAVEHISTORY(dentry::Form dialog, const std::function<void()>& alsoChange = [] {});

// Stores where reports go, as it stands in the company record in memory.
void SAVEPRINTHISTORY(platform::HWND owner);

}  // namespace app
