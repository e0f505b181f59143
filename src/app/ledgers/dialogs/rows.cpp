// The rows of the ledger windows, the finders, the balances and the lines of orders.

#include "app/ledgers/dialogs/ledger.h"
#include "app/ledgers/rules/row_texts.h"
#include "app/shell/dialogs/record_rows.h"
#include "platform/controls/list_box.h"

using namespace platform;
using namespace records;

namespace app {
namespace {

using dentry::ListItem;
using dentry::ListOperation;
using dentry::RowKind;

// The callback of a list whose items are numbers in a data file.
template <DataFile kFile, class Record, std::string (*kDescribe)(const Record&)>
RowKind byNumber(HWND, ListItem number, std::string& text, ListOperation operation, int) {
    // The item already is the record's number, so no key file is involved and the operation is
    // passed on unchanged.
    return recordRow<Record>(kFile, number, text, operation, kDescribe);
}

// The callback of a list whose items are positions in a ledger's key file.
template <LedgerType kLedger, class Record, std::string (*kDescribe)(const Record&)>
RowKind byPosition(HWND, ListItem position, std::string& text, ListOperation operation, int) {
    recfile::FileControlBlock& keys = ledgerOf(kLedger)->keys();
    // The key file has to be open before a position can be looked up in it. When it does not open,
    // the answer is None and recordRow never hears of the Open.
    if (operation == ListOperation::Open && !FILEOPEN(keys, recfile::OpenMode::Read)) return RowKind::None;
    // There is no return here: the Close must also go on to recordRow, which had been given the
    // matching Open.
    if (operation == ListOperation::Close) FILECLOSE(keys);
    // Only a Fetch looks up its position, which counts along the keys and not along the records of
    // the data file. Other operations pass 0 as the number.
    const RecordNo number = operation == ListOperation::Fetch ? keyAt(keys, position).record : 0;
    return recordRow<Record>(recfile::GETDATAFILENUMBER(kLedger), number, text, operation, kDescribe);
}

// Customers and suppliers share one record type, and invoices and orders another, so the ledger
// named first is what decides which key file and data file are read.
constexpr auto GETSALESITEM = byPosition<LedgerType::Customers, CustomerSupplierRecord, ledgerRow>;
constexpr auto GETPURCHASEITEM = byPosition<LedgerType::Suppliers, CustomerSupplierRecord, ledgerRow>;
constexpr auto GETNOMINALITEM = byPosition<LedgerType::Nominal, NominalRecord, ledgerRow>;
constexpr auto GETSTOCKITEM = byPosition<LedgerType::Products, ProductRecord, ledgerRow>;
constexpr auto GETINVOICEITEM = byPosition<LedgerType::Invoices, DocumentRecord, invoiceRow>;
constexpr auto GETSOPITEM = byPosition<LedgerType::SalesOrders, DocumentRecord, salesOrderRow>;
constexpr auto GETPOPITEM = byPosition<LedgerType::PurchaseOrders, DocumentRecord, purchaseOrderRow>;
constexpr auto GETSOPDELITEM = byNumber<DataFile::SalesOrderItems, DocumentItemRecord, salesOrderLineRow>;
constexpr auto GETPOPDELITEM = byNumber<DataFile::PurchaseOrderItems, DocumentItemRecord, purchaseOrderLineRow>;
// These lists hold record numbers instead of key positions, so they can show a selection of
// accounts rather than the whole ledger.
constexpr auto GETSLBALITEM = byNumber<DataFile::Sales, CustomerSupplierRecord, balanceRow>;
constexpr auto GETPLBALITEM = byNumber<DataFile::Purchase, CustomerSupplierRecord, balanceRow>;
constexpr auto GETNLBALITEM = byNumber<DataFile::Nominal, NominalRecord, ledgerRow>;

// Takes two lookups: the item is a position in the bank index, and the key found there is the code
// by which the nominal account is fetched. Without such an account the answer is None and the text
// stays as it was.
RowKind GETBANKITEM(HWND, ListItem item, std::string& text, ListOperation operation, int) {
    if (operation != ListOperation::Fetch) return RowKind::Cells;
    const auto account = books().nominal(keyAt(books()[DataFile::BankIndex], item).key);
    if (account) text = bankRow(*account);
    return account ? RowKind::Cells : RowKind::None;
}

// The hidden list holds a name of ten characters, a blank and a description.
RowKind GETRECALLITEM(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    constexpr std::size_t kNameWidth = 10;
    if (operation != ListOperation::Fetch) return RowKind::Cells;
    text = ListBox{Form(dialog).control(id::List)}.text(static_cast<int>(item) - 1);
    // The name fills places 0 to 9, so the blank is at place 10; a tab there parts the two cells.
    // A text of ten characters or fewer has no such place and is left alone.
    if (text.size() > kNameWidth) text[kNameWidth] = '\t';
    return RowKind::Cells;
}

// Pairs each callback with the Fn of the same name; a new callback needs an entry here besides its
// definition.
const Handlers kHandlers{
    {Fn::GETSALESITEM, GETSALESITEM},   {Fn::GETPURCHASEITEM, GETPURCHASEITEM}, {Fn::GETNOMINALITEM, GETNOMINALITEM},
    {Fn::GETBANKITEM, GETBANKITEM},     {Fn::GETSTOCKITEM, GETSTOCKITEM},       {Fn::GETINVOICEITEM, GETINVOICEITEM},
    {Fn::GETSOPITEM, GETSOPITEM},       {Fn::GETPOPITEM, GETPOPITEM},           {Fn::GETSOPDELITEM, GETSOPDELITEM},
    {Fn::GETPOPDELITEM, GETPOPDELITEM}, {Fn::GETSLBALITEM, GETSLBALITEM},       {Fn::GETPLBALITEM, GETPLBALITEM},
    {Fn::GETNLBALITEM, GETNLBALITEM},   {Fn::GETRECALLITEM, GETRECALLITEM}};

}  // namespace

}  // namespace app
