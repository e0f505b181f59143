/*
 * Keeps files of fixed-length records, numbered from 1, each reached through its control block.
 * The block has only weak pointers to its shared reader and writer, so a file stays open just as
 * long as somebody holds a handle, and a writer let go of is parked for the next use. While an
 * undo log is attached, sizes, reads and writes go through it; otherwise a write is first noted as
 * unjournaled and marks the block for flushFile. The open handle and its byte position serve
 * RECSEEK and WRITEBLOCK, while the record calls take a hold of their own. Locks need a writer
 * that is already held.
 */
#include "kit/recfile/file.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "kit/recfile/page_memory.h"
#include "kit/recfile/replacement.h"
#include "kit/recfile/undo_log.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace recfile {
namespace {

using platform::Access;

// The caller must keep the handle it gets, since the block remembers it only weakly and the file
// closes with the last hold. A failed opening leaves the block's pointer as it was.
FileHandle openAs(std::weak_ptr<platform::File>& shared, const std::string& path, Access access) {
    platform::File opened(path, access);
    if (!opened) return nullptr;
    auto handle = std::make_shared<platform::File>(std::move(opened));
    shared = handle;
    return handle;
}

// Gives the writer's file back to its block when the last hold on it is dropped, or closes it when the block has
// one already or is gone, or when its locks would not let go, as closing lets go of them all.
FileHandle parkedWhenDropped(std::unique_ptr<platform::File> opened, const std::shared_ptr<ParkedWriter>& slot) {
    // The slot is captured weakly, so that a writer outliving its block, or dropped after detach,
    // finds no slot and closes. `dropped` owns the file from the start, which makes each early
    // return close it.
    return {opened.release(), [slot = std::weak_ptr(slot)](platform::File* writer) {
                std::unique_ptr<platform::File> dropped(writer);
                const auto parked = slot.lock();
                if (!parked || parked->file) return;
                if (!dropped->yieldWriting()) return;
                parked->file = std::move(dropped);
                parked->owner = platform::processId();
            }};
}

FileHandle openWriter(FileControlBlock& file) {
    if (!file.parked) file.parked = std::make_shared<ParkedWriter>();
    std::unique_ptr<platform::File> opened = std::move(file.parked->file);
    // A copy of the program made by fork() shares the file with its parent, locks and all, and needs its own.
    if (opened && file.parked->owner != platform::processId()) opened.reset();
    // The pages kept in the slot last only if the parked file resumes; whenever a fresh file has
    // to be opened they are dropped with the old one.
    if (!opened || !opened->resumeWriting(file.path)) {
        file.parked->pages.reset();
        opened = std::make_unique<platform::File>(file.path, Access::Update);
        if (!*opened) return nullptr;
    }
    FileHandle handle = parkedWhenDropped(std::move(opened), file.parked);
    file.writer = handle;
    return handle;
}

// Afterwards nothing reaches the file that was at the path through this block.
void detach(FileControlBlock& file) {
    // Closing may park the writer in the slot, which is then let go of below. A writer still held
    // elsewhere goes on working for its holder, and closes instead of parking when dropped.
    FILECLOSE(file);
    file.reader.reset();
    file.writer.reset();
    file.parked.reset();
}

std::int64_t lengthOf(const FileControlBlock& file, RecordNo count) {
    return std::int64_t{count} * file.recordLength;
}

// With records of 100 bytes, record 1 begins at byte 0 and record 3 at byte 200.
std::int64_t offsetOf(const FileControlBlock& file, RecordNo number) {
    return lengthOf(file, number - 1);
}

// The change is counted before anything can fail, so that ChainsInTurn, which compares the count,
// gives up its gathered records even after a write that broke off. For the same reason the file is
// marked unflushed before it is written.
bool writeBytes(FileControlBlock& file, const FileHandle& handle, std::int64_t offset, std::string_view bytes) {
    ++file.changes;
    if (file.undoLog) return file.undoLog->write(file, handle, offset, bytes);
    if (!noteUnjournaledChange()) return false;
    file.unflushed = true;
    return handle->write(offset, bytes);
}

// Within an action a file is most often open already, and found without taking a hold on it.
const FileHandle* heldByAction(const FileControlBlock& file) {
    return file.undoLog ? file.undoLog->heldHandle(file) : nullptr;
}

std::optional<std::int64_t> sizeThrough(FileControlBlock& file, const FileHandle& handle) {
    return file.undoLog ? file.undoLog->size(file, handle) : handle->size();
}

// A record numbered beyond the end is put straight after the last whole record, so no gap arises
// and a partial record at the end is overwritten. With 100-byte records in a file of 250 bytes,
// two are present: record 2 goes to byte 100, but record 5 goes to byte 200 and becomes record 3.
bool writeThrough(FileControlBlock& file, const FileHandle& handle, RecordNo first, RecordNo count,
                  const void* records) {
    if (!handle || file.recordLength <= 0) return false;
    const auto size = sizeThrough(file, handle);
    if (!size) return false;
    const auto present =
        static_cast<RecordNo>(std::min<std::int64_t>(*size / file.recordLength, std::numeric_limits<RecordNo>::max()));

    const std::string_view bytes(static_cast<const char*>(records), static_cast<std::size_t>(lengthOf(file, count)));
    return writeBytes(file, handle, lengthOf(file, std::min(first - 1, present)), bytes);
}

// A length of 0 reaches to the end of the file.
bool _LockRegion(FileControlBlock& file, std::int64_t offset, std::int64_t length) {
    // Nothing is opened here: without a held writer the lock fails, and lockError keeps its
    // earlier value.
    const FileHandle handle = file.writer.lock();
    return handle && (file.lockError = handle->lock(offset, length)) == 0;
}

bool _UnLockRegion(FileControlBlock& file, std::int64_t offset, std::int64_t length) {
    const FileHandle handle = file.writer.lock();
    return handle && (file.lockError = handle->unlock(offset, length)) == 0;
}

}  // namespace

