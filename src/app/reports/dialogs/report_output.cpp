/*
 * Turns the company's output choice into a single print mode and passes a report file on under it.
 * runReport() makes the temporary file, lets the caller's function fill it, and goes on to
 * showReport() only if the outcome is good; otherwise it removes the file.
 */
#include "app/reports/dialogs/report_output.h"

#include "app/shell/dialogs/application.h"
#include "app/shell/dialogs/boxes.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "print/print.h"

namespace app {
namespace {

using print::OutputMode;

// The order of the tests decides when several are set: printer comes before display, and display
// before file. With none set the report is previewed.
OutputMode modeOf(const OutputDefaults& choice) {
    if (choice.printer) return OutputMode::Printer;
    if (choice.display) return OutputMode::FileView;
    return choice.file ? OutputMode::SaveToFile : OutputMode::Preview;
}

}  // namespace

// A view outlives the dialog that asked for it, so the frame owns it.
void showReport(HWND dialog, std::string_view path) {
    const OutputMode mode = modeOf(books().company.output);
    (void)PRINTREPORT(mode == OutputMode::SaveToFile ? dialog : frame(), path, mode, kSettingsSection);
}

bool runReport(HWND dialog, const std::function<Outcome(const std::string& path)>& write) {
    const auto path = makeTemporaryFile(temporaryFolder(), "KES");
    const Outcome outcome = path ? write(*path) : failed(msg::UnableToOpenFile, textFromPath(temporaryFolder()));
    if (!showOutcome(dialog, outcome)) {
        if (path) removeFile(*path);
        return false;
    }
    showReport(dialog, *path);
    return true;
}

}  // namespace app
