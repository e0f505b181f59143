#include "kit/recfile/journal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "kit/recfile/writer_check.h"
#include "platform/base/invariant.h"
#include "platform/base/paths.h"

namespace recfile {
namespace {

using platform::Access;
using platform::File;

// Locks on bytes far beyond anything the journal will hold.
constexpr std::int64_t kWriterLockByte = std::int64_t{1} << 40;

constexpr std::array<char, 8> kMagic = {'T', 'O', 'L', 'J', 'R', 'N', 'L', '1'};

// The header at the start of the file.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t action = 0;
    std::uint32_t live = 0;
    std::uint32_t unused = 0;
    std::int64_t certainEnd = 0;  // the entries before it were on the disk before the header was written
    std::uint32_t checksum = 0;
    std::uint32_t unused2 = 0;
};
static_assert(sizeof(Header) == 40);
constexpr std::int64_t kHeaderSize = sizeof(Header);

// Each entry starts so, followed by its file's name and its bytes.
struct EntryStart {
    std::uint32_t checksum = 0;
    std::uint8_t kind = 0;
    std::uint8_t unused = 0;
    std::uint16_t nameLength = 0;
    std::uint32_t bytesLength = 0;
    std::int64_t offset = 0;
};
static_assert(sizeof(EntryStart) == 24);

// A journal longer than this is cut back once its action is over.
constexpr std::int64_t kLongestKept = 1 << 20;

// The longest entry that is believed: more than any record file's stretch an action could hold in memory.
constexpr std::uint32_t kLongestEntry = 1U << 30;

// A checksum that takes eight bytes a step, since every byte that an action does away with passes through it.
std::uint32_t sumOf(std::uint32_t seed, std::string_view bytes) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15U, kMix = 0xC4CEB9FE1A85EC53U;
    std::uint64_t hash = (seed ^ kOdd) + bytes.size();
    const auto step = [&](std::uint64_t word) { hash = std::rotl(hash ^ (word * kOdd), 31) * kMix; };
    for (; bytes.size() >= sizeof(std::uint64_t); bytes.remove_prefix(sizeof(std::uint64_t))) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data(), sizeof word);
        step(word);
    }
    std::uint64_t tail = 0;
    if (!bytes.empty()) std::memcpy(&tail, bytes.data(), bytes.size());
    step(tail);
    hash ^= hash >> 33;
    hash *= kMix;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

