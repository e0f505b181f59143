// The Month End and Year End dialogs.

#include "app/period/rules/month_end.h"
#include "app/period/rules/year_end.h"
#include "app/res/ids/period.h"
#include "app/res/texts/period.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/date_checks.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/handlers.h"
#include "app/shell/dialogs/report_output.h"
#include "kit/utils/dates.h"
#include "kit/utils/periods.h"
#include "platform/window/input.h"

using namespace platform;
using namespace records;

namespace app::period {
namespace {

using namespace id::period;
using utils::GETSYSTEMDATE;

// Otherwise the dialog closes, having said why.
bool mayClose(Form dialog, Closing closing) {
    // The message is shown over the owner, since this dialog closes when the check fails.
    if (showOutcome(dialog.owner(), checkRecurringEntries(books(), GETSYSTEMDATE(), closing))) return true;
    dialog.cancel();
    return false;
}

void showRemarks(Form dialog, const Remarks& remarks) {
    // The callers come here after the closing has succeeded, so these are notices about a finished
    // run and not reasons for stopping it. Each gets a box of its own.
    for (const Outcome& remark : remarks) WarningBox(dialog, remark.message, remark.detail);
}

// Runs the check of the field that the user was in. False when it refuses.
bool leaveField(Form dialog) {
    // Taking the focus away makes the field's own check run. If the check refuses, the focus does
    // not end up on OK, and that is what the next line looks for.
    dialog.focus(id::Ok);
    return GetFocus() == dialog.control(id::Ok);
}

int MONTHEND_INIT(const Event& event) {
    if (!mayClose(event.dialog, Closing::Month)) return 0;
    const utils::DateComponents today = utils::DATENUMBERTOCOMPONENTS(GETSYSTEMDATE());
    // The date proposed for clearing is the first of the current month: on the 17th, the 1st of
    // the same month.
    setDate(event.dialog, id::Date, utils::dateNumber({1, today.month, today.year}));
    // The journals carry the computer's date, which is seen here before OK, in case it is not the day meant.
    SetDlgItemText(event.dialog, JournalsDate,
                   formatted(msg::JournalsDateIs, utils::DATENUMBERTOFULLSTRING(GETSYSTEMDATE()).c_str()));
    return 1;
}

int CHECKMONTHENDDATE(const Event& event) {
    if (!CHECKACTUALDATE(event.dialog, id::Date)) return 0;
    if (!utils::ISDATEBEYONDFYEAR(books().company, dateIn(event.dialog, id::Date))) return 1;
    WarningBox(event.dialog, msg::DateOutsideYear);
    // After a date beyond the financial year the field is set back to today, and the zero still
    // refuses the move. A date that fails the first check is not replaced here.
    setDate(event.dialog, id::Date, GETSYSTEMDATE());
    return 0;
}

std::string whatMonthEndDid(const MonthEnd& run, RecordNo journals) {
    std::string lines = msg::MonthClosed.text;
    const auto add = [&](const std::string& line) { lines += "\n" + line; };
    // Journals are mentioned only if at least one of the three kinds was asked for. A run that was
    // asked for them but made none says so, so the user is not left to wonder.
    if (run.accruals || run.prepayments || run.depreciation) {
        add(journals == 0 ? std::string(msg::MonthEndNoJournals.text)
                          : formatted(msg::MonthEndJournals, static_cast<int>(journals),
                                      utils::DATENUMBERTOFULLSTRING(run.today).c_str()));
    }
    if (run.clearAuditTrail) add(formatted(msg::MonthEndCleared, utils::DATENUMBERTOFULLSTRING(run.clearDate).c_str()));
    add(msg::MonthEndMovedOn.text);
    return lines;
}

void runMonthEnd(Form dialog) {
    // All choices are gathered before the work starts, and the date is read once, so that the
    // closing and the report of it agree.
    const MonthEnd run{.today = GETSYSTEMDATE(),
                       .clearDate = dateIn(dialog, id::Date),
                       .clearAuditTrail = dialog.checked(ClearTrail),
                       .accruals = dialog.checked(Accruals),
                       .prepayments = dialog.checked(Prepayments),
                       .depreciation = dialog.checked(Depreciation)};
    Remarks remarks;
    RecordNo journals = 0;
    // The meter lives inside this function and is gone before showOutcome can put up a message.
    const auto close = [&] {
        MeterProgress meter(dialog, "");
        return closeMonth(books(), run, meter, remarks, &journals);
    };
    // After a failure the dialog stays open with the user's choices, and the focus goes to the
    // date. The remarks and the summary are then skipped.
    if (!showOutcome(dialog, close())) return dialog.focus(id::Date);
    showRemarks(dialog, remarks);
    showBox(dialog, whatMonthEndDid(run, journals));
    dialog.accept();
}

int MONTHEND_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    // Enter can press OK while the focus is still in the date field, whose check would then not
    // have run. leaveField forces it before anything is closed.
    if (event.id() == id::Ok && leaveField(event.dialog)) runMonthEnd(event.dialog);
    return 1;
}

int CONFIRMMEND_INIT(const Event& event) {
    HEADER_INIT(event);
    // Only the year end dialog has its output buttons set here; for other dialogs that use this
    // handler the step is left out.
    if (event.dialog.dialogNumber() == dlg::YearEnd) SetOutputButtons(event.dialog);
    event.dialog.focus(id::Ok);
    return 1;
}

int YEAREND_INIT(const Event& event) {
    SetOutputButtons(event.dialog);
    // The answer becomes the handler's result: 1 if the dialog may stay, 0 if mayClose has already
    // cancelled it.
    return mayClose(event.dialog, Closing::Year);
}

void runYearEnd(Form dialog) {
    const YearEnd run{.today = GETSYSTEMDATE(),
                      .clearAuditTrail = dialog.checked(ClearTrail),
                      .actualsToBudgets = dialog.checked(ActualsToBudgets),
                      .budgetIncrease = dialog.amount(Increase)};
    Remarks remarks;
    // The closing runs as the writer of the report: printReport supplies the path, and closeYear
    // both closes the year and is given the file to write. Its success comes back as `closed`.
    const bool closed = printReport(dialog, [&](const std::string& path, const OutputDefaults&) {
        MeterProgress meter(dialog, "");
        return closeYear(books(), run, path, meter, remarks);
    });
    // If the year was not closed, the dialog stays open and any remarks gathered so far are
    // dropped.
    if (!closed) return;
    showRemarks(dialog, remarks);
    closeBehindReport(dialog);
}

int YEAREND_COMMAND(const Event& event) {
    if (isCancel(event.id())) event.dialog.cancel();
    if (event.id() == id::Ok) runYearEnd(event.dialog);
    return 1;
}

const Handlers kHandlers{
    {Fn::MONTHEND_INIT, MONTHEND_INIT},         {Fn::MONTHEND_COMMAND, MONTHEND_COMMAND},
    {Fn::CHECKMONTHENDDATE, CHECKMONTHENDDATE}, {Fn::CONFIRMMEND_INIT, CONFIRMMEND_INIT},
    {Fn::YEAREND_INIT, YEAREND_INIT},           {Fn::YEAREND_COMMAND, YEAREND_COMMAND},
};

}  // namespace
}  // namespace app::period
