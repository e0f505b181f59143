// The bank payments, bank receipts and journals that come every month.
#include "app/res/ids/money.h"
#include "app/res/twins/batches.h"

using namespace dentry::builder;

namespace app::res {
namespace {

using namespace id::recurring;

// Describes the window that keeps the monthly entries as lines of one grid, which can be saved
// alone or saved and posted. Payments, receipts and journals share the same columns, and the type
// typed in the first one tells them apart. Checks are attached cell by cell, while the two buttons
// are left to RECURRING_COMMAND.
Item entries() {
    constexpr int kReferenceLength = 6;
    const auto account = [](int id, LedgerType ledger) { return accountCode(id, ledger).check(Fn::CHECKNOMACCOUNT); };
    // The last column is hidden and read-only: it carries the day of the month with each line
    // without showing it. Posted is shown but cannot be typed.
    return grid(id::Grid, {{"Type", code(Type, 2).check(Fn::CHECKTRANTYPE)},
                           {"N/C", account(id::NominalCode, LedgerType::Nominal)},
                           {"Bank", account(id::BankCode, LedgerType::Bank)},
                           {"Ref", text(EntryReference, kReferenceLength).width(7)},
                           {"Details", text(Description, kNameLength).width(20).grows()},
                           {"Next Date", date(NextDate).check(Fn::CHECKFEFDATE)},
                           {"Net", amount(id::Net).check(Fn::CHECKRECNETVALUE)},
                           {"T/C", taxCode(id::LineTaxCode).check(Fn::CHECKRECTAXCODE)},
                           {"Tax", amount(id::Tax).check(Fn::CHECKRECTAXVALUE)},
                           {"Posted", yesNo(Posted).readOnly()},
                           {"", integer(DayOfMonth).readOnly().hidden()}})
        .lines(10)
        .card("The type is BP or BR for a bank payment or receipt, and JD or JC for a journal. F6 deletes a line.");
}

Dialog recurring() {
    // The dialog needs a name because paintsSketchPads takes it first, and the chain goes on from
    // what that returns.
    Dialog dialog(dlg::Recurring, "Recurring Entries", Kind::Mdi);
    return paintsSketchPads(dialog)
        .icon("recurring")
        .handlers(Fn::RECURRING_INIT, Fn::RECURRING_COMMAND)
        .card("Each entry is posted once for its next date. The month end moves that date on.")
        .add(titleBand())
        .add(entries())
        .buttons({button(id::Post, "Save and &Post").card("Saves the entries, and posts those that are due by today."),
                  saveButton().card("Saves the entries without posting any."), cancel()});
}

const Describe kDialogs{recurring};

}  // namespace
}  // namespace app::res
