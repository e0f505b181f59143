// The windows that list a ledger's accounts, and what their buttons open.

#include <algorithm>

#include "app/ledgers/dialogs/ledger_list.h"
#include "app/res/texts/ledgers.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/dialog_helpers.h"
#include "app/shell/dialogs/notices.h"
#include "app/shell/dialogs/programs.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListView;

// Says what stands in the way of a button, if anything does.
using Precondition = std::optional<Msg> (*)(Form window);

// The default of Button::obstacle, for buttons that can be pressed at any time.
std::optional<Msg> always(Form) {
    return std::nullopt;
}

// A slot holds 0 until an account is assigned to it.
bool isUnset(ControlSlot slot) {
    return books().control.slot(slot) == 0;
}

// Reports the first account that is missing, so a user who has set none of them meets the three
// messages one at a time.
std::optional<Msg> controlAccountsSet(Form) {
    if (isUnset(ControlSlot::DefaultSales)) return msg::NoDefaultSalesAccount;
    if (isUnset(ControlSlot::DefaultBank)) return msg::NoDefaultBankAccount;
    if (isUnset(ControlSlot::SalesTax)) return msg::NoSalesTaxAccount;
    return std::nullopt;
}

// The sales account is tested here first to give the wording meant for products.
// controlAccountsSet then tests it again, passes it, and goes on to the bank and tax accounts.
std::optional<Msg> salesAccountSet(Form window) {
    return isUnset(ControlSlot::DefaultSales) ? msg::NoSalesAccountForProducts : controlAccountsSet(window);
}

// An empty list is reported before a missing control account.
std::optional<Msg> anyListed(Form window) {
    return ListView(window, id::List).count() == 0 ? msg::NoRecordsToDisplay : controlAccountsSet(window);
}

// Also reads that account into the window's buffer, where the dialog that is opened may look for it.
std::optional<Msg> selectedOr(Form window, Msg otherwise) {
    // ledgerOf is dereferenced untested, so this may serve only windows whose ledger has a row in
    // the ledger table. The buttons that reach it belong to the customer, supplier and bank
    // windows. Cash has no such row.
    return loadSelectedRecord(window, *ledgerOf(window)) ? std::nullopt : std::optional(otherwise);
}

std::optional<Msg> bankSelected(Form window) {
    return selectedOr(window, msg::SelectBankFirst);
}

std::optional<Msg> bankSelectedForStatement(Form window) {
    return selectedOr(window, msg::SelectBankForStatement);
}

std::optional<Msg> telephoneKnown(Form window) {
    if (ListView(window, id::List).count() == 0) return msg::NoRecordsToDisplay;
    // This must come before the telephone is read: it is the step that loads the selected account
    // into the buffer. Without it the test below would look at whatever record was there before.
    if (const auto none = selectedOr(window, msg::SelectAccountFirst)) return none;
    if (window.record<CustomerSupplierRecord>(ledgerOf(window)->buffer).telephone.blank())
        return msg::NoTelephoneNumber;
    return std::nullopt;
}

// The ledger and the id together identify a button, since ids such as OpenReports are shared by
// several windows. The obstacle is checked each time the button is pressed, not when the window
// opens.
struct Button {
    LedgerType ledger;
    int id;
    Module module;
    int dialog;
    Precondition obstacle = always;
};

using enum LedgerType;