template <class T>
std::string_view bytesOfValue(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::uint32_t checksumOf(Header header) {
    header.checksum = 0;
    return sumOf(0, bytesOfValue(header));
}

std::uint32_t checksumOf(std::uint64_t action, EntryStart start, std::string_view name, std::string_view bytes) {
    start.checksum = 0;
    return sumOf(sumOf(sumOf(sumOf(0, bytesOfValue(action)), bytesOfValue(start)), name), bytes);
}

std::optional<Header> readHeader(const File& file) {
    Header header;
    if (!file.readExactly(0, &header, sizeof header) || header.magic != kMagic || header.checksum != checksumOf(header))
        return std::nullopt;
    return header;
}

// Appends the entry as it is stored.
void encode(std::uint64_t action, JournalEntry::Kind kind, std::string_view file, std::int64_t offset,
            std::string_view bytes, std::string& into) {
    EntryStart start{.kind = static_cast<std::uint8_t>(kind),
                     .nameLength = static_cast<std::uint16_t>(file.size()),
                     .bytesLength = static_cast<std::uint32_t>(bytes.size()),
                     .offset = offset};
    start.checksum = checksumOf(action, start, file, bytes);
    into.append(bytesOfValue(start)).append(file).append(bytes);
}

// Reads exactly, or up to the end of the file; false when the disk could not be read.
bool readUpTo(const File& file, std::int64_t offset, void* bytes, std::size_t count, bool& whole) {
    const auto got = file.read(offset, bytes, count);
    whole = got == count;
    return got.has_value();
}

// Null at the end of what checks, with `unreadable` set when the disk failed.
std::optional<JournalEntry> decode(const File& file, std::uint64_t action, std::int64_t& offset, bool& unreadable) {
    EntryStart start;
    bool whole = false;
    unreadable = !readUpTo(file, offset, &start, sizeof start, whole);
    if (!whole || start.bytesLength > kLongestEntry) return std::nullopt;
    std::string name(start.nameLength, '\0'), bytes(start.bytesLength, '\0');
    const std::int64_t at = offset + std::int64_t{sizeof start};
    bool wholeName = false;
    unreadable = !readUpTo(file, at, name.data(), name.size(), wholeName) ||
                 !readUpTo(file, at + std::ssize(name), bytes.data(), bytes.size(), whole);
    if (!wholeName || !whole || start.checksum != checksumOf(action, start, name, bytes) || start.kind < 1 ||
        start.kind > static_cast<std::uint8_t>(JournalEntry::Kind::Sized))
        return std::nullopt;
    offset = at + std::ssize(name) + std::ssize(bytes);
    return JournalEntry{static_cast<JournalEntry::Kind>(start.kind), std::move(name), start.offset, std::move(bytes)};
}

bool cutOffUndone = false;

// What a Written entry keeps of the new bytes: their length, and their checksum.
struct NewBytes {
    std::uint32_t length = 0;
    std::uint32_t checksum = 0;
};
static_assert(sizeof(NewBytes) == 8);

NewBytes newBytesOf(std::string_view bytes) {
    return {static_cast<std::uint32_t>(bytes.size()), sumOf(0, bytes)};
}

// The journals whose void this program wrote without waiting for the disk, by their paths; never destroyed.
std::vector<std::string>& voidsOnTheirWay() {
    static auto* const all = new std::vector<std::string>;
    return *all;
}

// Whether every new stretch and length that the entries name is on the disk: then the action was done.
bool isFinished(const Journal& journal, const std::vector<JournalEntry>& entries) {
    bool names = false;
    std::map<std::string, std::unique_ptr<File>> open;
    std::string bytes;
    for (const JournalEntry& entry : entries) {
        if (entry.kind != JournalEntry::Kind::Written && entry.kind != JournalEntry::Kind::Sized) continue;
        names = true;
        auto& file = open[journal.pathOf(entry.file)];
        if (!file) file = std::make_unique<File>(journal.pathOf(entry.file), Access::Read);
        if (!*file) return false;
        if (entry.kind == JournalEntry::Kind::Sized) {
            if (file->size() != entry.offset) return false;
            continue;
        }
        NewBytes expected;
        if (entry.bytes.size() != sizeof expected) return false;
        std::memcpy(&expected, entry.bytes.data(), sizeof expected);
        bytes.resize(expected.length);
        if (!file->readExactly(entry.offset, bytes.data(), bytes.size()) ||
            newBytesOf(bytes).checksum != expected.checksum)
            return false;
    }
    return names;
}

}  // namespace

void makeVoidsDurable() {
    for (const std::string& path : voidsOnTheirWay())
        if (File journal(path, Access::Read); journal) (void)journal.flush();
    voidsOnTheirWay().clear();
}

void noteCutOffUndone() {
    cutOffUndone = true;
}

bool takeCutOffNotice() {
    return std::exchange(cutOffUndone, false);
}

void removeLeftovers(std::string_view folder) {
    for (const platform::FolderEntry& entry :
         platform::listFolder(folder).value_or(std::vector<platform::FolderEntry>()))
        if (entry.kind == platform::FolderEntry::Kind::File && entry.name.ends_with(kFormerFileEnding))
            platform::removeFile(platform::joinPath(folder, entry.name));
}

bool isJournalName(std::string_view name) {
    return platform::fileName(name) == kJournalName;
}

Journal::Journal(std::string_view folder)
    : folder_(platform::fullPath(folder)), file_(platform::joinPath(folder_, kJournalName), Access::Shared) {}

Journal::~Journal() {
    if (!holdsWriterLock_) return;
    file_.unlockByte(kWriterLockByte);
    noteWriterLock(folder_, false);
}

// Rule 5. The lock belongs to this open file alone, so that no other writer, in this program or another, and no
// copy of the program made from this one, can hold it at once.
bool Journal::takeWriterLock() {
    if (holdsWriterLock_) return true;
    holdsWriterLock_ = file_ && file_.lockByte(kWriterLockByte, platform::LockKind::Exclusive);
    if (holdsWriterLock_) noteWriterLock(folder_, true);
    return holdsWriterLock_;
}

bool Journal::isLive() const {
    const auto header = readHeader(file_);
    return header && header->live != 0;
}

void Journal::begin() {
    INVARIANT(holdsWriterLock_);
    begun_ = true;
    notedWritten_ = false;
    const auto last = readHeader(file_);
    action_ = last ? last->action + 1 : std::random_device()();
    actionOnDisk_ = last ? std::optional(last->action) : std::nullopt;
    sealedSize_ = 0;
    unsealed_.clear();
    unsealedCount_ = 0;
}

std::string Journal::nameOf(std::string_view path) const {
    const std::string full = platform::fullPath(path);
    return platform::parentFolder(full) == folder_ ? std::string(platform::fileName(full)) : full;
}

