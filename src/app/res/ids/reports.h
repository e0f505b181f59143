// The controls of the report dialogs, the selection editors, and the dialogs of report and printer defaults.
#pragma once

#include "app/res/ids/common.h"

namespace app::id {

// The report dialogs. The names of the user's own reports are in a hidden list box with the id List.
constexpr int ReportList = 283;
constexpr int ReportTitle = 995;
constexpr int FirstPosting = 265;
// Each is followed by the end of its range.
constexpr int CustomerRange = 366;
constexpr int SupplierRange = 368;
constexpr int NominalRange = 370;
constexpr int FirstRangeFinder = 349;  // six

// The selection editors. Their check boxes run from FirstOption, in the order of the selection's bytes.
constexpr int ClearChoices = 449;
constexpr int SelectionWidth = 756;

// Report Defaults and Wallpaper Defaults. The wallpaper's positions run from FirstOption.
constexpr int BrowsePictures = 234;
constexpr int PictureShown = 286;
constexpr int DefaultFont = 753;
constexpr int FirstJustification = 1246;  // left, centred, right

// The columns of Printer Setup.
constexpr int PrinterName = 451;
constexpr int PrinterPort = 771;

}  // namespace app::id
