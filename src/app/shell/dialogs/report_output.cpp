/*
 * Takes an output choice from a dialog, remembers it, and hands a report file to the print module
 * in the mode that the choice selects. printReport and sendToPrinter share one path through a
 * temporary file, while printReportFile passes on a file it is given. closeBehindReport reads the
 * choice back from the company record in memory, so it counts on the choice having been remembered
 * there first.
 */
#include "app/shell/dialogs/report_output.h"

#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/user_settings.h"
#include "app/shell/rules/whole_or_nothing.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "print/print.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The dialog's choice, as a value for this report and remembered for the next.
OutputDefaults rememberOutput(Form dialog) {
    // A copy, not a reference: SAVEPRINTHISTORY reads the company record again, which would
    // overwrite the choice before it was applied.
    OutputDefaults output = books().company.output;
    SaveOutputButtons(dialog, output);
    SAVEPRINTHISTORY(output);
    return output;
}

bool sendReport(Form dialog, const OutputDefaults& output, const ReportMaker& write) {
    const auto path = makeTemporaryFile(temporaryFolder(), "KES");
    const auto written = [&] {
        const WaitCursor wait;
        return path ? write(*path, output) : failed(msg::UnableToOpenFile, textFromPath(temporaryFolder()));
    };
    // A missing path becomes a failed outcome, so *path below is reached only when there is a
    // file.
    if (!showOutcome(dialog, written())) {
        if (path) removeFile(*path);
        return false;
    }
    print::PRINTREPORT(frame(), *path, modeOf(output), kSettingsSection);
    return true;
}

}  // namespace

print::OutputMode modeOf(const OutputDefaults& output) {
    using enum print::OutputMode;
    // The first switch that is set wins: printer 0, file 1 and display 1 give SaveToFile.
    return output.printer ? Printer : output.file ? SaveToFile : output.display ? FileView : Preview;
}

void SAVEPRINTHISTORY(const OutputDefaults& chosen) {
    const std::optional<bool> stored = storedAlready([&](CompanyRecord& company) { company.output = chosen; });
    // storedAlready() has just read the stored record over the one in memory, so the choice has to
    // be set again.
    books().company.output = chosen;
    // A record that cannot be read counts as stored already: nothing is written, and the choice
    // holds in memory only.
    if (stored.value_or(true)) return;

    // A choice that cannot be remembered, as in a read-only company, must not stand in the way of the report.
    // The action reads the company record afresh as it takes the books.
    const Outcome saved = asOneAction(books(), [&] {
        books().company.output = chosen;
        return books().saveCompany() ? done() : cancelled();
    });
    books().company.output = chosen;
    if (saved) books().noteChange({LedgerType::Company, ChangeAction::SettingsChanged});
}

bool printReport(Form dialog, const ReportMaker& write) {
    return sendReport(dialog, rememberOutput(dialog), write);
}

bool sendToPrinter(Form dialog, const ReportMaker& write) {
    return sendReport(dialog, {.printer = 1}, write);
}

void printReportFile(Form dialog, const std::string& path) {
    print::PRINTREPORT(frame(), path, modeOf(rememberOutput(dialog)), kSettingsSection);
}

void closeBehindReport(Form dialog) {
    const print::OutputMode mode = modeOf(books().company.output);
    const bool viewed = mode == print::OutputMode::Preview || mode == print::OutputMode::FileView;
    dialog.accept();
    // Posted, not sent, so that the request waits in the queue instead of running inside this
    // call.
    if (viewed && print::LASTPRINTWINDOW()) PostMessage(frame(), kFocusWanted, toParam(print::LASTPRINTWINDOW()), 0);
}

}  // namespace app
