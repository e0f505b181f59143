// The dialogs of the Period End menu.

#include "app/res/ids/period.h"
#include "app/res/vocabulary.h"

using namespace dentry::builder;

namespace app::res {
namespace {

using namespace id::period;

// Describes the month end, the year end and the consolidation of companies, with a status dialog
// for the last. The warning and the box for clearing the audit trail are made by small functions,
// so that the dialogs sharing them keep the same wording and ids. Each dialog only lays out
// controls and names its handlers, and kDialogs gathers them.
Item backupWarning() {
    return paragraph("Warning : You should backup your data prior to running this routine.", 56);
}

// Month end and year end both use this box, so its id and hint are the same in both.
Item clearBox() {
    return checkBox(ClearTrail, "&Clear Audit Trail")
        .card("Replaces old, reconciled transactions by one opening balance for each nominal account.");
}

// The label is built with zeros in place of a date, as nothing here knows the day. The closing
// date for the audit trail has a check handler of its own, besides the dialog's two.
Dialog monthEnd() {
    return Dialog(dlg::MonthEnd, "Month End")
        .name("monthend")
        .handlers(Fn::MONTHEND_INIT, Fn::MONTHEND_COMMAND)
        .card("Closes the month: posts what falls due, moves recurring entries on and restarts the month's turnover.")
        .add(group(
            "Journals dated today",
            column({label(JournalsDate, "Today is 00/00/00.").width(24), checkBox(Prepayments, "Post &Prepayments"),
                    checkBox(Accruals, "Post &Accruals"), checkBox(Depreciation, "Post &Depreciation")})))
        .add(group("Audit trail", column({clearBox(), row({"Clear all transactions from audit trail prior &to",
                                                           checkedDate(id::Date, Fn::CHECKMONTHENDDATE)})})))
        .add(backupWarning())
        .buttons({ok(), cancel()});
}

// Has the same clearing box as month end but no date to go with it. The percentage is a signed
// amount, so it admits a minus sign for a decrease.
Dialog yearEnd() {
    return Dialog(dlg::YearEnd, "Year End")
        .name("yearend")
        .handlers(Fn::YEAREND_INIT, Fn::YEAREND_COMMAND)
        .card("Moves the year's profit or loss to retained earnings, and starts the next financial year.")
        .add(group("Next year's budgets", column({checkBox(ActualsToBudgets, "&Transfer Actuals to Budgets"),
                                                  row({"Percentage &Increase", signedAmount(Increase)})})))
        .add(group("Audit trail", clearBox()))
        .add(outputChoice())
        .add(backupWarning())
        .buttons({ok(), cancel()});
}

Dialog consolidation() {
    // Not marked single(), unlike the list of printers or of modules, because several companies
    // can be chosen at once; the Swap and Clear buttons belong to that.
    const Item companies =
        listView(id::List, Fn::GETCOMMONITEM,
                 {{"Company", text(id::Name, kNameLength)}, {"Path", text(id::Path, kPathLength).width(50).grows()}});
    return Dialog(dlg::Consolidation, "Consolidation")
        .name("consolidation")
        .handlers(Fn::CONSOLIDATION_INIT, Fn::CONSOLIDATION_COMMAND)
        .card("Replaces this company's ledgers by the sum of the nominal ledgers of the companies that you select.")
        .add(withHiddenList(companies.lines(8)))
        .buttons({button(id::SwapSelection, "S&wap"), button(id::ClearSelection, "&Clear")},
                 {ok("Consolidate"), cancel()});
}

Dialog consolidationStatus() {
    return Dialog(dlg::ConsolidationStatus, "Consolidation")
        .handlers(Fn::CONSOLSTATUS_INIT, Fn::CONSOLSTATUS_COMMAND)
        .card("Shows how far the consolidation has got.")
        .add(label(id::Status, "").width(44).centred());
}

const Describe kDialogs{monthEnd, yearEnd, consolidation, consolidationStatus};

}  // namespace
}  // namespace app::res
