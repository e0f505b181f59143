// The program's help, shown in a window of its own that stays usable whatever else is open.
#pragma once

#include <string_view>

namespace platform {

// The topics that the program asks for by name. Every other is found by the number of a dialog.
namespace help {
constexpr std::string_view kIndex = "index";
constexpr std::string_view kHelpOnHelp = "help";
constexpr std::string_view kReportViews = "preview";
constexpr std::string_view kLayoutEditor = "layout-editor";
constexpr std::string_view kDesktopDialogs = "files-and-printers";
}  // namespace help

void showHelp(std::string_view topic);
// The index, when no topic covers the dialog.
void showHelpOnDialog(int dialog);
// Leaves the caret in the search field.
void showHelpSearch();
void closeHelp();

}  // namespace platform
