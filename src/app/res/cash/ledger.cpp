// The petty cash: its payments and receipts.
#include "app/res/twins/batches.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

// Describes the petty cash window and the batch window in which cash paid out or taken in is
// entered. The two entry buttons of cashWindow are tied by onCommand to handlers of their own,
// CASHPAYMENT and CASHRECEIPT; the statement button has no such tie.
Dialog cashWindow() {
    return Dialog(dlg::Cash, "Petty Cash", Kind::Mdi)
        .type(LedgerType::Cash)
        .icon("cash1")
        .handlers(Fn::LEDGER_INIT, Fn::LEDGER_COMMAND)
        .onCommand(id::OpenCashPayments, Fn::CASHPAYMENT)
        .onCommand(id::OpenCashReceipts, Fn::CASHRECEIPT)
        .card("Money that goes out of or into the petty cash.")
        .add(pictureBar({pictureButton(id::OpenCashPayments, "&Payments", "cashpay").card("Enters cash paid out."),
                         pictureButton(id::OpenCashReceipts, "&Receipts", "cashreceipt").card("Enters cash taken in."),
                         pictureButton(id::OpenReports, "&Statement", "statement").card("Prints the cash entries.")}))
        .buttons({close()});
}

// One layout serves both directions, and only the number, title and type differ. Unlike a bank
// batch, the heading asks for no amount that the lines must add up to: the total below them is
// read-only and follows from the lines.
Dialog cashBatch(int number, std::string_view title, TransactionType type) {
    return batchDialog(number, title, type)
        .icon("cash1")
        .card("Save posts the lines against the petty cash and leaves the window ready for more.")
        .add(titleBand())
        .form({{"&Reference", referenceField(), gap(), "Dat&e", dateField()}})
        .add(taxedLines(Fn::TRANSACTIONAMOUNTTOTAL, true))
        .add(batchFooter({"Total", amount(id::GrossTotal).readOnly()}))
        .buttons({calculateNetButton()}, batchButtons());
}

const Describe kDialogs{
    cashWindow,
    [] { return cashBatch(dlg::CashPayments, "Cash Payments", TransactionType::CP); },
    [] { return cashBatch(dlg::CashReceipts, "Cash Receipts", TransactionType::CR); },
};

}  // namespace
}  // namespace app::res
