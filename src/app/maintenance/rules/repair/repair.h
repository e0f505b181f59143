// What the repairs share, and the repairs themselves.
#pragma once

#include <set>

#include "app/maintenance/rules/check/field_rules.h"
#include "app/maintenance/rules/repair/repairs.h"

namespace app::medic {

// One run of repairs.
class Repair {
public:
    Repair(Books& repaired, RepairUser& watcher) : books(repaired), user(watcher) {}

    Books& books;
    RepairUser& user;

    [[gnu::format(printf, 2, 3)]] void ShowCheckStatus(const char* pattern, ...);
    [[gnu::format(printf, 2, 3)]] void conclude(const char* pattern, ...);

    std::string path(DataFile file) { return pathOf(books, file); }
    bool exists(DataFile file) const;

    // An error is shown once, however many records it applies to.
    void complain(Msg message, DataFile file);

    // Unless `work` gives true, every file is put back and the user is told.
    bool wholeOrNothing(const std::function<bool()>& work);

    // Both complain of a failure.
    template <records::StoredRecord Record>
    bool read(DataFile file, records::RecordNo number, Record& record) {
        return noted(READREC(books[file], number, record), file);
    }
    template <records::StoredRecord Record>
    bool write(DataFile file, records::RecordNo number, const Record& record) {
        return noted(WRITEREC(books[file], number, record), file);
    }
    bool noted(bool succeeded, DataFile file);

    // Visits each live entry of a ledger that leads to a record, as visit(entry, record).
    template <records::StoredRecord Record, class Visitor>
    bool forEach(records::LedgerType ledger, Visitor visit) {
        const DataFile keys = recfile::GETINDEXFILENUMBER(ledger);
        const auto entries = readLiveKeys(books[keys]);
        if (!noted(entries.has_value(), keys)) return false;

        bool all = true;
        for (const recfile::IndexEntry& entry : *entries) {
            Record record;
            if (read(recfile::GETDATAFILENUMBER(ledger), entry.record, record))
                visit(entry, record);
            else
                all = false;
        }
        return all;
    }

private:
    std::set<std::pair<int, DataFile>> complaints_;
};

// The number of the last posting, but never more than there are on file; nothing when they cannot be counted.
std::optional<records::RecordNo> lastPostingOnFile(Books& books);

// True for a posting of a known type whose codes have the form of codes. It may still name accounts that are gone.
bool makesSense(const records::PostingRecord& posting);

// "1 account balance", "2 account balances"
std::string counted(int count, std::string_view noun);

enum class Reconstruction {
    ControlFile,
    MissingLedgers,
    Ledgers,
    MissingStock,
    Stock,
    MissingDocuments,
    Documents,
};

// Ledgers, stock or documents: what a reconstruction and the rebuild after it both work on.
[[nodiscard]] int subjectOf(Reconstruction kind);

// Each of these is made whole, or not at all. A reconstruction answers whether it was made.
bool ReconstructFiles(Repair& repair, Reconstruction kind);
void RebuildPostingLinks(Repair& repair);
void ResetPostingLinks(Repair& repair);
void CorrectBalances(Repair& repair);
void ReduceFileToSize(Repair& repair, const FixedFile& fixed);

// These correct each record that they can.
void CorrectCodes(Repair& repair, const CodeList& list);
void CorrectStockUsed(Repair& repair);
void ResetStockAllocation(Repair& repair);

}  // namespace app::medic