// press takes the first row that matches, so a second row for the same ledger and id would have no
// effect. The buttons for cash payments and receipts are not here, as they have handlers of their
// own. A bank button that works on the selected bank needs bankSelected or its statement variant,
// which also loads the record for the dialog it opens.
constexpr Button kButtons[] = {
    {Customers, id::OpenRecord, Module::Sal, dlg::CustomerRecord, controlAccountsSet},
    {Customers, id::OpenActivity, Module::Sal, dlg::CustomerBalances, anyListed},
    {Customers, id::OpenInvoice, Module::Sal, dlg::CustomerInvoice, controlAccountsSet},
    {Customers, id::OpenCredit, Module::Sal, dlg::CustomerCredit, controlAccountsSet},
    {Customers, id::OpenReports, Module::Sal, dlg::CustomerReports},
    {Customers, id::OpenStatements, Module::Sal, dlg::CustomerStatement},
    {Customers, id::OpenLetters, Module::Sal, dlg::CustomerLetters},
    {Customers, id::OpenLabels, Module::Sal, dlg::CustomerLabels},
    {Customers, id::OpenFacsimile, Module::Sal, dlg::CustomerFacsimile},
    {Customers, id::OpenDialler, Module::Sal, dlg::CustomerDialler, telephoneKnown},

    {Suppliers, id::OpenRecord, Module::Pur, dlg::SupplierRecord, controlAccountsSet},
    {Suppliers, id::OpenActivity, Module::Pur, dlg::SupplierBalances, anyListed},
    {Suppliers, id::OpenInvoice, Module::Pur, dlg::SupplierInvoice, controlAccountsSet},
    {Suppliers, id::OpenCredit, Module::Pur, dlg::SupplierCredit, controlAccountsSet},
    {Suppliers, id::OpenReports, Module::Pur, dlg::SupplierReports},
    {Suppliers, id::OpenLetters, Module::Pur, dlg::SupplierLetters},
    {Suppliers, id::OpenLabels, Module::Pur, dlg::SupplierLabels},
    {Suppliers, id::OpenFacsimile, Module::Pur, dlg::SupplierFacsimile},
    {Suppliers, id::OpenDialler, Module::Pur, dlg::SupplierDialler, telephoneKnown},

    {Nominal, id::OpenRecord, Module::Nom, dlg::NominalRecord, controlAccountsSet},
    {Nominal, id::OpenActivity, Module::Nom, dlg::NominalBalances, anyListed},
    {Nominal, id::OpenJournal, Module::Nom, dlg::Journal, controlAccountsSet},
    {Nominal, id::OpenReports, Module::Nom, dlg::NominalReports},
    {Nominal, id::OpenPrepayments, Module::Nom, dlg::Prepayments},
    {Nominal, id::OpenAccruals, Module::Nom, dlg::Accruals},
    {Nominal, id::OpenDepreciation, Module::Nom, dlg::Depreciation},

    {Bank, id::OpenRecord, Module::Bank, dlg::BankRecord, controlAccountsSet},
    {Bank, id::OpenReconciliation, Module::Bank, dlg::BankReconciliation, bankSelected},
    {Bank, id::OpenBankPayments, Module::Bank, dlg::BankPayments, bankSelected},
    {Bank, id::OpenSupplierPayment, Module::Bank, dlg::SupplierPayment, bankSelected},
    {Bank, id::OpenBankReceipts, Module::Bank, dlg::BankReceipts, bankSelected},
    {Bank, id::OpenCustomerReceipt, Module::Bank, dlg::CustomerReceipt, bankSelected},
    {Bank, id::OpenTransfer, Module::Bank, dlg::BankTransfer},
    {Bank, id::OpenBankEnquiry, Module::Bank, dlg::BankEnquiry},
    {Bank, id::OpenBankStatement, Module::Bank, dlg::BankStatement, bankSelectedForStatement},
    {Bank, id::OpenRecurring, Module::Bank, dlg::Recurring},

    {Cash, id::OpenReports, Module::Cash, dlg::CashStatement},

    {Products, id::OpenRecord, Module::Stk, dlg::ProductRecord, salesAccountSet},
    {Products, id::OpenActivity, Module::Stk, dlg::ProductHistory, anyListed},
    {Products, id::OpenReports, Module::Stk, dlg::ProductReports},
    {SalesOrders, id::OpenReports, Module::Sop, dlg::SalesOrderReports},
    {PurchaseOrders, id::OpenReports, Module::Pop, dlg::PurchaseOrderReports},
};

// Looks the button up by the window's ledger and the command, asks its precondition, and then
// opens its dialog. If the dialler is pressed in the customer window for an account with no
// telephone number, telephoneKnown loads the account, finds the number blank and returns
// NoTelephoneNumber, so a warning is shown and no dialog opens.
void press(Form window, int pressed) {
    // The table has one row for the record window, so the adding and editing commands are looked
    // up under OpenRecord and must pass the same precondition.
    if (pressed == id::OpenRecordForAdding || pressed == id::OpenRecordForEditing) pressed = id::OpenRecord;
    const LedgerType ledger = NormaliseDialogType(window);
    const Button* button =
        std::ranges::find_if(kButtons, [&](const Button& b) { return b.ledger == ledger && b.id == pressed; });
    // LEDGER_COMMAND passes on whatever it does not handle itself, so a command that is no button
    // of this ledger is to be expected and is ignored.
    if (button == std::end(kButtons)) return;
    if (const auto obstacle = button->obstacle(window)) return WarningBox(window, *obstacle);

    // Only these three buttons can lead on to a program after their dialog, and only in a window
    // that has the id::Name field. In other windows they open the dialog alone, like the rest.
    const bool mayLeaveCommandLine =
        pressed == id::OpenReports || pressed == id::OpenStatements || pressed == id::OpenBankStatement;
    if (mayLeaveCommandLine && window.has(id::Name))
        openDialogThenProgram(button->module, button->dialog, window);
    else
        openDialog(button->module, button->dialog, window);
}

