/*
 * Saves, finds and deletes records by key, using one table that names the data file and the key
 * file of a ledger type. A save opens a savepoint, holds both files, looks the key up and then
 * either rewrites the record it leads to or adds a record followed by its key. A failure after
 * that point leaves the savepoint unkept, so its destructor takes back what was already written.
 */
#include "kit/recfile/ledger.h"

#include <algorithm>
#include <cstring>

#include "kit/recfile/rollback.h"
#include "kit/records/accounts.h"
#include "kit/records/product.h"
#include "platform/base/text.h"

namespace recfile {
namespace {

using UpdateCounter = std::uint32_t;  // the last field of every keyed record

struct Ledger {
    LedgerType type;
    DataFileNumber data;
    DataFileNumber keys;
    std::optional<std::size_t> keptFrom;  // postings maintain the fields from here up to the counter
};

// The three invoice kinds share one pair of files. A type without a row gives null, which callers
// must test; the rows are static, so the pointer stays good.
const Ledger* ledgerOf(LedgerType type) {
    using namespace records;
    using File = DataFileNumber;
    static constexpr Ledger kLedgers[] = {
        {LedgerType::Customers, File::Sales, File::SalesIndex, offsetof(CustomerSupplierRecord, balance)},
        {LedgerType::Suppliers, File::Purchase, File::PurchaseIndex, offsetof(CustomerSupplierRecord, balance)},
        {LedgerType::Nominal, File::Nominal, File::NominalIndex, offsetof(NominalRecord, balance)},
        {LedgerType::Products, File::Stock, File::StockIndex, offsetof(ProductRecord, lastCostPrice)},
        {LedgerType::Bank, File::Bank, File::BankIndex},
        {LedgerType::Invoices, File::Invoices, File::InvoiceIndex},
        {LedgerType::ProductInvoices, File::Invoices, File::InvoiceIndex},
        {LedgerType::ServiceInvoices, File::Invoices, File::InvoiceIndex},
        {LedgerType::SalesOrders, File::SalesOrders, File::SalesOrderIndex},
        {LedgerType::PurchaseOrders, File::PurchaseOrders, File::PurchaseOrderIndex},
    };
    const Ledger* found = std::ranges::find(kLedgers, type, &Ledger::type);
    return found == std::end(kLedgers) ? nullptr : found;
}

// Copied with memcpy because the counter may lie unaligned in the bytes. The record must be at
// least as long as the counter.
UpdateCounter counterOf(std::string_view record) {
    UpdateCounter counter = 0;
    std::memcpy(&counter, record.data() + record.size() - sizeof counter, sizeof counter);
    return counter;
}

bool update(FileControlBlock& data, const Ledger& ledger, RecordNo number, std::string& record, SaveMode mode,
            Locking locking) {
    const RecordLock lock(data, number, locking);
    std::string onDisk(record.size(), '\0');
    if (!lock || !readRecords(data, number, 1, onDisk.data())) return false;
    // A caller that read counter 7 is refused once another save has made it 8 on disk.
    if (mode == SaveMode::UpdateIfFresh && counterOf(record) != counterOf(onDisk)) return false;

    // Everything from keptFrom to the end comes from the disk's bytes, the counter included, which
    // is set again just below.
    if (mode != SaveMode::Whole && ledger.keptFrom)
        record.replace(*ledger.keptFrom, std::string::npos, onDisk, *ledger.keptFrom);
    // Counts on from the disk's value, not the caller's, so that a save in any mode makes older
    // copies stale.
    const UpdateCounter counter = counterOf(onDisk) + 1;
    std::memcpy(record.data() + record.size() - sizeof counter, &counter, sizeof counter);
    return writeRecords(data, number, 1, record.data());
}

Found add(FileControlBlock& data, FileControlBlock& keys, std::string_view key, const std::string& record,
          Locking locking) {
    // In a data file that has been cut short the record would land at another number than its key names.
    const RecordNo number = _FindNewRecNo(keys);
    // Record numbers start at 1. With 10 records present, number 11 appends and passes, as 10 > 10
    // is false, while 12 would leave a gap and is refused.
    const auto present = countRecords(data);
    if (number < 1 || !present || number - 1 > *present || !writeRecords(data, number, 1, record.data())) return {};

    // The record is written first; if the key then fails, the empty result makes saveRecordBytes
    // undo the record.
    const RecordNo position = ADDKEY(keys, key, number, locking);
    return position == 0 ? Found{} : Found{{platform::padded(key, keyWidth(keys)), number, position}};
}

}  // namespace

DataFileNumber GETDATAFILENUMBER(LedgerType ledger) {
    const Ledger* found = ledgerOf(ledger);
    return found ? found->data : DataFileNumber::Setup;
}

DataFileNumber GETINDEXFILENUMBER(LedgerType ledger) {
    const Ledger* found = ledgerOf(ledger);
    return found ? found->keys : DataFileNumber::Setup;
}

Found FINDACCOUNT(FileTable& files, LedgerType ledger, std::string_view key) {
    const Ledger* found = ledgerOf(ledger);
    return found ? FINDKEY(files[found->keys], key) : Found{};
}

Found saveRecordBytes(FileTable& files, LedgerType type, std::string_view key, std::span<char> record, SaveMode mode,
                      Locking locking) {
    const Ledger* ledger = ledgerOf(type);
    if (!ledger || platform::trimmedRight(key).empty()) return {};
    FileControlBlock& data = files[ledger->data];
    FileControlBlock& keys = files[ledger->keys];

    // The writer lock before the files, so that another copy's save is waited for rather than refused.
    Savepoint savepoint(files);
    if (!savepoint) return {.failed = true};
    const HeldFiles held(files, {ledger->keys, ledger->data}, OpenMode::ReadWrite);
    if (!held || std::ssize(record) != data.recordLength) return {.failed = true};
    Found found = FINDKEY(keys, key);
    // A failed lookup is not a missing key: going on would add a second record for a key that may
    // exist.
    if (found.failed) return found;

    // The work is done on a copy, so the caller's record is unchanged if the save fails.
    std::string bytes(record.begin(), record.end());
    if (!found)
        found = add(data, keys, key, bytes, locking);
    else if (!update(data, *ledger, found.record, bytes, mode, locking))
        found = {};
    if (!found || !savepoint.keep()) return {.failed = true};

    std::ranges::copy(bytes, record.begin());
    return found;
}

RecordNo DELETERECORD(FileTable& files, LedgerType ledger, std::string_view key, Locking locking) {
    const Ledger* found = ledgerOf(ledger);
    return found ? DELETEKEY(files[found->keys], key, locking) : 0;
}

}  // namespace recfile
