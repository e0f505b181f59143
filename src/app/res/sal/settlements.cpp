/*
 * Describes the dialogs that settle items on customers' accounts. Refunds, returns and the two
 * write-offs are templates instantiated for the customer side, while contra entries is built here
 * from one column for each side, with one pair of handlers serving both.
 */
#include "app/res/twins/settlements.h"

using namespace app::id::period;
using namespace dentry::builder;

namespace app::res::settlements {
namespace {

using enum LedgerSide;

// Both columns stand in one dialog, so the caller passes a separate name field, list, row handler
// and total for each; the ids inside the rows are shared.
Item contraSide(LedgerSide side, int nameField, int list, Fn rows, int total) {
    return column(
        {row(accountLine(side, nameField)), listView(list, rows,
                                                     {numberColumn(),
                                                      dateColumn(),
                                                      {"Ref", text(id::Reference, 6).grows()},
                                                      {"Outstanding", amount(ItemAmount).total(amount(total))},
                                                      {"T/C", text(id::TaxCode, 3)}})
                                                .lines(10)});
}

// OK starts read-only, and a buffer is kept for each of the two accounts.
Dialog contraEntries() {
    return Dialog(dlg::ContraEntries, "Contra Entries")
        .handlers(Fn::CONTRAENTRIES_INIT, Fn::CONTRAENTRIES_COMMAND)
        .card("Sets what a customer owes you off against what you owe the same business as a supplier.")
        .keeps({accountBuffer(Customer), accountBuffer(Supplier)})
        .row({contraSide(Customer, id::Name, SalesItems, Fn::GETCONTRASALITEM, SalesTotal),
              contraSide(Supplier, SupplierName, PurchaseItems, Fn::GETCONTRAPURITEM, PurchaseTotal)})
        .buttons({ok().readOnly(), cancel()});
}

const Describe kDialogs{refunds<Customer>, returns<Customer>, writeOffItems<Customer>, writeOffAccount<Customer>,
                        contraEntries};

}  // namespace
}  // namespace app::res::settlements
