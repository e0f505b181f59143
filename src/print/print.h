// The printing library: previews, prints, shows and saves report files.
#pragma once

#include <string_view>

#include "platform/base/types.h"
#include "print/format/result.h"

namespace print {

enum class OutputMode { Printer = 1, Preview = 2, FileView = 3, SaveToFile = 4 };

// A preview or file view stays open after the call. A file whose name ends in ".TMP" is deleted when its job is
// over. `application` names the section of the settings. Any failure has been shown to the user.
Result PRINTREPORT(platform::HWND owner, std::string_view reportFile, OutputMode mode, std::string_view application);

// Closes every print view and file view.
void PRINTCLOSE();

// The view opened last, for as long as it exists.
platform::HWND LASTPRINTWINDOW();

}  // namespace print
