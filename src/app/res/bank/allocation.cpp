// Receipts from customers and payments to suppliers, which are allocated to the items that they settle.
#include "app/res/twins/batches.h"
#include "dentry/grid/grid.h"
#include "kit/records/posting.h"

using namespace dentry::builder;
using dentry::builder::close;  // rather than the C library's

namespace app::res {
namespace {

using records::PostingRecord;

// Describes the windows that take a customer's receipt or a supplier's payment and spread it over
// items, and the small dialog that asks for the tax code of money on account. customerReceipt and
// supplierPayment build only their own headings and hand them to allocation with a side, which
// gives it the transaction type and the account buffer. allocation sets the grid from
// outstandingItems, the balance row and the buttons around that heading. Nothing is worked out
// here: the cells and keys name their handlers by Fn.
Item outstandingItems() {
    return grid(id::Grid, {{"Type", shown(id::TransactionCode, 2)},
                           {"No.", longInteger(id::Number).width(6).readOnly()},
                           {"Date", date(id::Date).readOnly()},
                           {"Ref", shown(id::Reference, decltype(PostingRecord::reference)::kWidth).width(7)},
                           {"Details", shown(id::Details, kNameLength).width(22).grows()},
                           {"T/C", taxCode(id::LineTaxCode).readOnly()},
                           {"Outstanding", amount(id::Amount).readOnly()},
                           {"Paid", amount(id::PaidNow).check(Fn::TRANSACTIONPAID)},
                           {"Discount", amount(id::DiscountNow).check(Fn::TRANSACTIONDISCOUNT)}})
        .check(Fn::TRANSACTIONLINECHECK)
        .style(dentry::kGridTabOutAtEnd)
        .lines(7)
        .card(
            "Type what is paid of each item, or a discount to settle it. F3 pays an item in full and moves down to "
            "the next; F6 clears it.");
}

// Adds the parts in the order in which they are to stand: heading, grid, balance row, buttons.
// Both callers share all of this, so a change here reaches receipts and payments alike.
Dialog allocation(Side side, int number, std::string_view title, const Items& heading, Items extraButtons) {
    Dialog dialog = batchDialog(number, title, side.traits().payment);
    for (const Item& item : heading) dialog.add(item);
    const Item payInFull = button(id::PayInFull, "Pay in Fu&ll")
                               .readOnly()
                               .card("Pays the item that you are on, and moves down to the next.");
    // extraButtons is taken by value, so the insert changes only this function's copy. Pay in Full
    // goes to the front: the customer's empty list becomes just that button, and the supplier's
    // becomes Pay in Full, then Remittance.
    extraButtons.insert(extraButtons.begin(), payInFull);

    // Save is never greyed: an amount with nothing allocated is a payment on account.
    const Item save = saveButton(id::Post).card("Posts the amount, and empties the window for the next.");
    return dialog.on(dentry::kFunctionKey, Fn::TRANSACTION_FUNCTIONKEY)
        .keeps(bankStorage())
        .keeps({side.accountBuffer(), storedInteger(id::TaxCode)})
        .add(outstandingItems())
        .row({"Bank Balance Afterwards", signedAmount(id::BalanceAfter).readOnly(), spring(), "Allocated",
              signedAmount(id::LinesTotal).readOnly(), gap()})
        .buttons(extraButtons, {save, abandonButton(), close()});
}

Dialog customerReceipt() {
    const Item heading = form({{"A/&C", kCustomers.reference().check(Fn::ACCOUNTCHECK), kCustomers.shownName()},
                               {"Dat&e", dateField(), "&Reference", referenceField()},
                               amountFields(Fn::TRANSACTIONPPSRAMOUNT)});
    return allocation(kCustomers, dlg::CustomerReceipt, "Customer Receipt", {titleBand(), row({heading, spring()})}, {})
        .icon("customerpay")
        .card("Enters what a customer has paid. What you do not allocate to items is kept on account.");
}

Dialog supplierPayment() {
    // Taken from the posting's own field, so that the window accepts no cheque number longer than
    // the record holds, and follows if that width changes.
    constexpr int kChequeLength = decltype(PostingRecord::chequeNumber)::kWidth;
    const Item heading = form({{"Pa&yee", kSuppliers.reference().check(Fn::ACCOUNTCHECK)},
                               {"Name", kSuppliers.shownName()},
                               {"Dat&e", dateField()},
                               {"&Cheque No.", text(id::ChequeNumber, kChequeLength)},
                               amountFields(Fn::TRANSACTIONPPSRAMOUNT)});
    const Item remittance =
        button(id::OpenRemittance, "&Remittance").readOnly().card("Prints the advice to send with the payment.");
    return allocation(kSuppliers, dlg::SupplierPayment, "Supplier Payment", {row({heading, spring(), chequePicture()})},
                      {remittance})
        .icon("supplierpay")
        .card("Pays a supplier. What you do not allocate to items is kept on account.");
}

// Built straight from Dialog rather than through allocation, as it needs neither a grid nor a
// side: it puts one question and ends in OK or Cancel.
Dialog onAccountTaxCode() {
    return Dialog(dlg::OnAccountTaxCode, "Payment on Account")
        .handlers(Fn::TRANTAXCODE_INIT, Fn::TRANTAXCODE_COMMAND)
        .card("Under VAT cash accounting, money on account carries tax like any other.")
        .add(label(id::Status, "").width(48).lines(2))
        .form({{"&Tax Code", taxCodeChoice()}})
        .buttons({ok(), cancel()});
}

const Describe kDialogs{customerReceipt, supplierPayment, onAccountTaxCode};

}  // namespace
}  // namespace app::res
