/*
 * Wraps the writing of a report in what a dialog needs: the control record is read again, a meter
 * goes up, and the caller's function receives both with the path and the output choice in one
 * ReportJob. The date helpers fill in and check the period that such a report covers.
 */
#include "app/reports/dialogs/run_report.h"

#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/report_output.h"
#include "app/shell/rules/folders.h"
#include "kit/utils/dates.h"

using namespace platform;
using namespace records;

namespace app {

bool runReport(Form dialog, const std::function<Outcome(const ReportJob&)>& write) {
    return printReport(dialog, [&](const std::string& path, const OutputDefaults& output) {
        // Another station may have posted since the control record was last read.
        if (!books().loadControl()) return readFailure(books(), DataFile::Control);
        MeterProgress meter(dialog, "", MeterProgress::Cancel::Yes);
        return write({books(), path, meter, output});
    });
}

void offerAllDates(Form dialog) {
    setDate(dialog, id::FromDate, utils::DATESTRINGTONUMBER("01/01/80"));
    setDate(dialog, id::ToDate, utils::GETSYSTEMDATE());
}

bool hasDateRange(Form dialog) {
    const DateNumber from = dateIn(dialog, id::FromDate);
    const DateNumber to = dateIn(dialog, id::ToDate);
    // A missing date is 0, so an empty end date fails the comparison too. A backwards range puts
    // the focus in ToDate; only a missing start date sends it to FromDate.
    if (from != 0 && to >= from) return true;
    WarningBox(dialog, msg::DateIncorrect, (from != 0 && to != 0 ? msg::DateRangeBackwards : msg::DateWanted).text);
    dialog.focus(from == 0 ? id::FromDate : id::ToDate);
    return false;
}

}  // namespace app
