// The rows of the ledger windows, the finders and the other lists that show one record in a row.

#include "app/ledgers/dialogs/rows.h"

#include "app/ledgers/rules/row_texts.h"
#include "platform/controls/list_box.h"

namespace app {
namespace {

struct Run {
    std::optional<recfile::HeldFiles> files;
};

// For a list whose items are positions in a ledger's key file.
template <StoredRecord Record, class Describe>
RowKind keyedRow(Form dialog, LedgerType type, ListItem position, std::string& text, ListOperation operation,
                 Describe&& describe) {
    const DataFile keys = recfile::GETINDEXFILENUMBER(type);
    const DataFile data = recfile::GETDATAFILENUMBER(type);
    if (operation != ListOperation::Fetch) return holdForRun(dialog, operation, {keys, data});
    return recordRow<Record>(dialog, data, keyAt(books()[keys], position).record, text, operation, describe);
}

template <LedgerType kLedger, class Record>
RowKind ledgerItem(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    return keyedRow<Record>(dialog, kLedger, item, text, operation, [](const Record& record) { return ledgerRow(record); });
}

template <DataFile kFile, class Record, std::string (*kDescribe)(const Record&)>
RowKind recordItem(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    return recordRow<Record>(dialog, kFile, item, text, operation, kDescribe);
}

template <LedgerType kLedger, LedgerSide kSide>
RowKind orderItem(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    const auto describe = [](const DocumentRecord& order) { return orderRow(order, kSide); };
    return keyedRow<DocumentRecord>(dialog, kLedger, item, text, operation, describe);
}

template <DataFile kFile, LedgerSide kSide>
RowKind orderLineItem(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    const auto describe = [](const DocumentItemRecord& line) { return orderLineRow(line, kSide); };
    return recordRow<DocumentItemRecord>(dialog, kFile, item, text, operation, describe);
}

constexpr auto GETSALESITEM = ledgerItem<LedgerType::Customers, CustomerSupplierRecord>;
constexpr auto GETPURCHASEITEM = ledgerItem<LedgerType::Suppliers, CustomerSupplierRecord>;
constexpr auto GETNOMINALITEM = ledgerItem<LedgerType::Nominal, NominalRecord>;
constexpr auto GETSTOCKITEM = ledgerItem<LedgerType::Products, ProductRecord>;
constexpr auto GETSOPITEM = orderItem<LedgerType::SalesOrders, LedgerSide::Customer>;
constexpr auto GETPOPITEM = orderItem<LedgerType::PurchaseOrders, LedgerSide::Supplier>;
constexpr auto GETSOPDELITEM = orderLineItem<DataFile::SalesOrderItems, LedgerSide::Customer>;
constexpr auto GETPOPDELITEM = orderLineItem<DataFile::PurchaseOrderItems, LedgerSide::Supplier>;
constexpr auto GETSLBALITEM = recordItem<DataFile::Sales, CustomerSupplierRecord, balanceRow>;
constexpr auto GETPLBALITEM = recordItem<DataFile::Purchase, CustomerSupplierRecord, balanceRow>;
constexpr auto GETNLBALITEM = recordItem<DataFile::Nominal, NominalRecord, ledgerRow>;
constexpr auto GETASSETITEM = recordItem<DataFile::Assets, AssetRecord, assetRow>;

RowKind GETINVOICEITEM(HWND dialog, ListItem item, std::string& text, ListOperation operation, int) {
    return keyedRow<DocumentRecord>(dialog, LedgerType::Invoices, item, text, operation, invoiceRow);
}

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
    if (text.size() > kNameWidth) text[kNameWidth] = '\t';
    return RowKind::Cells;
}

const Handlers kHandlers{{Fn::GETSALESITEM, GETSALESITEM},     {Fn::GETPURCHASEITEM, GETPURCHASEITEM},
                         {Fn::GETNOMINALITEM, GETNOMINALITEM}, {Fn::GETBANKITEM, GETBANKITEM},
                         {Fn::GETSTOCKITEM, GETSTOCKITEM},     {Fn::GETINVOICEITEM, GETINVOICEITEM},
                         {Fn::GETSOPITEM, GETSOPITEM},         {Fn::GETPOPITEM, GETPOPITEM},
                         {Fn::GETSOPDELITEM, GETSOPDELITEM},   {Fn::GETPOPDELITEM, GETPOPDELITEM},
                         {Fn::GETSLBALITEM, GETSLBALITEM},     {Fn::GETPLBALITEM, GETPLBALITEM},
                         {Fn::GETNLBALITEM, GETNLBALITEM},     {Fn::GETASSETITEM, GETASSETITEM},
                         {Fn::GETRECALLITEM, GETRECALLITEM}};

}  // namespace

RowKind holdForRun(Form dialog, ListOperation operation, recfile::FileList files) {
    std::optional<recfile::HeldFiles>& held = dialog.state<Run>().files;
    held.reset();
    if (operation == ListOperation::Open) held.emplace(books().files, files, recfile::OpenMode::Read);
    return RowKind::Cells;
}

}  // namespace app