std::string Journal::pathOf(std::string_view name) const {
    return platform::isAbsolutePath(name) ? std::string(name) : platform::joinPath(folder_, name);
}

// Rule 2: every entry carries a checksum that names the action, so it is noted only once the action is begun.
void Journal::note(JournalEntry::Kind kind, std::string_view file, std::int64_t offset, std::string_view bytes) {
    INVARIANT(holdsWriterLock_ && begun_ && kind != JournalEntry::Kind::Seal);
    encode(action_, kind, file, offset, bytes, unsealed_);
    ++unsealedCount_;
}

void Journal::noteWritten(std::string_view file, std::int64_t offset, std::string_view bytes) {
    const NewBytes written = newBytesOf(bytes);
    note(JournalEntry::Kind::Written, file, offset, bytesOfValue(written));
    notedWritten_ = true;
}

// For rules 1 and 2: one flush puts the batch, its seal and the header on the disk together.
bool Journal::seal() {
    INVARIANT(holdsWriterLock_ && begun_ && unsealedCount_ > 0);
    const bool first = sealedSize_ == 0;
    const std::int64_t certain = first ? kHeaderSize : sealedSize_;

    // Should the batch not reach the disk, the seal comes off again, and the entries wait for the next try.
    const std::size_t entries = unsealed_.size();
    encode(action_, JournalEntry::Kind::Seal, {}, unsealedCount_, {}, unsealed_);

    // A journal that nothing was ever sealed in may be new, and its name is on the disk only once its folder is.
    const bool mayBeNew = first && file_.size().value_or(0) == 0;
    Header header{.action = action_, .live = 1, .certainEnd = certain};
    header.checksum = checksumOf(header);
    actionOnDisk_.reset();
    if (!file_.write(certain, unsealed_) || !file_.write(0, bytesOfValue(header)) || !file_.flush() ||
        (mayBeNew && !platform::flushFolder(folder_))) {
        unsealed_.resize(entries);
        return false;
    }
    actionOnDisk_ = action_;
    std::memcpy(lastHeader_.data(), &header, sizeof header);
    sealedSize_ = certain + std::ssize(unsealed_);
    unsealed_.clear();
    unsealedCount_ = 0;
    return true;
}

bool Journal::voidWithoutWaiting() {
    INVARIANT(holdsWriterLock_ && begun_ && notedWritten_ && sealedSize_ > 0 && unsealedCount_ == 0);
    Header header{.action = action_, .live = 0};
    header.checksum = checksumOf(header);
    actionOnDisk_.reset();
    if (!file_.write(0, bytesOfValue(header))) {
        (void)file_.write(0, {lastHeader_.data(), lastHeader_.size()});
        return false;
    }
    actionOnDisk_ = action_;
    sealedSize_ = 0;
    // Kept at its length: cut short before its void reached the disk, the journal would read as damaged.
    const std::string path = platform::joinPath(folder_, kJournalName);
    if (std::ranges::find(voidsOnTheirWay(), path) == voidsOnTheirWay().end()) voidsOnTheirWay().push_back(path);
    return true;
}

bool Journal::voidAction(bool evenUnsealed) {
    INVARIANT(holdsWriterLock_ && begun_ && (evenUnsealed || unsealedCount_ == 0));
    unsealed_.clear();
    unsealedCount_ = 0;
    if (sealedSize_ == 0 && !evenUnsealed) return true;
    Header header{.action = action_, .live = 0};
    header.checksum = checksumOf(header);
    actionOnDisk_.reset();
    if (file_.write(0, bytesOfValue(header)) && file_.flush()) {
        actionOnDisk_ = action_;
        // What a long action left is of no more use; should this not reach the disk, the header still says void.
        if (sealedSize_ > kLongestKept) (void)file_.resize(kHeaderSize);
        sealedSize_ = 0;
        return true;
    }
    // The action is to be played back, so the journal must say it is live, whatever reached the disk.
    if (sealedSize_ > 0) (void)file_.write(0, {lastHeader_.data(), lastHeader_.size()});
    return false;
}

// Rule 2.
std::optional<std::vector<JournalEntry>> readSealedEntries(const Journal& journal, bool& damaged) {
    damaged = false;
    const File& file = const_cast<Journal&>(journal).file();
    Header header;
    bool whole = false;
    if (!readUpTo(file, 0, &header, sizeof header, whole)) return std::nullopt;
    if (!whole || header.magic != kMagic || header.checksum != checksumOf(header) || header.live == 0)
        return std::vector<JournalEntry>();

    std::vector<JournalEntry> sealed, batch;
    std::int64_t offset = kHeaderSize;
    bool unreadable = false;
    while (auto entry = decode(file, header.action, offset, unreadable)) {
        if (entry->kind != JournalEntry::Kind::Seal) {
            batch.push_back(std::move(*entry));
            continue;
        }
        if (entry->offset != std::ssize(batch)) break;
        std::ranges::move(batch, std::back_inserter(sealed));
        batch.clear();
    }
    if (unreadable) return std::nullopt;
    // What was on the disk before the header was written cannot have been cut short.
    if (offset < header.certainEnd) {
        damaged = true;
        return std::vector<JournalEntry>();
    }
    return sealed;
}

