// Reconciling a bank account, adjusting it, and transferring money to another.
#include "app/res/ids/money.h"
#include "app/res/twins/batches.h"
#include "app/res/twins/ledger_windows.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using namespace id::reconcile;

// Describes the windows for ticking a bank account's entries off against a statement, for posting
// what only the statement shows, and for moving money between accounts. In the first, the user
// selects entries in unreconciledList, and the read-only amounts made by figure show where that
// selection leads. Each window has its own INIT and COMMAND handlers, which have to fill those
// amounts and act on the buttons, as the descriptions hold no arithmetic.
Item figure(int id, std::string_view hint) {
    return signedAmount(id).readOnly().card(hint);
}

// An entry's amount has two columns, one for payments and one for receipts, so each can have its
// own total. The id is written twice in each of those lines, for the column and for its total, and
// both have to change together.
Item unreconciledList() {
    return listView(id::List, Fn::GETBANKRECITEM,
                    {{"Type", text(id::TransactionCode, 2)},
                     {"No.", longInteger(id::Number).width(6)},
                     {"Date", date(id::Date)},
                     {"Ref", text(id::Reference, 7)},
                     {"Cheque", text(id::ChequeNumber, 10)},
                     {"Details", text(id::Details, kNameLength).width(24).grows()},
                     {"Payment", amount(Payments).total(amount(Payments))},
                     {"Receipt", amount(Receipts).total(amount(Receipts))}})
        .lines(10)
        .card("Select each entry that is on the statement.");
}

Dialog reconciliation() {
    const Item statement =
        form({{"Opening Balance", figure(OpeningBalance, "Should be the balance at which the statement starts.")},
              {"Less Payments", figure(TickedPayments, "The payments that you have selected.")},
              {"Plus Receipts", figure(TickedReceipts, "The receipts that you have selected.")}});
    // By their captions and hints, the two forms read as one sum. With an opening balance of 500,
    // selected payments of 120 and selected receipts of 200, the statement balance is 580. If
    // receipts of 50 and payments of 80 are not selected, the difference is -30, which leads to a
    // book balance of 550.
    const Item books =
        form({{"Statement Balance", figure(StatementBalance, "Should come to the statement's closing balance.")},
              {"Difference", figure(Difference, "The receipts less the payments that are not selected.")},
              {"Book Balance", figure(BookBalance, "The account's balance in your books.")}});
    // The F7 in the Adjustment button's hint is only wording. Function keys go to
    // BANKRECON_FUNCTIONKEY, so moving the key means changing both that handler and the hint.
    return Dialog(dlg::BankReconciliation, "Bank Reconciliation", Kind::Mdi)
        .icon("reconcile")
        .handlers(Fn::BANKRECON_INIT, Fn::BANKRECON_COMMAND)
        .on(dentry::kFunctionKey, Fn::BANKRECON_FUNCTIONKEY)
        .card("Lists what is not yet reconciled. Select what the statement shows until its balance agrees, then save.")
        .keeps({bankBuffer(), storedText(id::BankCode, records::Code::kWidth)})
        .add(unreconciledList())
        .row({statement, spring(), row({books, gap()})})
        .buttons({button(id::SwapSelection, "Swa&p").card("Selects the entries that are not selected, and no others."),
                  clearButton().card("Selects no entry."),
                  button(OpenAdjustment, "Ad&justment").card("Posts a charge or interest from the statement (F7).")},
                 {saveButton(id::Post).card("Marks the selected entries as reconciled."), close()});
}

// The one window of the three that is not Kind::Mdi, and it ends in Cancel rather than Close.
// Payment and Receipt are separate fields with a check each, so the direction comes from the field
// that is filled, not from a sign.
Dialog adjustment() {
    const Item nominal = accountCode(id::NominalCode, LedgerType::Nominal).check(Fn::ACCOUNTCHECK);
    return Dialog(dlg::BankAdjustment, "Bank Adjustment")
        .handlers(Fn::ADJUSTMENT_INIT, Fn::ADJUSTMENT_COMMAND)
        .card("Posts a payment or a receipt that only the statement shows. The amount includes any tax.")
        .keeps({nominalBuffer()})
        .form({{"&N/C", nominal, shown(id::NominalName).width(24)},
               {"D&etails", text(id::Details, kNameLength)},
               {"&Date", dateField()},
               {"&Tax Code", taxCodeChoice()},
               {"&Payment", amount(id::AdjustmentPayment).check(Fn::ADJUSTMENTPAYMENT)},
               {"&Receipt", amount(id::AdjustmentReceipt).check(Fn::ADJUSTMENTRECEIPT)}})
        .buttons({saveButton(id::Post), cancel()});
}

Dialog transfer() {
    // Gives From and To the same check, so a change to it applies to both. Their ids, BankCode and
    // SecondBankCode, are what tell the two accounts apart.
    const auto bank = [](int id) { return accountCode(id, LedgerType::Bank).check(Fn::BANKTRANSFERACCOUNTCHECK); };
    return Dialog(dlg::BankTransfer, "Bank Transfer", Kind::Mdi)
        .icon("transfer")
        .handlers(Fn::BANKTRANSFER_INIT, Fn::BANKTRANSFER_COMMAND)
        .card("Moves money from one of your bank accounts to another.")
        .keeps({bankBuffer()})
        .form({{"F&rom", bank(id::BankCode), shown(id::Name)},
               {"To", bank(id::SecondBankCode), shown(id::BankNominalName)},
               {"Referen&ce", referenceField()},
               {"Deta&ils", text(id::TransferDetails, kNameLength)},
               {"Dat&e", dateField()},
               {"A&mount", amount(id::Amount)}})
        .buttons({saveButton(id::Post), abandonButton(), close()});
}

const Describe kDialogs{reconciliation, adjustment, transfer};

}  // namespace
}  // namespace app::res
