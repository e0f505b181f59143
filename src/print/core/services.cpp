#include "print/core/services.h"

#include <algorithm>

#include "controls/percentage_bar.h"
#include "platform/base/paths.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/programs.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"
#include "print/core/library.h"
#include "print/format/conversions.h"

using namespace platform;

namespace print {
namespace {

// In the order of SaveFormat.
constexpr std::string_view kFilters[] = {"Report File (*.RPT)|*.RPT|", "Write File (*.WRI)|*.WRI|",
                                         "Text File (*.TXT)|*.TXT|", "CSV File (*.CSV)|*.CSV|"};

constexpr std::string_view kSaveFolderKey = "PSavePath";

std::string keptFolder(std::string_view application, std::string_view key) {
    return pathFromText(GetPrivateProfileString(application, key, ""));
}

void keepFolderOf(std::string_view application, std::string_view key, std::string_view file) {
    WritePrivateProfileString(application, key, textFromPath(parentFolder(file)));
}

// Opens on the folder kept under `key`, and keeps the one chosen.
bool askInLastFolder(bool (*ask)(OPENFILENAME&), OPENFILENAME& request, std::string_view application,
                     std::string_view key) {
    request.defaultExtension = "RPT";
    request.initialFolder = keptFolder(application, key);
    if (!ask(request)) return false;
    keepFolderOf(application, key, request.file);
    return true;
}

constexpr int kAboutIcon = 111;

DialogTemplate ABOUTDLG(ViewKind kind) {
    constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
    constexpr DWORD kBytesPerKb = 1024;
    const char* name = kind == ViewKind::PrintView ? "Print View v1.0" : "File View v1.0";
    return {.caption = "About",
            .cx = 180,
            .cy = 108,
            .items = {{"Static", "", kAboutIcon, WS_VISIBLE | SS_ICON, 10, 10, 20, 18},
                      {"Static", name, 100, kLabel, 38, 8, 134, 10},
                      {"Static", "Part of Tolbane", 0, kLabel, 38, 19, 134, 10},
                      {"Static", "", 0, WS_VISIBLE | SS_GRAYFRAME, 38, 35, 134, 1},
                      {"Static", "386 Enhanced Mode", 101, kLabel, 38, 42, 134, 10},
                      {"Static", "Memory:", 0, kLabel, 38, 54, 68, 10},
                      {"Static", format("%u KB Free", GetFreeSpace() / kBytesPerKb), 102, kLabel, 108, 54, 64, 10},
                      {"Static", "System Resources:", 0, kLabel, 38, 66, 68, 10},
                      {"Static", format("%d%% Free", GetFreeSystemResources()), 103, kLabel, 108, 66, 64, 10},
                      {"Button", "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 122, 86, 50, 14}}};
}

LRESULT __ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) SendDlgItemMessage(dialog, kAboutIcon, STM_SETICON, toParam(library().icon));
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) EndDialog(dialog, IDOK);
    return message == WM_INITDIALOG;
}

}  // namespace

Result ErrorBox(HWND owner, const Status& status) {
    if (!status.message.empty()) MessageBox(owner ? owner : GetActiveWindow(), status.message, "Error", MB_ICONSTOP);
    return status.result;
}

bool EnoughResources() {
    constexpr int kLeastPercent = 25;
    if (GetFreeSystemResources() >= kLeastPercent) return true;
    ErrorBox({}, {Result::NoResources, "Insufficient resources to continue"});
    return false;
}

void sayNoPrinter(HWND owner) {
    ErrorBox(owner, {Result::NoResources, "Unable to continue.\nNo Default Printer setup within Windows"});
}

std::optional<SaveTarget> askSaveTarget(HWND owner, std::string_view application, SaveFormat last,
                                        std::string_view proposedPath) {
    // Proposed without its extension, which the format chosen then supplies.
    OPENFILENAME request{.owner = owner, .file = std::string(withoutExtension(fileName(proposedPath)))};
    for (int i = 0; i < static_cast<int>(last); ++i) request.filter += kFilters[i];
    if (!askInLastFolder(GetSaveFileName, request, application, kSaveFolderKey)) return std::nullopt;
    return SaveTarget{request.file, std::clamp(SaveFormat{request.filterIndex}, SaveFormat::Report, last)};
}

std::string lastSaveFolder(std::string_view application) {
    return keptFolder(application, kSaveFolderKey);
}

void keepSaveFolder(std::string_view application, std::string_view file) {
    keepFolderOf(application, kSaveFolderKey, file);
}

std::optional<std::string> askFileToOpen(HWND owner, std::string_view application) {
    OPENFILENAME request{.owner = owner, .filter = std::string(kFilters[0]) + "All Files (*.*)|*.*|"};
    if (!askInLastFolder(GetOpenFileName, request, application, "POpenPath")) return std::nullopt;
    return request.file;
}

Result runMetered(HWND owner, std::string_view caption, std::string_view text, const MeteredWork& work) {
    using namespace controls;
    const HWND bar = CREATEPERCENTAGEBAR(owner);
    if (!bar) return ErrorBox(owner, {Result::NotShown, "Out of memory"});
    SetWindowText(bar, caption);
    SetDlgItemText(bar, kBarFirstLine, text);
    const Status status = work([bar](int percent) {
        UPDATEPERCENTAGEBAR(bar, percent);
        return !QUERYPERCENTAGEBARABORT(bar);
    });
    if (status) UPDATEPERCENTAGEBAR(bar, 100);
    DESTROYPERCENTAGEBAR(bar);
    return ErrorBox(owner, status);
}

Result saveMetered(HWND owner, std::string_view target, const MeteredWork& work) {
    return runMetered(owner, "Save As", "Saving report to file " + textFromPath(target), work);
}

Result CopyReportFile(HWND owner, std::string_view source, std::string_view destination) {
    if (!EnoughResources()) return Result::NoResources;
    return saveMetered(owner, destination,
                       [&](const Progress& progress) { return copyReport(source, destination, progress); });
}

void ShowAboutBox(HWND owner, ViewKind kind) {
    if (EnoughResources()) DialogBoxIndirect(library().module, ABOUTDLG(kind), owner, __ABOUTDLGPROC);
}

void showCalculator() {
    if (!raiseOtherWindow("Calculator")) WinExec("CALC.EXE");
}

}  // namespace print
