// The dialogs in which a customer's or a supplier's items are refunded, returned or written off.
#pragma once

#include "app/res/ids/period.h"
#include "app/res/vocabulary.h"
#include "kit/records/accounts.h"

namespace app::res::settlements {

using namespace id::period;
using records::LedgerSide;

inline Item accountBuffer(LedgerSide side) {
    return buffer(side == LedgerSide::Customer ? id::CustomerBuffer : id::SupplierBuffer,
                  sizeof(records::CustomerSupplierRecord));
}

inline Items accountLine(LedgerSide side, int nameField = id::Name) {
    const bool customer = side == LedgerSide::Customer;
    const Item code = accountCode(customer ? id::CustomerCode : id::SupplierCode, traitsOf(side).ledger);
    return {customer ? "C&ustomer" : "Su&pplier", code.check(Fn::ACCOUNTCHECK), shown(nameField)};
}

inline Column numberColumn() {
    return {"No.", longInteger(id::Number, 7)};
}
inline Column nominalColumn(std::string heading) {
    return {std::move(heading), text(id::NominalCode, 6)};
}
inline Column dateColumn() {
    return {"Date", date(id::Date)};
}
inline Column referenceColumn() {
    return {"Ref", text(id::Reference, 7)};
}
inline Column detailsColumn() {
    return {"Details", text(id::Details, 26).grows()};
}

template <LedgerSide Side>
Dialog pickList(int customerDialog, int supplierDialog, std::string_view title) {
    const bool customer = Side == LedgerSide::Customer;
    return Dialog(customer ? customerDialog : supplierDialog,
                  (customer ? "Customer " : "Supplier ") + std::string(title))
        .type(traitsOf(Side).ledger);
}

template <LedgerSide Side>
Dialog undoing(Dialog dialog, Fn rows, std::string nominalHeading) {
    return dialog.keeps({accountBuffer(Side)})
        .row(accountLine(Side))
        .add(listView(id::List, rows,
                      {numberColumn(),
                       nominalColumn(std::move(nominalHeading)),
                       dateColumn(),
                       referenceColumn(),
                       detailsColumn(),
                       {"Amount", amount(ItemAmount).total(amount(ChosenTotal))}})
                 .lines(10))
        .buttons({ok().readOnly(), cancel()});
}

template <LedgerSide Side>
Dialog refunds() {
    return undoing<Side>(pickList<Side>(dlg::CustomerRefunds, dlg::SupplierRefunds, "Invoice Refunds"),
                         Fn::GETREFUNDITEM, "N/C")
        .handlers(Fn::REFUND_INIT, Fn::REFUND_COMMAND)
        .card("Credits paid invoices, and posts their repayment through the default bank account.");
}

template <LedgerSide Side>
Dialog returns() {
    return undoing<Side>(pickList<Side>(dlg::CustomerReturns, dlg::SupplierReturns, "Cheque Returns"),
                         Fn::GETRETURNITEM, "Bank")
        .handlers(Fn::RETURN_INIT, Fn::RETURN_COMMAND)
        .card("Cancels cheques that were not honoured, so that what they had paid is owed again.");
}

inline Item writeOffButton() {
    return button(id::Post, "Write &Off").readOnly();
}

template <LedgerSide Side>
Dialog writeOffItems() {
    return pickList<Side>(dlg::CustomerWriteOffItems, dlg::SupplierWriteOffItems, "Write off Transactions")
        .handlers(Fn::WRITEOFFTRANS_INIT, Fn::WRITEOFFTRANS_COMMAND)
        .card("Writes small unpaid invoices off to Bad Debts.")
        .row({"List &invoices owing up to",
              amount(Limit).check(Fn::WRITEOFFVALUECHECK).card("Type an amount and press Enter."), spring(),
              "Total Listed", amount(ListedTotal).readOnly()})
        .add(listView(id::List, Fn::GETWRITEOFFTRANITEM,
                      {numberColumn(),
                       {"A/C", text(id::SupplierCode, 8)},
                       nominalColumn("N/C"),
                       dateColumn(),
                       referenceColumn(),
                       detailsColumn(),
                       {"Outstanding", amount(ItemAmount).total(amount(ChosenTotal))}})
                 .lines(10))
        .buttons({button(id::SwapSelection, "&Swap").readOnly(), button(id::ClearSelection, "C&lear").readOnly()},
                 {writeOffButton(), cancel()});
}

template <LedgerSide Side>
Dialog writeOffAccount() {
    return pickList<Side>(dlg::CustomerWriteOffAccount, dlg::SupplierWriteOffAccount, "Write off Account")
        .handlers(Fn::WRITEOFFACC_INIT, Fn::WRITEOFFACC_COMMAND)
        .card("Writes everything that is outstanding on an account off to Bad Debts.")
        .keeps({accountBuffer(Side)})
        .row(accountLine(Side))
        .add(listView(id::List, Fn::GETWRITEOFFACCOUNTITEM,
                      {numberColumn(),
                       {"Type", text(id::TransactionCode, 2)},
                       dateColumn(),
                       referenceColumn(),
                       detailsColumn(),
                       {"Invoices", amount(id::Debit)},
                       {"Credits", amount(id::Credit)}})
                 .single()
                 .lines(10))
        .row({spring(), "Outstanding", signedAmount(ChosenTotal).readOnly(), gap()})
        .buttons({writeOffButton(), cancel()});
}

}  // namespace app::res::settlements
