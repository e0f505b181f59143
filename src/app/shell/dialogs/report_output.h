// Sending a report where the user wants it.
#pragma once

#include <functional>

#include "app/shell/dialogs/application.h"
#include "print/print.h"

namespace app {

// Where a report goes by a choice of output: the printer before a file, then the file view, else the preview.
print::OutputMode modeOf(const records::OutputDefaults& output);

// Makes the choice of output the company's: in memory, and in the stored company record, of which nothing else is
// stored, only when it is not there already.
void SAVEPRINTHISTORY(const records::OutputDefaults& chosen);

// Writes a report to the path that it is given, for the output chosen.
using ReportMaker = std::function<Outcome(const std::string& path, const records::OutputDefaults& output)>;

// Has the report written to a temporary file, and then shown, printed or saved as the dialog's outputChoice() says,
// which is remembered. False, and the user has been told why, when there is no report.
bool printReport(Form dialog, const ReportMaker& write);

// The same, but always to the printer.
bool sendToPrinter(Form dialog, const ReportMaker& write);

// As printReport, for a report file that is there already, and stays.
void printReportFile(Form dialog, const std::string& path);

// Ends a dialog that has sent a report, and leaves the preview in front of the window that the dialog returns to.
void closeBehindReport(Form dialog);

}  // namespace app
