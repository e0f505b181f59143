// The resources that describe a dialog to the framework. All but the first are rows of 16-bit words, ended
// by a row whose first word is 0. The builder writes them, and core/tables.cpp reads them.
#pragma once

#include <string_view>

namespace dentry {

// By dialog number: the template's name, the ids of its four tables, its popup type, its icon, its window kind.
constexpr std::string_view kDialogResource = "DENTRY";
// id, type, width, field number, check, change procedure (or the id of its columns), resize code
constexpr std::string_view kControlsResource = "CENTRY";
// message, function
constexpr std::string_view kMessagesResource = "MENTRY";
// command, function
constexpr std::string_view kCommandsResource = "WENTRY";
// button, field, grid column
constexpr std::string_view kLookupsResource = "PENTRY";
// id, type, width, maximum width, heading's string, footer control, secondary sort column
constexpr std::string_view kListColumnsResource = "LVENTRY";
// id, field number, type, width, maximum width, storage width, input limit, shown, heading's string, check;
// the closing row's check is the line check
constexpr std::string_view kGridColumnsResource = "FEFENTRY";
// Under the id of its FEFENTRY, when a grid has totals: column, control
constexpr std::string_view kGridTotalsResource = "FEFTOTAL";

}  // namespace dentry