FileControlBlock recordFile(std::string path, int recordLength) {
    return {.path = std::move(path), .recordLength = recordLength};
}

void INITIALISEFILE(FileControlBlock& file) {
    SETPATH(file, {});
    SETLENGTH(file, 0);
}

// The flush mark goes with the old path, so a flush that the old file needs must come before this.
// The record length stays.
void SETPATH(FileControlBlock& file, std::string path) {
    detach(file);
    file.path = std::move(path);
    file.keyPosition = 0;
    file.unflushed = false;
}

const std::string& GETPATH(const FileControlBlock& file) {
    return file.path;
}

void SETLENGTH(FileControlBlock& file, int recordLength) {
    file.recordLength = recordLength;
}

int GETLENGTH(const FileControlBlock& file) {
    return file.recordLength;
}

void SETHANDLE(FileControlBlock& file, FileHandle handle) {
    file.handle = std::move(handle);
    file.position = 0;
}

FileHandle GETHANDLE(const FileControlBlock& file) {
    return file.handle;
}

bool FILEOPENCHECK(const FileControlBlock& file) {
    return file.handle != nullptr;
}

// Whatever the block had open is closed first, even for Exist and Delete, which leave it closed.
bool FILEOPEN(FileControlBlock& file, OpenMode mode) {
    FILECLOSE(file);
    switch (mode) {
        case OpenMode::Exist: return platform::fileExists(file.path);
        case OpenMode::Delete: return FILEDELETE(file);
        case OpenMode::Read: SETHANDLE(file, holdForReading(file)); break;
        case OpenMode::Write:
        case OpenMode::ReadWrite: SETHANDLE(file, holdForWriting(file)); break;
        case OpenMode::Create: SETHANDLE(file, FILETRUNCATE(file) ? holdForWriting(file) : nullptr); break;
    }
    return FILEOPENCHECK(file);
}

void FILECLOSE(FileControlBlock& file) {
    SETHANDLE(file, nullptr);
}

bool FILEDELETE(FileControlBlock& file) {
    // The writer is held across the closing so that the undo log can be given it, and the log must
    // agree before the file is removed. A refusal leaves the file in place but the block closed.
    // After a removal, detach sees to it that this hold closes the file instead of parking it.
    const FileHandle soleWriter = holdForWriting(file);
    FILECLOSE(file);
    if (!soleWriter || (file.undoLog && !file.undoLog->replacing(file, soleWriter))) return false;
    if (!file.undoLog && !noteUnjournaledChange()) return false;
    if (!platform::removeFile(file.path)) return false;
    ++file.changes;
    detach(file);
    file.unflushed = false;
    return true;
}

bool FILETRUNCATE(FileControlBlock& file) {
    FILECLOSE(file);
    return Replacement(file).commit();
}

FileHandle holdForReading(FileControlBlock& file) {
    if (FileHandle writer = file.writer.lock()) return writer;
    if (FileHandle reader = file.reader.lock()) return reader;
    return openAs(file.reader, file.path, Access::Read);
}

