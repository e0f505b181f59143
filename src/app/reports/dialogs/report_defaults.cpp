// Report Defaults, Wallpaper Defaults and Printer Setup.
#include <algorithm>

#include "app/res/ids/reports.h"
#include "app/res/texts/reports.h"
#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/text_list.h"
#include "app/shell/dialogs/user_settings.h"
#include "dentry/list/list_view.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/draw/dc.h"
#include "print/core/setting_texts.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// Windows profile functions look keys up by name, so this one text must serve both the reading in
// GetDefaultPrinterNames() and the writing in PRINTSETUP_COMMAND().
constexpr std::string_view kPrinterKey = "DefaultPrinter";

// The application's own default printer while that exists, and otherwise the system's.
DEVNAMES GetDefaultPrinterNames() {
    // A setting that is missing or cannot be parsed leaves stored empty, so that the loop matches
    // nothing and the system's printer is returned. On a match the installed entry is returned
    // rather than the stored one, which makes its port the present one.
    const auto stored = print::parsePrinterSetting(GetPrivateProfileString(kSettingsSection, kPrinterKey, ""));
    for (const DEVNAMES& printer : installedPrinters())
        if (stored && equalIgnoringCase(printer.device, stored->device)) return printer;
    return defaultPrinter();
}

// A failed write only warns. Callers are not told, so Printer Setup closes even when its choice
// could not be stored.
void storeSetting(Form dialog, std::string_view key, std::string_view value) {
    if (!WritePrivateProfileString(kSettingsSection, key, value))
        WarningBox(dialog, msg::UnableToWriteFile, kSettingsFile);
}

// Fonts are kept per printer, under a key made from the device name, so this reads and writes the
// font of whichever printer is the default now. Without a device context there is nothing to
// measure the font against, and the request is dropped.
void ChooseReportFont(Form dialog) {
    const DEVNAMES printer = GetDefaultPrinterNames();
    const HDC dc = CreateDC(printer);
    if (!dc) return;
    const print::FontSetting current = print::defaultReportFont(dc, kSettingsSection, printer.device);
    CHOOSEFONT request{
        .owner = dialog, .font = current.font, .points = print::pointsOf(dc, current.font), .colour = current.colour};
    if (ChooseFont(request)) {
        // The size is chosen in points, while lfHeight depends on the resolution of the device. It
        // is worked out again from the printer's own context before the font is formatted.
        request.font.lfHeight = print::heightForPoints(dc, request.points);
        storeSetting(dialog, print::defaultFontKey(printer.device),
                     print::FormatFontSetting(dc, {request.font, request.colour}));
    }
    DeleteDC(dc);
}

// What both the logo and the wallpaper have.
struct PictureSettings {
    std::string path;
    // Counted from zero, as an offset from the first position button and not as a control id.
    int position = 0;
    bool shown = false;
};

struct PositionButtons {
    int first;
    int count;
};

// The same handlers serve both dialogs. This test settles which buttons give the position, and
// where the settings are read and stored.
bool isWallpaper(Form dialog) {
    return dialog.dialogNumber() == dlg::WallpaperDefaults;
}

// The ids of the buttons must run on without a gap, since a position is added to the first.
// Wallpaper has positions 0 to 8 and the logo 0 to 2.
PositionButtons positionButtonsOf(Form dialog) {
    return isWallpaper(dialog) ? PositionButtons{id::FirstOption, 9} : PositionButtons{id::FirstJustification, 3};
}

PictureSettings storedPicture(Form dialog) {
    const CompanyRecord& company = books().company;
    if (!isWallpaper(dialog)) return {company.logo.str(), company.logoJustification, company.printGraphics != 0};
    return {GetWallpaperPath(), GetWallpaperOption(WallpaperOption::Position),
            GetWallpaperOption(WallpaperOption::Display) != 0};
}

// When no position button is checked the position stays 0, which is the first button.
PictureSettings enteredPicture(Form dialog) {
    PictureSettings picture{.path = pathFromText(dialog.text(id::Path)), .shown = dialog.checked(id::PictureShown)};
    const auto [first, count] = positionButtonsOf(dialog);
    for (int position = 0; position < count; ++position)
        if (dialog.checked(first + position)) picture.position = position;
    return picture;
}

// This changes the company record in memory, so it has to run inside changeSettings(), as
// savePicture() arranges.
void storeLogo(const PictureSettings& picture) {
    CompanyRecord& company = books().company;
    company.logo.setUnpadded(picture.path);
    company.logoJustification = static_cast<Byte>(picture.position);
    company.printGraphics = picture.shown;
}

