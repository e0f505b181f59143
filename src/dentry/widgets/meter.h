// The progress window of long operations. There is one at a time.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/types.h"

namespace dentry {

// Disables the owner (the application window, unless the owner is a modal dialog) until the meter ends.
bool STARTMETERDIALOG(std::string_view title, std::int64_t maxParts, bool withCancel, platform::HWND owner);

// Reports progress and keeps the program responsive. Cheap enough to call for every record.
bool USERCANCELLEDMETER(std::int64_t partsDone);

[[nodiscard]] bool isMeterShown();

void ENDMETERDIALOG(bool enableOwner = true);
void SETMETERWINDOWTEXT(std::string_view title);
void SETMETERMAXPARTS(std::int64_t maxParts);

}  // namespace dentry
