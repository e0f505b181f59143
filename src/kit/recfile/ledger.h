// Finding, saving and deleting the records of a ledger by their keys.
#pragma once

#include <span>

#include "kit/recfile/file_table.h"
#include "kit/recfile/keys.h"
#include "kit/records/ledgers.h"

namespace recfile {

using records::LedgerType;

// Both give DataFileNumber::Setup, which is 0, for a kind that is not kept under keys.
[[nodiscard]] DataFileNumber GETDATAFILENUMBER(LedgerType ledger);
[[nodiscard]] DataFileNumber GETINDEXFILENUMBER(LedgerType ledger);

[[nodiscard]] Found FINDACCOUNT(FileTable& files, LedgerType ledger, std::string_view key);

template <StoredRecord Record>
[[nodiscard]] Found FINDACCOUNT(FileTable& files, LedgerType ledger, std::string_view key, Record& record) {
    return withRecord(FINDACCOUNT(files, ledger, key), files[GETDATAFILENUMBER(ledger)], record);
}

// FINDACCOUNT already opens closed files once for the call, so this is only its other name.
template <class... Record>
[[nodiscard]] Found FLASHFINDACCOUNT(FileTable& files, LedgerType ledger, std::string_view key, Record&... record) {
    return FINDACCOUNT(files, ledger, key, record...);
}

enum class SaveMode {
    Update,         // keeps what postings maintain as it is on disk
    UpdateIfFresh,  // the same, but refused when somebody else has saved the record since it was read
    Whole,          // writes every field
};

// Stores a record under its key, new or not, whole or not at all. Afterwards the caller's copy matches the disk.
[[nodiscard]] Found saveRecordBytes(FileTable& files, LedgerType ledger, std::string_view key, std::span<char> record,
                                    SaveMode mode = SaveMode::Update, Locking locking = Locking::Off);

template <StoredRecord Record>
[[nodiscard]] Found SAVERECORD(FileTable& files, LedgerType ledger, std::string_view key, Record& record,
                               SaveMode mode = SaveMode::Update, Locking locking = Locking::Off) {
    return saveRecordBytes(files, ledger, key, {reinterpret_cast<char*>(&record), sizeof record}, mode, locking);
}

// Gives the position that the key had, or 0. The data record stays until a new record takes its number.
[[nodiscard]] RecordNo DELETERECORD(FileTable& files, LedgerType ledger, std::string_view key,
                                    Locking locking = Locking::Off);

}  // namespace recfile