void storeWallpaper(const PictureSettings& picture) {
    SetWallpaperPath(picture.path);
    SetWallpaperOption(WallpaperOption::Position, picture.position);
    SetWallpaperOption(WallpaperOption::Display, picture.shown);
}

void savePicture(Form dialog) {
    const auto store = isWallpaper(dialog) ? storeWallpaper : storeLogo;
    // The controls are read while the settings are being changed. If that is refused or fails, the
    // dialog stays open with the user's entries in it, and the wallpaper on show is left as it
    // was.
    if (!showOutcome(dialog, changeSettings([&] { store(enteredPicture(dialog)); }))) return;
    if (isWallpaper(dialog)) showWallpaper();
    dialog.accept();
}

// Only the text field changes here. The picked file becomes a setting when Ok runs savePicture().
void browsePictures(Form dialog) {
    OPENFILENAME request{
        .owner = dialog, .filter = msg::BitmapFilter.text, .file = pathFromText(dialog.text(id::Path))};
    if (GetOpenFileName(request)) dialog.set(id::Path, textFromPath(request.file));
}

int REPORTDEFAULTS_INIT(const Event& event) {
    const Form dialog = event.dialog;
    const PictureSettings picture = storedPicture(dialog);
    const auto [first, count] = positionButtonsOf(dialog);
    dialog.set(id::Path, textFromPath(picture.path));
    // A stored position too high for this dialog falls back to the first button: a logo position
    // of 5, with 3 buttons, checks button 0.
    dialog.set(first + (picture.position < count ? picture.position : 0), 1);
    dialog.set(id::PictureShown, picture.shown);
    return 1;
}

int REPORTDEFAULTS_COMMAND(const Event& event) {
    if (event.id() == id::BrowsePictures) browsePictures(event.dialog);
    // The font is stored as soon as it is chosen, so cancelling the dialog afterwards does not
    // undo it.
    if (event.id() == id::DefaultFont) ChooseReportFont(event.dialog);
    if (event.id() == id::Ok) savePicture(event.dialog);
    if (closesWithoutStaying(event.dialog, event.id())) event.dialog.cancel();
    return 1;
}

// The printers, in the order of the dialog's rows.
using ListedPrinters = std::vector<DEVNAMES>;

int PRINTSETUP_INIT(const Event& event) {
    // The list is kept in the dialog's state because PRINTSETUP_COMMAND() turns a row number back
    // into a printer by indexing it. The rows must therefore be filled in this same order.
    const ListedPrinters& printers = event.dialog.state<ListedPrinters>() = installedPrinters();
    std::vector<std::string> rows;
    for (const DEVNAMES& printer : printers) rows.push_back(printer.device + "\t" + printer.port);
    TextList(event.dialog).fill(rows);

    const auto chosen = std::ranges::find(printers, GetDefaultPrinterNames().device, &DEVNAMES::device);
    if (chosen != printers.end()) dentry::ListView(event.dialog, id::List).setCurrent(chosen - printers.begin());
    return 1;
}

int PRINTSETUP_COMMAND(const Event& event) {
    const Form dialog = event.dialog;
    if (isCancel(event.id())) dialog.cancel();
    // A double click on a printer counts as Ok.
    if (event.id() != id::Ok && !isDoubleClick(event, id::List)) return 1;
    if (const auto row = TextList(dialog).current()) {
        DEVNAMES printer = dialog.state<ListedPrinters>()[*row];
        // The flag is cleared in a copy, before formatting, so the printer kept in the dialog's
        // state stays as it was listed.
        printer.isDefault = false;
        storeSetting(dialog, kPrinterKey, print::formatPrinterSetting(printer));
        dialog.accept();
    }
    return 1;
}

// A refresh of Printer Setup runs its INIT again, which replaces the kept printers and the rows
// together and so keeps them in step.
const Handlers kHandlers{{Fn::REPORTDEFAULTS_INIT, REPORTDEFAULTS_INIT},
                         {Fn::REPORTDEFAULTS_COMMAND, REPORTDEFAULTS_COMMAND},
                         {Fn::PRINTSETUP_INIT, PRINTSETUP_INIT},
                         {Fn::PRINTSETUP_REFRESH, PRINTSETUP_INIT},
                         {Fn::PRINTSETUP_COMMAND, PRINTSETUP_COMMAND}};

}  // namespace
}  // namespace app
