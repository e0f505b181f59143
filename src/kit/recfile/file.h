// Files of fixed-length records, counted from 1.
//
// Every operation works on a closed file too, by opening it for the call. Only one writer at a time may have a file
// open, in this program or another; readers are never refused.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/records/stored.h"

namespace platform {
class File;
}

namespace recfile {

using records::RecordNo;
using records::StoredRecord;

class UndoLog;
struct TouchedFile;
class PageMemory;

// The writer's file once nobody holds it, still open for the next writer here (see holdForWriting), and what the last
// action knew of its pages.
struct ParkedWriter {
    std::unique_ptr<platform::File> file;
    int owner = 0;  // the process that parked it
    std::shared_ptr<PageMemory> pages;
};

enum class OpenMode { Read = 0, Write = 1, ReadWrite = 2, Delete = 0x200, Create = 0x1000, Exist = 0x4000 };

// Whether an operation also locks the records it changes against other stations.
enum class Locking { Off, On };

// A file stays open for as long as anybody has a handle to it.
using FileHandle = std::shared_ptr<platform::File>;

struct FileControlBlock {
    std::string path;
    int recordLength = 0;
    FileHandle handle;  // set from FILEOPEN to FILECLOSE
    int lockError = 0;  // the system's answer to the last lock or unlock

    std::int64_t position = 0;  // where WRITEBLOCK goes on
    RecordNo keyPosition = 0;   // where NEXTKEY and PREVKEY go on; outlasts a close

    // The file as others have it open, so that this program never locks itself out.
    std::weak_ptr<platform::File> reader;
    std::weak_ptr<platform::File> writer;
    // The writer's file once nobody holds it, still open, for the next writer here: see holdForWriting.
    std::shared_ptr<ParkedWriter> parked;

    UndoLog* undoLog = nullptr;        // set while an Action watches the file
    TouchedFile* touched = nullptr;    // what that action knows of the file, for it to find at once
    std::uint64_t touchedIn = 0;       // the action that `touched` is of: a copy of the block may outlive it
    std::function<void()> onRestored;  // told when an Action has put the file back
    bool unflushed = false;
    std::uint64_t changes = 0;  // by this program through the block, for whoever keeps some of its records in memory
};

// A closed block for a file outside any table.
[[nodiscard]] FileControlBlock recordFile(std::string path, int recordLength);

// Closes the file and forgets its path and record length.
void INITIALISEFILE(FileControlBlock& file);

void SETPATH(FileControlBlock& file, std::string path);
[[nodiscard]] const std::string& GETPATH(const FileControlBlock& file);
void SETLENGTH(FileControlBlock& file, int recordLength);
[[nodiscard]] int GETLENGTH(const FileControlBlock& file);
void SETHANDLE(FileControlBlock& file, FileHandle handle);
[[nodiscard]] FileHandle GETHANDLE(const FileControlBlock& file);

[[nodiscard]] bool FILEOPENCHECK(const FileControlBlock& file);
[[nodiscard]] bool FILEOPEN(FileControlBlock& file, OpenMode mode);
void FILECLOSE(FileControlBlock& file);
[[nodiscard]] bool FILEDELETE(FileControlBlock& file);

// Leaves the file closed and empty, making it if it is missing.
[[nodiscard]] bool FILETRUNCATE(FileControlBlock& file);

// Keeps the file open until the handle is dropped, whatever FILEOPEN and FILECLOSE do meanwhile. Null on failure.
//
// When the last hold for writing is dropped, the file is given up to other writers but stays open for the next hold
// here, which takes it back as opening it afresh would, or opens it afresh when the path names another file by then.
// Each action holds its files anew, and the system lets go of the room it set aside for a file's growth when the last
// writer closes it: closing and opening every file of an action made each action's flushes write more.
[[nodiscard]] FileHandle holdForReading(FileControlBlock& file);
[[nodiscard]] FileHandle holdForWriting(FileControlBlock& file);

// A partial record at the end does not count. RECCOUNT cannot tell a file that is unreadable from an empty one.
[[nodiscard]] std::optional<RecordNo> countRecords(FileControlBlock& file);
[[nodiscard]] RecordNo RECCOUNT(FileControlBlock& file);

// Sets the place where WRITEBLOCK goes on to the start of a record, and gives its offset; 0 when it is past the end.
std::int64_t RECSEEK(FileControlBlock& file, RecordNo number);

// Transfers `count` whole records. A write from past the end lands directly after the last record.
[[nodiscard]] bool readRecords(FileControlBlock& file, RecordNo first, RecordNo count, void* records);
[[nodiscard]] bool writeRecords(FileControlBlock& file, RecordNo first, RecordNo count, const void* records);

// Leaves the record as it was when it cannot be read whole. The bytes are read aside, and not cleared first: every
// posting reads several records.
template <StoredRecord Record>
[[nodiscard]] bool READREC(FileControlBlock& file, RecordNo number, Record& record) {
    std::array<char, sizeof(Record)> read;
    if (file.recordLength != sizeof record || !readRecords(file, number, 1, read.data())) return false;
    std::memcpy(&record, read.data(), sizeof record);
    return true;
}

template <StoredRecord Record>
[[nodiscard]] bool WRITEREC(FileControlBlock& file, RecordNo number, const Record& record) {
    return file.recordLength == sizeof record && writeRecords(file, number, 1, &record);
}

// Writes at the current position of an open file, or at the start of a closed one.
[[nodiscard]] bool WRITEBLOCK(FileControlBlock& file, std::string_view bytes);
[[nodiscard, gnu::format(printf, 2, 3)]] bool _TEXTTOFILE(FileControlBlock& file, const char* pattern, ...);

// The file must be open for writing. A refused lock is not tried again.
[[nodiscard]] bool LOCKREC(FileControlBlock& file, RecordNo number);
bool UNLOCKREC(FileControlBlock& file, RecordNo number);

// Locks one record, or the whole file, until it goes out of scope. With locking off it is simply granted.
class RecordLock {
public:
    static constexpr RecordNo kWholeFile = 0;

    RecordLock(FileControlBlock& file, RecordNo number, Locking locking);
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;
    ~RecordLock();

    explicit operator bool() const { return granted_; }

private:
    FileControlBlock& file_;
    RecordNo number_;
    FileHandle locked_;
    bool granted_ = true;
};

// Puts what was written since the last flush on the disk.
[[nodiscard]] bool flushFile(FileControlBlock& file);

template <StoredRecord Record>
[[nodiscard]] std::optional<std::vector<Record>> readAll(FileControlBlock& file) {
    const FileHandle open = holdForReading(file);
    const auto count = open && file.recordLength == sizeof(Record) ? countRecords(file) : std::nullopt;
    if (!count) return std::nullopt;

    std::vector<Record> all(static_cast<std::size_t>(*count));
    if (!readRecords(file, 1, *count, all.data())) return std::nullopt;
    return all;
}

}  // namespace recfile
