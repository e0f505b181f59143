// Remembers each report's printer: its name in the settings file, and its paper and so on in PRINTER.DTA.
#pragma once

#include "platform/desktop/common_dialogs.h"

namespace print {

// The report's own printer, or else the application's, or else the system's: the first that still exists.
platform::PRINTDLG InitPrinter(std::string_view application, std::string_view report);

// No handle when the printer cannot be opened.
platform::HDC CreatePrinterDC(const platform::PRINTDLG& choice);

// Failure is silent: the choice is simply not remembered.
void StorePrinter(std::string_view application, std::string_view report, const platform::PRINTDLG& choice);

}  // namespace print