void applyRights(Form window) {
    using namespace id;
    // A ledger without a case keeps its buttons as they are. The cash window is judged by the
    // buttons that CASHPAYMENT and CASHRECEIPT answer, not by its reports button.
    switch (NormaliseDialogType(window)) {
        case Customers:
            return ApplyScreenRights(window, RightsModule::Customers,
                                     {OpenRecord, OpenActivity, OpenInvoice, OpenCredit, OpenReports, OpenStatements,
                                      OpenLetters, OpenLabels});
        case Suppliers:
            return ApplyScreenRights(
                window, RightsModule::Suppliers,
                {OpenRecord, OpenActivity, OpenInvoice, OpenCredit, OpenReports, OpenLetters, OpenLabels});
        case Nominal:
            return ApplyScreenRights(
                window, RightsModule::Nominal,
                {OpenRecord, OpenActivity, OpenJournal, OpenReports, OpenPrepayments, OpenAccruals, OpenDepreciation});
        case Bank:
            return ApplyScreenRights(
                window, RightsModule::Bank,
                {OpenRecord, OpenReconciliation, OpenBankPayments, OpenSupplierPayment, OpenBankReceipts,
                 OpenCustomerReceipt, OpenTransfer, OpenBankStatement, OpenRecurring});
        case Cash: return ApplyScreenRights(window, RightsModule::Cash, {OpenCashPayments, OpenCashReceipts});
        default: return;
    }
}

// The record window steps through this window's selection, which goes with it.
void close(const Event& event) {
    // Looked up by type, because the overload that takes a dialog signals an internal error when
    // there is no ledger, and the cash window, which has none, must close like the others.
    const Ledger* ledger = ledgerOf(NormaliseDialogType(event.dialog));
    // A ledger without a record dialog has 0 there, and one whose record window is not open yields
    // an empty Form. Both skip the block.
    if (const Form record = ledger && ledger->record ? findDialog(ledger->record) : Form()) {
        // Done before the window ends, so that the record window is not left offering steps
        // through a selection that is gone.
        record.enable(id::NextRecord, false);
        record.enable(id::PreviousRecord, false);
    }
    ENDENTRY(event);
}

int LEDGER_INIT(const Event& event) {
    applyRights(event.dialog);
    // Rights are applied even to a window without a list. Such a window has nothing to fill, and 1
    // leaves the first focus to the dialog manager.
    if (!event.dialog.has(id::List)) return 1;
    // Goes to SC_HANDLER, which fills the list and, in the bank window, selects the default bank.
    event.dialog.command(id::Refill);
    event.dialog.focus(id::List);
    return 0;  // the focus has been placed
}

// Change notices and row toggles are taken out before press sees the command. For a toggle, the
// low word of lParam is the row that the user switched, which dropSuggestedBank needs so as not to
// undo that very choice. Other notices from the list fall through to press, where they match no
// button.
int LEDGER_COMMAND(const Event& event) {
    if (isCancel(event.id()))
        close(event);
    else if (event.id() == id::ChangeNotified)
        followChange(event.dialog, changeOf(event));
    else if (event.id() == id::List && dentry::isRowToggle(event.notification()))
        dropSuggestedBank(event.dialog, LOWORD(event.lParam));
    else
        press(event.dialog, event.id());
    return 1;
}

// Opens its dialog directly, without a row in kButtons, so no precondition is asked.
int CASHPAYMENT(const Event& event) {
    openDialog(Module::Cash, dlg::CashPayments, event.dialog);
    return 1;
}

int CASHRECEIPT(const Event& event) {
    openDialog(Module::Cash, dlg::CashReceipts, event.dialog);
    return 1;
}

const Handlers kHandlers{{Fn::LEDGER_INIT, LEDGER_INIT},
                         {Fn::LEDGER_COMMAND, LEDGER_COMMAND},
                         {Fn::CASHPAYMENT, CASHPAYMENT},
                         {Fn::CASHRECEIPT, CASHRECEIPT}};

}  // namespace
}  // namespace app
