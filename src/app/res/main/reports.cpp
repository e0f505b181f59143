// The reports window, and the dialogs that set the look of reports, the wallpaper and the printer.
#include "app/res/twins/reports.h"

#include "platform/window/messages.h"

using namespace dentry::builder;

namespace app::res {
namespace {

using records::LedgerType;

// Describes the reports window and three dialogs of settings. The window is built on
// reportsDialog, to which it adds its list and ranges; the report and wallpaper defaults both grow
// from pictureDefaults, and the printer list stands alone. Several ids are worked out by adding to
// a first one, so the numbering of those ids matters here. kDialogs gathers the four.
constexpr int kPathLimit = 255;

// Makes one row of the table: title, lower code, "to", upper code. The upper field's id must be
// the one after the lower's, since it is taken as from + 1.
Items codeRange(const char* title, int from, LedgerType ledger) {
    const auto end = [&](int field) {
        // Each field's finder lies as far above FirstRangeFinder as the field lies above
        // CustomerRange. The first customer field gets FirstRangeFinder itself and the second gets
        // FirstRangeFinder + 1. The range ids must therefore not come before CustomerRange, and
        // the finder ids need gaps to match.
        return accountCode(field, ledger, id::FirstRangeFinder + field - id::CustomerRange);
    };
    return {title, end(from), "to", end(from + 1)};
}

Dialog reports() {
    const Item ranges = table({{"D&ates", fromDateField(), "to", toDateField()},
                               {"Transactions", longInteger(id::FirstPosting), "to", longInteger(id::LastPosting)},
                               codeRange("&Customers", id::CustomerRange, LedgerType::Customers),
                               codeRange("&Suppliers", id::SupplierRange, LedgerType::Suppliers),
                               codeRange("No&minal Codes", id::NominalRange, LedgerType::Nominal)});
    const Item list =
        reportList({{"Report", text(id::ReportTitle, kNameLength).grows()}, {"File", text(id::Name, 12)}}, 14);
    // Neither handlers nor buttons are set here, so any that the window has come from
    // reportsDialog.
    return reportsDialog(dlg::Reports, "Reports", LedgerType::Reports, Kind::Mdi)
        .name("auditreports")
        .icon("repgen1")
        .card("The audit trail, the day books and your own reports. Each covers what lies within all of the ranges.")
        .row({list, column({group("Ranges", ranges), outputChoice(), gap()}).fixed()});
}

// Both dialogs built from this use the same handlers and the same ids for the path and the Browse
// button, so a change made for one reaches the other.
Dialog pictureDefaults(int number, const char* title, const char* pathLabel) {
    return Dialog(number, title)
        .handlers(Fn::REPORTDEFAULTS_INIT, Fn::REPORTDEFAULTS_COMMAND)
        .add(label(pathLabel))
        .row({shown(id::Path, kPathLimit).width(40).grows(), button(id::BrowsePictures, "&Browse...")});
}

Dialog reportDefaults() {
    // The three positions take consecutive ids: left is first, centred first + 1 and right first +
    // 2.
    const int first = id::FirstJustification;
    return pictureDefaults(dlg::ReportDefaults, "Report Defaults", "Path of Company Logo")
        .name("reportdefault")
        .card("The logo at the top of each report: a bitmap of no more than 16 colours.")
        .add(group("Position", row({radio(first, "&Left Justified"), radio(first + 1, "&Centred"),
                                    radio(first + 2, "&Right Justified")})))
        .add(checkBox(id::PictureShown, "&Print Graphics on Reports").card("The logo, and lines between accounts."))
        .buttons({button(id::DefaultFont, "&Default Font...").card("The font of reports on the default printer.")},
                 {ok(), cancel()});
}

Dialog wallpaperDefaults() {
    // Positions are counted along the rows and the gaps are passed over, so Centred is 3 and
    // Bottom Left is 4, not 6. The gaps only keep Centred in the middle column.
    const auto at = [](int position, const char* caption) { return radio(id::FirstOption + position, caption); };
    return pictureDefaults(dlg::WallpaperDefaults, "Wallpaper Defaults", "Path of Wallpaper Bitmap")
        .name("wallpaperdefault")
        .card("The picture behind your windows.")
        .add(group("Position", table({{at(0, "Top Left"), at(1, "Top Centre"), at(2, "Top Right")},
                                      {gap(), at(3, "Centred"), gap()},
                                      {at(4, "Bottom Left"), at(5, "Bottom Centre"), at(6, "Bottom Right")},
                                      {at(7, "Full Screen"), at(8, "Tiled"), gap()}})))
        .add(checkBox(id::PictureShown, "&Display Wallpaper"))
        .buttons({ok(), cancel()});
}

Dialog printerSetup() {
    const Item list = listView(id::List, Fn::GETCOMMONITEM,
                               {{"Printer", text(id::PrinterName, 32).grows()}, {"Port", text(id::PrinterPort, 12)}});
    // Windows sends these two messages when the system's settings or a printer's settings change.
    // Both lead to the same refresh, so the list can follow while the dialog is open.
    return Dialog(dlg::PrinterSetup, "Printer Setup")
        .name("printsetuplist")
        .handlers(Fn::PRINTSETUP_INIT, Fn::PRINTSETUP_COMMAND)
        .on(platform::WM_WININICHANGE, Fn::PRINTSETUP_REFRESH)
        .on(platform::WM_DEVMODECHANGE, Fn::PRINTSETUP_REFRESH)
        .card("The printer for every report that has none of its own yet. PDF writes a file.")
        .add(withHiddenList(list.single().lines(6)))
        .buttons({ok(), cancel()});
}

const Describe kDialogs{reports, reportDefaults, wallpaperDefaults, printerSetup};

}  // namespace
}  // namespace app::res
