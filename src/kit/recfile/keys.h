// Key files: sorted entries, each a key and the number of the data record that has it.
//
// A deleted key leaves a free entry at the end of the file, which keeps its record number for the next new record.
// Keys may be given without their blanks.
#pragma once

#include "kit/recfile/file.h"

namespace recfile {

struct IndexEntry {
    std::string key;  // with its blanks
    RecordNo record = 0;
    RecordNo position = 0;  // in the key file
};

// What a search gives. When it is false, `failed` tells a file that could not be read from a key that is not there.
struct Found : IndexEntry {
    bool failed = false;

    explicit operator bool() const { return record != 0; }
};

[[nodiscard]] Found FINDKEY(FileControlBlock& keys, std::string_view key);

// The first entry that is not less than the key; an empty key finds the first of all. NEXTKEY and PREVKEY go on from
// the entry that one of these three last gave.
[[nodiscard]] Found SEARCHKEY(FileControlBlock& keys, std::string_view key);
[[nodiscard]] Found NEXTKEY(FileControlBlock& keys);
[[nodiscard]] Found PREVKEY(FileControlBlock& keys);

// The live entry at a position.
[[nodiscard]] Found keyAt(FileControlBlock& keys, RecordNo position);

// Every live entry in order: the quickest way through a ledger, and one that nothing else can disturb.
[[nodiscard]] std::optional<std::vector<IndexEntry>> readLiveKeys(FileControlBlock& keys);

// Both give the key's position, or 0 with the file unchanged.
[[nodiscard]] RecordNo ADDKEY(FileControlBlock& keys, std::string_view key, RecordNo record,
                              Locking locking = Locking::Off);
[[nodiscard]] RecordNo DELETEKEY(FileControlBlock& keys, std::string_view key, Locking locking = Locking::Off);

// The number for a new data record: the one last freed, else the next at the end. 0 on failure.
[[nodiscard]] RecordNo _FindNewRecNo(FileControlBlock& keys);

// For checking and rebuilding a key file: its entries as they are, free ones too, and the bytes of one.
[[nodiscard]] std::optional<std::vector<IndexEntry>> readEntries(FileControlBlock& keys);
[[nodiscard]] std::string encodeEntry(const FileControlBlock& keys, std::string_view key, RecordNo record);
[[nodiscard]] std::size_t keyWidth(const FileControlBlock& keys);
[[nodiscard]] std::string freeKey(const FileControlBlock& keys);

// Reads the data record of an entry that was found.
template <StoredRecord Record>
[[nodiscard]] Found withRecord(Found found, FileControlBlock& data, Record& record) {
    return !found || READREC(data, found.record, record) ? found : Found{.failed = true};
}

template <StoredRecord Record>
[[nodiscard]] Found FINDRECORD(FileControlBlock& data, FileControlBlock& keys, std::string_view key, Record& record) {
    return withRecord(FINDKEY(keys, key), data, record);
}

template <StoredRecord Record>
[[nodiscard]] Found SEARCHRECORD(FileControlBlock& data, FileControlBlock& keys, std::string_view key, Record& record) {
    return withRecord(SEARCHKEY(keys, key), data, record);
}

template <StoredRecord Record>
[[nodiscard]] Found NEXTRECORD(FileControlBlock& data, FileControlBlock& keys, Record& record) {
    return withRecord(NEXTKEY(keys), data, record);
}

template <StoredRecord Record>
[[nodiscard]] Found PREVRECORD(FileControlBlock& data, FileControlBlock& keys, Record& record) {
    return withRecord(PREVKEY(keys), data, record);
}

}  // namespace recfile
