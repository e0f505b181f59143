#include "app/maintenance/rules/repair/rebuild.h"

#include <unordered_set>

#include "app/maintenance/rules/repair/keyed_files.h"
#include "kit/recfile/walks.h"

using namespace records;

namespace app::medic {
namespace {

using recfile::IndexEntry;

constexpr RecordNo kHighestDocumentNumber = 9'999'999;

template <class Record>
constexpr bool kIsDocument = std::is_same_v<Record, DocumentRecord>;

// Customers and suppliers hold their key text in another field than the other coded records. This
// overload lets the shared code reach either one by reference, so that it can also be changed.
auto& codeOf(CustomerSupplierRecord& account) {
    return account.reference;
}
auto& codeOf(auto& record) {
    return record.code;
}

// Whether a record that no key vouches for looks like one that was saved.
bool isIntact(DocumentRecord& document) {
    return document.number >= 1 && document.number <= kHighestDocumentNumber;
}
bool isIntact(auto& record) {
    const auto& code = codeOf(record);
    // The parameter is unsigned so that accented characters, which can be negative as plain char,
    // do not count as control characters.
    const auto isControlCharacter = [](unsigned char c) { return c < ' '; };
    return code.bytes[code.kWidth] == '\0' && std::ranges::none_of(code.view(), isControlCharacter);
}

// Copies each document's items into a new item file, in order and without a free list. A chain ends where it goes
// wrong, and a document that is left without items is dropped.
bool rewriteItems(Repair& repair, DataFile file, std::vector<DocumentRecord>& documents) {
    repair.ShowCheckStatus("Excluding possible cross referenced item records");
    const auto old = recfile::readAll<DocumentItemRecord>(repair.books[file]);
    if (!old) return false;

    // Record numbers start at 1, so the item about to be added always gets number size + 1. With
    // one header record, a first document of two items gets records 2 and 3, and the next document
    // starts at 4.
    std::vector<DocumentItemRecord> items(kFreeListHeader);
    for (DocumentRecord& document : documents) {
        const auto first = static_cast<RecordNo>(items.size() + 1);
        // Begun anew for each document, so it catches a chain that returns to itself, but not an
        // item that two documents share: each of them gets its own copy.
        recfile::PassedRecords passed;
        RecordNo next = document.firstItem;
        while (next > kFreeListHeader && next <= std::ssize(*old) && passed.pass(next)) {
            items.push_back((*old)[next - 1]);
            next = items.back().next;
            // Provisional link to the record that the next pass of the loop would add. The old
            // link has to be read into next before this overwrites it.
            items.back().next = static_cast<RecordNo>(items.size() + 1);
        }
        // The loop calls pass only for a number in range. A number out of range is therefore new
        // here and is reported as bad, while one that ended the loop by repeating fails again and
        // is reported as self referencing.
        if (next != 0) repair.ShowCheckStatus(passed.pass(next) ? "Bad item record" : "Self referencing item record");
        // Ends the chain at the last item copied. If none was copied, this is the end of the
        // document before, or the header, whose link is 0 already.
        items.back().next = 0;
        document.firstItem = std::ssize(items) >= first ? first : 0;
    }
    std::erase_if(documents, [](const DocumentRecord& document) { return document.firstItem == 0; });
    return replaceAll(repair.books[file], items);
}

template <StoredRecord Record>
class Rebuild {
public:
    // The free key is read from the key file, so keys_ must stay declared ahead of freeKey_. One
    // object serves one run, because the kept records and the error count build up in it.
    Rebuild(Repair& repair, LedgerType ledger)
        : repair_(repair),
          ledger_(ledger),
          keys_(recfile::GETINDEXFILENUMBER(ledger)),
          data_(recfile::GETDATAFILENUMBER(ledger)),
          freeKey_(freeKey(repair.books[keys_])) {}

