// The dialogs in which a customer's or a supplier's items are refunded, returned or written off.
#pragma once

#include "app/res/ids/period.h"
#include "app/res/vocabulary.h"
#include "kit/records/accounts.h"

namespace app::res::settlements {

using records::LedgerSide;

// Both sides use one record structure, so the size is the same and only the id of the buffer
// differs.
inline dentry::builder::Item accountBuffer(LedgerSide side) {
    return dentry::builder::buffer(side == LedgerSide::Customer ? id::CustomerBuffer : id::SupplierBuffer,
                                   sizeof(records::CustomerSupplierRecord));
}

// Gives the caption, the code's field and the name shown beside it, ready to be a row. `nameField`
// is for a dialog in which id::Name is already taken; the dialogs below keep the default.
inline dentry::builder::Items accountLine(LedgerSide side, int nameField = id::Name) {
    const bool customer = side == LedgerSide::Customer;
    const dentry::builder::Item code =
        accountCode(customer ? id::CustomerCode : id::SupplierCode, traitsOf(side).ledger);
    return {customer ? "C&ustomer" : "Su&pplier", code.check(Fn::ACCOUNTCHECK), dentry::builder::shown(nameField)};
}

// These column makers are shared by the lists below, so that a transaction's number, date,
// reference and details have the same ids and widths in each list, whichever function supplies the
// rows.
inline dentry::builder::Column numberColumn() {
    return {"No.", dentry::builder::longInteger(id::Number, 7)};
}
// The heading varies because the same column holds a nominal code in one list and a bank's in
// another.
inline dentry::builder::Column nominalColumn(std::string heading) {
    return {std::move(heading), dentry::builder::text(id::NominalCode, 6)};
}
inline dentry::builder::Column dateColumn() {
    return {"Date", dentry::builder::date(id::Date)};
}
inline dentry::builder::Column referenceColumn() {
    return {"Ref", dentry::builder::text(id::Reference, 7)};
}
// The one column that grows, so it takes up the width that the others leave.
inline dentry::builder::Column detailsColumn() {
    return {"Details", dentry::builder::text(id::Details, 26).grows()};
}

// Gives only the number, title and ledger type; the caller must add handlers and a body. For a
// supplier, "Cheque Returns" becomes "Supplier Cheque Returns", so `title` is passed without the
// side and without a leading space.
template <LedgerSide Side>
dentry::builder::Dialog pickList(int customerDialog, int supplierDialog, std::string_view title) {
    const bool customer = Side == LedgerSide::Customer;
    return dentry::builder::Dialog(customer ? customerDialog : supplierDialog,
                                   (customer ? "Customer " : "Supplier ") + std::string(title))
        .type(traitsOf(Side).ledger);
}

// The common body of refunds and returns: an account, a list of its items and a total of those
// chosen. It takes a dialog from pickList and hands it back without handlers or a card, which the
// caller adds. `rows` is the function that supplies the list's rows, and must fill the six columns
// in the order given here.
template <LedgerSide Side>
dentry::builder::Dialog undoing(dentry::builder::Dialog dialog, Fn rows, std::string nominalHeading) {
    return dialog.keeps({accountBuffer(Side)})
        .row(accountLine(Side))
        .add(dentry::builder::listView(id::List, rows,
                                       {numberColumn(),
                                        nominalColumn(std::move(nominalHeading)),
                                        dateColumn(),
                                        referenceColumn(),
                                        detailsColumn(),
                                        {"Amount", dentry::builder::amount(app::id::period::ItemAmount)
                                                       .total(dentry::builder::amount(app::id::period::ChosenTotal))}})
                 .lines(10))
        .buttons({dentry::builder::ok().readOnly(), dentry::builder::cancel()});
}

// Differs from returns in the dialog numbers, the source of the rows, the heading of the nominal
// column and the handlers. A change to the list itself belongs in undoing, and then reaches both.
template <LedgerSide Side>
dentry::builder::Dialog refunds() {
    return undoing<Side>(pickList<Side>(dlg::CustomerRefunds, dlg::SupplierRefunds, "Invoice Refunds"),
                         Fn::GETREFUNDITEM, "N/C")
        .handlers(Fn::REFUND_INIT, Fn::REFUND_COMMAND)
        .card("Credits paid invoices, and posts their repayment through the default bank account.");
}

// The nominal column is headed "Bank" here, but its id is still id::NominalCode, as in refunds.
template <LedgerSide Side>
dentry::builder::Dialog returns() {
    return undoing<Side>(pickList<Side>(dlg::CustomerReturns, dlg::SupplierReturns, "Cheque Returns"),
                         Fn::GETRETURNITEM, "Bank")
        .handlers(Fn::RETURN_INIT, Fn::RETURN_COMMAND)
        .card("Cancels cheques that were not honoured, so that what they had paid is owed again.");
}

// Uses id::Post in both write-off dialogs, where it stands in place of an OK button.
inline dentry::builder::Item writeOffButton() {
    return dentry::builder::button(id::Post, "Write &Off").readOnly();
}

// Works across the ledger rather than on one account: there is no account line or buffer, and an
// A/C column tells whose each invoice is. The amount typed as the limit goes through
// WRITEOFFVALUECHECK. Two totals are kept apart: ListedTotal for everything in the list, in the
// row above it, and ChosenTotal under the Outstanding column for what is selected.
template <LedgerSide Side>
dentry::builder::Dialog writeOffItems() {
    return pickList<Side>(dlg::CustomerWriteOffItems, dlg::SupplierWriteOffItems, "Write off Transactions")
        .handlers(Fn::WRITEOFFTRANS_INIT, Fn::WRITEOFFTRANS_COMMAND)
        .card("Writes small unpaid invoices off to Bad Debts.")
        .row({"List &invoices owing up to",
              dentry::builder::amount(app::id::period::Limit)
                  .check(Fn::WRITEOFFVALUECHECK)
                  .card("Type an amount and press Enter."),
              dentry::builder::spring(), "Total Listed",
              dentry::builder::amount(app::id::period::ListedTotal).readOnly()})
        .add(dentry::builder::listView(
                 id::List, Fn::GETWRITEOFFTRANITEM,
                 {numberColumn(),
                  {"A/C", dentry::builder::text(id::SupplierCode, 8)},
                  nominalColumn("N/C"),
                  dateColumn(),
                  referenceColumn(),
                  detailsColumn(),
                  {"Outstanding", dentry::builder::amount(app::id::period::ItemAmount)
                                      .total(dentry::builder::amount(app::id::period::ChosenTotal))}})
                 .lines(10))
        .buttons({dentry::builder::button(id::SwapSelection, "&Swap").readOnly(),
                  dentry::builder::button(id::ClearSelection, "C&lear").readOnly()},
                 {writeOffButton(), dentry::builder::cancel()});
}

// Writes off a whole account, so there is nothing to pick out: the list is single-selection and
// has no Swap or Clear. Invoices and credits have separate columns without totals, and what
// remains between them is shown below in one signed field. That field reuses the id ChosenTotal,
// which in the other dialogs belongs to a column's total.
template <LedgerSide Side>
dentry::builder::Dialog writeOffAccount() {
    return pickList<Side>(dlg::CustomerWriteOffAccount, dlg::SupplierWriteOffAccount, "Write off Account")
        .handlers(Fn::WRITEOFFACC_INIT, Fn::WRITEOFFACC_COMMAND)
        .card("Writes everything that is outstanding on an account off to Bad Debts.")
        .keeps({accountBuffer(Side)})
        .row(accountLine(Side))
        .add(dentry::builder::listView(id::List, Fn::GETWRITEOFFACCOUNTITEM,
                                       {numberColumn(),
                                        {"Type", dentry::builder::text(id::TransactionCode, 2)},
                                        dateColumn(),
                                        referenceColumn(),
                                        detailsColumn(),
                                        {"Invoices", dentry::builder::amount(id::Debit)},
                                        {"Credits", dentry::builder::amount(id::Credit)}})
                 .single()
                 .lines(10))
        .row({dentry::builder::spring(), "Outstanding",
              dentry::builder::signedAmount(app::id::period::ChosenTotal).readOnly(), dentry::builder::gap()})
        .buttons({writeOffButton(), dentry::builder::cancel()});
}

}  // namespace app::res::settlements