FileHandle holdForWriting(FileControlBlock& file) {
    if (FileHandle writer = file.writer.lock()) return writer;
    return openWriter(file);
}

// Empty means that the size could not be learned, which RECCOUNT turns into 0. A partial record at
// the end is not counted.
std::optional<RecordNo> countRecords(FileControlBlock& file) {
    if (file.recordLength <= 0) return std::nullopt;
    std::optional<std::int64_t> size;
    if (const FileHandle* held = heldByAction(file))
        size = sizeThrough(file, *held);
    else if (const FileHandle handle = holdForReading(file))
        size = sizeThrough(file, handle);
    if (!size) return std::nullopt;
    return static_cast<RecordNo>(
        std::min<std::int64_t>(*size / file.recordLength, std::numeric_limits<RecordNo>::max()));
}

RecordNo RECCOUNT(FileControlBlock& file) {
    return countRecords(file).value_or(0);
}

// One past the last record is allowed, for appending: with 3 records, 4 is accepted and 5 refused.
// The result is 0 for record 1 as well as for a refusal, which leaves the position alone.
std::int64_t RECSEEK(FileControlBlock& file, RecordNo number) {
    if (!FILEOPENCHECK(file) || number < 1 || number - 1 > RECCOUNT(file)) return 0;
    return file.position = offsetOf(file, number);
}

bool readRecords(FileControlBlock& file, RecordNo first, RecordNo count, void* records) {
    if (first < 1 || count < 0 || file.recordLength <= 0) return false;
    const auto length = static_cast<std::size_t>(lengthOf(file, count));
    if (const FileHandle* held = heldByAction(file))
        return file.undoLog->read(file, *held, offsetOf(file, first), records, length);
    const FileHandle handle = holdForReading(file);
    if (!handle) return false;
    if (file.undoLog) return file.undoLog->read(file, handle, offsetOf(file, first), records, length);
    return handle->readExactly(offsetOf(file, first), records, length);
}

// If nobody else holds the writer, it is held just for this call and then parked for the next.
bool writeRecords(FileControlBlock& file, RecordNo first, RecordNo count, const void* records) {
    if (first < 1 || count < 0) return false;
    if (const FileHandle* held = heldByAction(file)) return writeThrough(file, *held, first, count, records);
    return writeThrough(file, holdForWriting(file), first, count, records);
}

// This writes at the byte position, not at a record. A closed block may be written too, at the
// position 0 that closing gave it, and does not move on.
bool WRITEBLOCK(FileControlBlock& file, std::string_view bytes) {
    const FileHandle handle = holdForWriting(file);
    if (!handle || !writeBytes(file, handle, file.position, bytes)) return false;
    if (FILEOPENCHECK(file)) file.position += std::ssize(bytes);
    return true;
}

bool _TEXTTOFILE(FileControlBlock& file, const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    const std::string text = platform::vformat(pattern, values);
    va_end(values);
    return FILEOPENCHECK(file) && WRITEBLOCK(file, text);
}

bool LOCKREC(FileControlBlock& file, RecordNo number) {
    return number > 0 && _LockRegion(file, offsetOf(file, number), file.recordLength);
}

bool UNLOCKREC(FileControlBlock& file, RecordNo number) {
    return number > 0 && _UnLockRegion(file, offsetOf(file, number), file.recordLength);
}

// The hold is taken before the lock, which needs a writer, and is kept in locked_ only if the lock
// is granted. That keeps the file from being parked or closed, and its lock lost, while this
// object lives.
RecordLock::RecordLock(FileControlBlock& file, RecordNo number, Locking locking) : file_(file), number_(number) {
    if (locking == Locking::Off) return;
    const FileHandle handle = holdForWriting(file);
    granted_ = number == kWholeFile ? _LockRegion(file, 0, 0) : LOCKREC(file, number);
    if (granted_) locked_ = handle;
}

RecordLock::~RecordLock() {
    // locked_ is let go of only after this body, so the writer is still there to unlock.
    if (locked_) number_ == kWholeFile ? _UnLockRegion(file_, 0, 0) : UNLOCKREC(file_, number_);
}

// Within an action the mark is not touched, so a change made before the action still gets its
// flush later.
bool flushFile(FileControlBlock& file) {
    // An action puts its files on the disk when it commits.
    if (file.undoLog || !std::exchange(file.unflushed, false)) return true;
    const FileHandle handle = holdForReading(file);
    return handle && handle->flush();
}

}  // namespace recfile