    bool run() {
        // With both files missing there is nothing to work from, and that counts as success.
        if (!repair_.exists(data_)) return !repair_.exists(keys_) || RebuildDataFromIndex();
        return repair_.exists(keys_) ? RebuildDataAndIndex() : RebuildIndexFromData();
    }

private:
    bool RebuildIndexFromData() {
        repair_.ShowCheckStatus("Rebuilding %s file", repair_.path(keys_).c_str());
        // Without entries no record is settled, so each one has to pass the test for records that
        // lost their key.
        return collect({}) && write();
    }

    bool RebuildDataAndIndex() {
        repair_.ShowCheckStatus("Rebuilding %s file", repair_.path(data_).c_str());
        const auto entries = readEntries(repair_.books[keys_]);
        if (!entries || !collect(*entries)) return false;

        repair_.ShowCheckStatus("%s found", errors_ == 0 ? "No errors" : counted(errors_, "error").c_str());
        if constexpr (kIsDocument<Record>) {
            const DataFile items = std::ranges::find(kDocumentSets, ledger_, &DocumentSet::ledger)->items;
            // Documents are written even when no error was found, because copying the items has
            // changed where each document's chain starts.
            return repair_.exists(items) ? rewriteItems(repair_, items, kept_) && write() : cannotRebuild(items);
        }
        return errors_ == 0 || write();
    }

    bool RebuildDataFromIndex() {
        if constexpr (kIsDocument<Record>) {
            return cannotRebuild(data_);
        } else {
            repair_.ShowCheckStatus("Rebuilding %s file", repair_.path(data_).c_str());
            const auto entries = readEntries(repair_.books[keys_]);
            if (!entries) return false;
            for (const IndexEntry& entry : *entries)
                if (isLive(entry.key)) keep(standIn(entry.key));
            return write();
        }
    }

    // Returns true because no read or write failed: the user is told, and the action around this
    // call can go on.
    bool cannotRebuild(DataFile file) {
        repair_.conclude("Can't rebuild %s file", repair_.path(file).c_str());
        return true;
    }

    bool write() {
        if (ledger_ == LedgerType::Nominal) repair_.ShowCheckStatus("Recording control accounts");
        repair_.ShowCheckStatus("Writing");
        return rewriteLedger(repair_.books, ledger_, kept_);
    }

    // A document's key must begin with a number above 0. Any other key must be neither blank nor
    // the one that marks a free entry.
    bool isLive(std::string_view key) const {
        if (kIsDocument<Record>) return platform::leadingInteger(key) > 0;
        return key != freeKey_ && !platform::trimmed(key).empty();
    }

    // First the records that a good key leads to; then those that have lost their key and were not deleted. A record
    // whose key was lost is kept when it looks saved: dropping it would lose a live account and its balance, where
    // keeping it at worst brings back a deleted account whose free entry was lost, which the user can delete again.
    bool collect(const std::vector<IndexEntry>& entries) {
        auto records = recfile::readAll<Record>(repair_.books[data_]);
        if (!records) return false;

        // Marks the records that need no second look, either because a good key led to them or
        // because a free entry shows that they were deleted.
        std::vector<bool> settled(records->size());
        for (const IndexEntry& entry : entries) {
            const bool onFile = entry.record >= 1 && entry.record <= std::ssize(*records);
            // The range test has to come first, as an entry with record 0 would otherwise read
            // ahead of the first element.
            const bool good = onFile && isLive(entry.key) && keyOf((*records)[entry.record - 1]) == entry.key;
            if (good || (onFile && entry.key == freeKey_)) settled[entry.record - 1] = true;
            if (good)
                keep((*records)[entry.record - 1]);
            else
                fault(isLive(entry.key) ? "Index record incorrect" : "Deleted record");
        }
        for (std::size_t i = 0; i < records->size(); ++i) {
            if (settled[i]) continue;
            ++errors_;
            if (isIntact((*records)[i]) && isLive(keyOf((*records)[i]))) keep((*records)[i]);
        }
        repair_.ShowCheckStatus("Read complete");
        return true;
    }

