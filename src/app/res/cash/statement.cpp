// The dialog that runs the petty cash statement.
#include "app/res/vocabulary.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// Asks for a period and an output, then runs through the same PRINTCHECK handlers as the
// remittance advice, so the dialog's number and its Cash type are what set the two apart.
Dialog cashStatement() {
    return Dialog(dlg::CashStatement, "Cash Statement")
        .type(records::LedgerType::Cash)
        .handlers(Fn::PRINTCHECK_INIT, Fn::PRINTCHECK_COMMAND)
        .card("Lists what has gone into and out of the petty cash, with a running balance.")
        .add(group("Period", row({"Fr&om", fromDateField(), gap(), "&To", toDateField()})))
        .add(outputChoice())
        .buttons({ok("&Run"), cancel()});
}

const Describe kDialogs{cashStatement};

}  // namespace
}  // namespace app::res
