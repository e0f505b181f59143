/*
 * Holds the table that ties each kind of ledger to its module, its dialogs and the buffer where a
 * dialog keeps the record on show, and finds a row of it by type, by side or by dialog. The record
 * functions work from such a row: a key is looked up in the key file, its record number is read
 * from the data file, and the bytes go to the dialog's buffer. Refill requests are merged through
 * a flag kept in each dialog's state, which the first request sets and the refill must clear.
 */
#include "app/ledgers/dialogs/ledger.h"

#include <algorithm>
#include <utility>

#include "app/ledgers/rules/master_records.h"
#include "app/shell/dialogs/boxes.h"
#include "app/shell/dialogs/selection.h"
#include "dentry/fields.h"
#include "dentry/services.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

// The values follow the order of the fields in Ledger, and a row that stops early leaves the rest
// 0. The Bank row ends at its opening dialog, so its balances, history and aged are 0; its
// criteria are an explicit 0 because later fields follow. A field added in the middle of Ledger
// must be added to these rows too.
constexpr Ledger kLedgers[] = {
    {LedgerType::Customers, Module::Sal, id::CustomerCode, id::CustomerBuffer, dlg::Customers, dlg::CustomerFinder,
     dlg::CustomerCriteria, dlg::CustomerRecord, dlg::NewCustomer, dlg::CustomerOpening, dlg::CustomerBalances,
     dlg::CustomerHistory, dlg::CustomerAged},
    {LedgerType::Suppliers, Module::Pur, id::SupplierCode, id::SupplierBuffer, dlg::Suppliers, dlg::SupplierFinder,
     dlg::SupplierCriteria, dlg::SupplierRecord, dlg::NewSupplier, dlg::SupplierOpening, dlg::SupplierBalances,
     dlg::SupplierHistory, dlg::SupplierAged},
    {LedgerType::Nominal, Module::Nom, id::NominalCode, id::NominalBuffer, dlg::Nominal, dlg::NominalFinder,
     dlg::NominalCriteria, dlg::NominalRecord, dlg::NewNominal, dlg::NominalOpening, dlg::NominalBalances,
     dlg::NominalHistory},
    {LedgerType::Bank, Module::Bank, id::BankCode, id::BankBuffer, dlg::Bank, dlg::BankFinder, 0, dlg::BankRecord,
     dlg::NewBank, dlg::BankOpening},
    {LedgerType::Products, Module::Stk, id::ProductCode, id::ProductBuffer, dlg::Products, dlg::ProductFinder,
     dlg::ProductCriteria, dlg::ProductRecord, dlg::NewProduct, dlg::ProductOpening, 0, dlg::ProductHistory},
    {LedgerType::Invoices, Module::Inv, id::Number, id::DocumentBuffer, dlg::Invoices, dlg::InvoiceFinder,
     dlg::InvoiceCriteria},
    {LedgerType::SalesOrders, Module::Sop, id::Number, id::DocumentBuffer, dlg::SalesOrders},
    {LedgerType::PurchaseOrders, Module::Pop, id::Number, id::DocumentBuffer, dlg::PurchaseOrders},
};

struct Refilling {
    bool due = false;
};

// The blank record is a copy, so the old key can be put into it before the whole record is
// overwritten.
template <class Record, class Key>
void reset(Record& record, Key Record::*key, Record blank, KeepKey keepKey) {
    if (keepKey == KeepKey::Yes) blank.*key = record.*key;
    record = blank;
}

}  // namespace

// Empty for ledgers other than these two. ResetStructure dereferences it only in the cases for
// them.
std::optional<LedgerSide> Ledger::side() const {
    if (type == LedgerType::Customers) return LedgerSide::Customer;
    if (type == LedgerType::Suppliers) return LedgerSide::Supplier;
    return std::nullopt;
}

// The result points into the constant table, so two ledgers can be compared by address, as
// followChange does.
const Ledger* ledgerOf(LedgerType type) {
    if (type == LedgerType::ProductInvoices || type == LedgerType::ServiceInvoices) type = LedgerType::Invoices;
    const Ledger* found = std::ranges::find(kLedgers, type, &Ledger::type);
    return found == std::end(kLedgers) ? nullptr : found;
}

// The result is dereferenced untested, so the table must keep a row for the ledger of each side.
const Ledger& ledgerOf(LedgerSide side) {
    return *ledgerOf(traitsOf(side).ledger);
}

const Ledger* ledgerOf(Form dialog) {
    const Ledger* ledger = ledgerOf(NormaliseDialogType(dialog));
    if (!ledger) dentry::JUX();
    return ledger;
}

// Record number 0 stands for no record. The read goes into a local string first, so a failure
// leaves the dialog's buffer as it was. The copy writes recordLength raw bytes, and the buffer
// must be at least that long.
bool loadRecord(Form dialog, const Ledger& ledger, RecordNo number) {
    std::string record(ledger.data().recordLength, '\0');
    if (number == 0 || !readRecords(ledger.data(), number, 1, record.data())) return false;
    if (dialog.has(ledger.buffer))
        record.copy(static_cast<char*>(dentry::GETDLGPTR(dialog, ledger.buffer)), record.size());
    return true;
}

bool loadRecord(Form dialog, const Ledger& ledger, std::string_view key) {
    return loadRecord(dialog, ledger, FINDKEY(ledger.keys(), key).record);
}

// The count comes first, so that the selection is asked for a record only when it has one.
bool loadSelectedRecord(Form dialog, const Ledger& ledger) {
    return selectedCount(ledger.window) > 0 &&
           loadRecord(dialog, ledger, GetSelectedRecord(ledger.window, Step::First));
}

void ResetStructure(Form dialog, KeepKey keepKey) {
    const Ledger* ledger = ledgerOf(NormaliseDialogType(dialog));
    // A dialog without a ledger is treated as LedgerType::None and ends in the error box, as do
    // the ledgers that have no case here.
    switch (ledger ? ledger->type : LedgerType::None) {
        case LedgerType::Customers:
        case LedgerType::Suppliers:
            return reset(dialog.record<CustomerSupplierRecord>(ledger->buffer), &CustomerSupplierRecord::reference,
                         newAccount(books().company, *ledger->side()), keepKey);
        case LedgerType::Nominal:
            return reset(dialog.record<NominalRecord>(ledger->buffer), &NominalRecord::code,
                         {.kind = NominalRecord::Ordinary}, keepKey);
        case LedgerType::Bank: return reset(dialog.record<BankRecord>(ledger->buffer), &BankRecord::code, {}, keepKey);
        case LedgerType::Products:
            return reset(dialog.record<ProductRecord>(ledger->buffer), &ProductRecord::code, {}, keepKey);
        default: return ErrorBox(msg::OnlyInLedgerFiles, "ResetStructure()");
    }
}

void refillSoon(Form dialog) {
    // The exchange sets the flag and gives its old value. If three notices ask in a row, the first
    // finds false and posts the command, and the other two find true and post nothing.
    if (!std::exchange(dialog.state<Refilling>().due, true)) dialog.postCommand(id::Refill);
}

bool isRefillDue(Form dialog) {
    return dialog.state<Refilling>().due;
}

void noteRefilled(Form dialog) {
    dialog.state<Refilling>().due = false;
}

}  // namespace app