    // Takes a copy, since the code is padded before it is stored. Records that good keys lead to
    // arrive first, so they win over a keyless record with the same key.
    void keep(Record record) {
        const std::string key = platform::padded(keyOf(record), freeKey_.size());
        const char* word = kIsDocument<Record> ? "Number" : ledger_ == LedgerType::Products ? "Code" : "A/C";
        repair_.ShowCheckStatus("%s '%s'", word, key.c_str());

        if constexpr (kIsDocument<Record>) {
            if (record.firstItem == 0) return fault("No items");
        } else {
            // Compares before the next statement stores the padded key; afterwards the two would
            // always be equal and a badly padded code would go uncounted.
            errors_ += key != keyOf(record);
            codeOf(record) = key;
        }
        if (!keptKeys_.insert(key).second) return fault("Duplicate deleted");
        // The record is kept all the same. The fault raises the count, which makes
        // RebuildDataAndIndex write a ledger whose records are otherwise good.
        if (!kept_.empty() && platform::lstrcmp(key, keyOf(kept_.back())) < 0) fault("Out of order");
        kept_.push_back(record);
    }

    void fault(const char* what) {
        repair_.ShowCheckStatus("%s", what);
        ++errors_;
    }

    Record standIn(std::string_view key) {
        if constexpr (std::is_same_v<Record, CustomerSupplierRecord>) {
            return missingAccount(ledger_, key);
        } else if constexpr (std::is_same_v<Record, NominalRecord>) {
            // The key does not tell what kind of account it was, so the bank ledger is asked
            // whether it has the same code.
            const bool isBank = static_cast<bool>(FINDACCOUNT(repair_.books.files, LedgerType::Bank, key));
            return missingNominal(key, isBank ? NominalRecord::Bank : NominalRecord::Ordinary);
        } else if constexpr (std::is_same_v<Record, BankRecord>) {
            return missingBank(key);
        } else {
            ProductRecord product{.code = Text<15>(key), .description = Name(msg::MissingStockCode.text)};
            padTexts(product);
            return product;
        }
    }

    Repair& repair_;
    const LedgerType ledger_;
    const DataFile keys_;
    const DataFile data_;
    const std::string freeKey_;

    std::vector<Record> kept_;
    std::unordered_set<std::string> keptKeys_;
    int errors_ = 0;
};

}  // namespace

bool rebuildLedger(Repair& repair, LedgerType ledger) {
    switch (ledger) {
        case LedgerType::Customers:
        case LedgerType::Suppliers: return Rebuild<CustomerSupplierRecord>(repair, ledger).run();
        case LedgerType::Nominal: return Rebuild<NominalRecord>(repair, ledger).run();
        // The bank's key file is checked like the others', and left as it is it would be offered for repair again
        // after every check.
        case LedgerType::Bank: return Rebuild<BankRecord>(repair, ledger).run();
        case LedgerType::Products: return Rebuild<ProductRecord>(repair, ledger).run();
        default: return Rebuild<DocumentRecord>(repair, ledger).run();
    }
}

// Only the reference and a name that marks the account as missing are given. The other fields
// start from their defaults, so lost figures are not recovered.
CustomerSupplierRecord missingAccount(LedgerType ledger, std::string_view reference) {
    const char* name =
        ledger == LedgerType::Customers ? msg::MissingCustomerAccount.text : msg::MissingSupplierAccount.text;
    CustomerSupplierRecord account{.reference = Code(reference), .name = Name(name)};
    padTexts(account);
    return account;
}

NominalRecord missingNominal(std::string_view code, NominalRecord::Kind kind, std::string_view name) {
    return {.code = Code(code), .name = Name(name), .kind = kind};
}

BankRecord missingBank(std::string_view code) {
    BankRecord bank{.code = Code(code)};
    padTexts(bank);
    return bank;
}

}  // namespace app::medic
