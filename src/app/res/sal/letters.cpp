// Statements, letters and labels for customers.
#include "app/res/twins/letters.h"

using namespace dentry::builder;

namespace app::res {
namespace {

// The four dialogs below are all tied to this ledger.
constexpr auto kLedger = records::LedgerType::Customers;

// Both dates are checked, but by different handlers: CHECKDATE for the start of the period and
// CHECKDUEDATE for its end. This dialog is described here in full, while the other three come from
// shared makers that take only an id, a title and the ledger.
Dialog statements() {
    return Dialog(dlg::CustomerStatement, "Customer Statement")
        .type(kLedger)
        .handlers(Fn::PRINTCHECK_INIT, Fn::PRINTCHECK_COMMAND)
        .card(
            "Prints a statement for each customer selected in the list, or for all of them when none is. "
            "A customer with nothing to show gets none.")
        .add(group("Period", row({"Fr&om", checkedDate(id::StatementFrom, Fn::CHECKDATE), gap(), "&To",
                                  checkedDate(id::StatementTo, Fn::CHECKDUEDATE)})))
        .add(layoutChoice())
        .add(layoutOutput())
        .buttons({ok("&Run"), cancel()});
}

Dialog letters() {
    return lettersDialog(dlg::CustomerLetters, "Customer Letters", kLedger);
}

Dialog labels() {
    return labelsDialog(dlg::CustomerLabels, "Customer Labels", kLedger);
}

Dialog facsimile() {
    return facsimileDialog(dlg::CustomerFacsimile, "Customer Facsimile", kLedger);
}

const Describe kDialogs{statements, letters, labels, facsimile};

}  // namespace
}  // namespace app::res
