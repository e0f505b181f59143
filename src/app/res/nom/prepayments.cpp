// The lists of prepayments and of accruals.
#include "app/res/ids/money.h"
#include "app/res/twins/batches.h"

using namespace dentry::builder;

namespace app::res {
namespace {

using namespace id::spread;

// Both lists have the same layout and handlers; the callers add only an icon and a card. The
// handlers are therefore shared too, and have to tell prepayments from accruals by other means
// than the procedure called.
Dialog spreadAmounts(int number, std::string_view title) {
    // Value and Months run the same check, since the monthly part depends on both: 1200 over 12
    // months makes 100 a month. Monthly and Posted are read-only.
    const Item entries =
        grid(id::Grid, {{"N/C", accountCode(id::NominalCode, LedgerType::Nominal).check(Fn::CHECKNOMACCOUNT)},
                        {"Details", text(Description, kNameLength).grows()},
                        {"Value", amount(Value).check(Fn::CHECKPREVALUE)},
                        {"Months", integer(Months, 2).check(Fn::CHECKPREVALUE)},
                        {"Monthly", amount(Monthly).readOnly()},
                        {"Posted", integer(MonthsPosted, 2).readOnly()}})
            .check(Fn::PREPAY_FUNCTIONKEY)
            .lines(10)
            .card("Give the whole value, and from 2 to 12 months to spread it over. F6 deletes a line.");
    // The dialog is a named variable because it is first passed to paintsSketchPads(), whose
    // result the rest of the chain builds on.
    Dialog dialog(number, title, Kind::Mdi);
    return paintsSketchPads(dialog)
        .handlers(Fn::PREPAY_INIT, Fn::PREPAY_COMMAND)
        .add(titleBand())
        .add(entries)
        .buttons({ok("&Save"), cancel()});
}

Dialog prepayments() {
    return spreadAmounts(dlg::Prepayments, "Prepayments")
        .icon("prepay")
        .card("What you have paid in advance. Each month end charges one month's part.");
}

Dialog accruals() {
    return spreadAmounts(dlg::Accruals, "Accruals")
        .icon("accrual")
        .card("Costs for which the invoice is still to come. Each month end charges one month's part.");
}

const Describe kDialogs{prepayments, accruals};

}  // namespace
}  // namespace app::res
