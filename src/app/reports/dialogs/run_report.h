// Running a report from a dialog, and the date range that several such dialogs ask for.
#pragma once

#include <functional>

#include "app/reports/rules/report_job.h"
#include "app/shell/dialogs/application.h"

namespace app {

// Has the report written under a meter that can cancel it, and sends it where the dialog's outputChoice() says.
// False, and the user knows why, when there is no report.
bool runReport(Form dialog, const std::function<Outcome(const ReportJob&)>& write);

// For id::FromDate and id::ToDate: from the first day that can be typed, until today.
void offerAllDates(Form dialog);
// Otherwise warns, and leaves the focus in the field at fault.
bool hasDateRange(Form dialog);

}  // namespace app