// Rule 6.
PlayBack playBack(Journal& journal, const FileOpener& opened, IfFinished finished) {
    INVARIANT(journal.holdsWriterLock());
    bool damaged = false;
    const auto read = readSealedEntries(journal, damaged);
    if (!read) return PlayBack::Failed;
    if (damaged) return PlayBack::Damaged;
    const std::vector<JournalEntry>& entries = *read;
    if (entries.empty() || (finished == IfFinished::Keep && isFinished(journal, entries))) {
        if (!journal.isLive()) return PlayBack::Nothing;
        journal.begin();
        return journal.voidAction(true) ? PlayBack::Nothing : PlayBack::Failed;
    }

    std::map<std::string, std::unique_ptr<File>> ownOpen;
    std::vector<File*> written;
    const auto fileFor = [&](const std::string& path) -> File* {
        if (File* theirs = opened ? opened(path) : nullptr) return theirs;
        auto& own = ownOpen[path];
        if (!own) own = std::make_unique<File>(path, Access::Shared);
        return *own ? own.get() : nullptr;
    };
    // Before a name is given to another file, what was written to the one it named goes to the disk.
    const auto letGo = [&](const std::string& path) {
        const auto own = ownOpen.find(path);
        if (own == ownOpen.end()) return true;
        const bool flushed = std::erase(written, own->second.get()) == 0 || own->second->flush();
        ownOpen.erase(own);
        return flushed;
    };

    // Entries written after a file was replaced or made are for a file that is gone once that is undone, as it may
    // be already when play-back starts again.
    std::vector<bool> skipped(entries.size());
    std::map<std::string, bool> gone;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const JournalEntry& entry = entries[n];
        const std::string path = journal.pathOf(entry.file);
        if (entry.kind == JournalEntry::Kind::Replaced)
            gone[path] = !platform::fileExists(journal.pathOf(entry.bytes));
        else if (entry.kind == JournalEntry::Kind::Created)
            gone[path] = !platform::fileExists(path);
        else
            skipped[n] = gone[path];
    }

    // Each step can be taken again, so play-back that stops at a failure can start again from the top. A replaced
    // file may lie anywhere under the company, so every folder whose names changed is put on the disk.
    std::set<std::string> renamedIn;
    const auto undo = [&](const JournalEntry& entry) {
        const std::string path = journal.pathOf(entry.file);
        if (skipped[static_cast<std::size_t>(&entry - entries.data())]) return true;
        switch (entry.kind) {
            case JournalEntry::Kind::Bytes:
            case JournalEntry::Kind::Length: {
                File* file = fileFor(path);
                if (file && std::ranges::find(written, file) == written.end()) written.push_back(file);
                return file && (entry.kind == JournalEntry::Kind::Bytes ? file->write(entry.offset, entry.bytes)
                                                                        : file->resize(entry.offset));
            }
            case JournalEntry::Kind::Replaced: {
                // A former file that is gone was put back already.
                const std::string former = journal.pathOf(entry.bytes);
                if (!platform::fileExists(former)) return true;
                renamedIn.insert(platform::parentFolder(path));
                if (!letGo(path)) return false;
                // Where the replacement never happened, both are names of one file, and renaming leaves both.
                return platform::renameFile(former, path) &&
                       (!platform::fileExists(former) || platform::removeFile(former));
            }
            case JournalEntry::Kind::Created:
                renamedIn.insert(platform::parentFolder(path));
                if (!letGo(path)) return false;
                return !platform::fileExists(path) || platform::removeFile(path);
            case JournalEntry::Kind::Written:
            case JournalEntry::Kind::Sized:
            case JournalEntry::Kind::Seal: break;
        }
        return true;
    };
    if (!std::all_of(entries.rbegin(), entries.rend(), undo) ||
        !std::ranges::all_of(written, [](File* file) { return file->flush(); }) ||
        !std::ranges::all_of(renamedIn, platform::flushFolder))
        return PlayBack::Failed;

    journal.begin();
    return journal.voidAction(true) ? PlayBack::Undone : PlayBack::Failed;
}

}  // namespace recfile
