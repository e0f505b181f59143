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

#include "kit/recfile/known_paths.h"
#include "kit/recfile/writer_check.h"
#include "platform/base/invariant.h"
#include "platform/base/paths.h"

namespace recfile {
namespace {

using platform::Access;
using platform::File;

// Locks on bytes far beyond anything the journal will hold.
constexpr std::int64_t kWriterLockByte = std::int64_t{1} << 40;

constexpr std::array<char, 8> kMagic = {'T', 'O', 'L', 'J', 'R', 'N', 'L', '2'};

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

// A run of actions is ended once its journal is longer than this: play-back of a run after a power cut puts all of it
// in place again, and a run ended seldom spares its actions most of their waits on the disk.
constexpr std::int64_t kLongestRun = 1 << 20;
// A journal longer than this is cut back once its action is over; a run's, shorter, is kept at its length, so that the
// next run's seals overwrite it and need not wait for the file's new length to reach the disk as well.
constexpr std::int64_t kLongestKept = 4 * kLongestRun;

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

// None when there is no header, and with `unreadable` set when the disk could not be read.
std::optional<Header> readHeader(const File& file, bool& unreadable) {
    Header header;
    const auto got = file.read(0, &header, sizeof header);
    unreadable = !got;
    if (got != sizeof header || header.magic != kMagic || header.checksum != checksumOf(header)) return std::nullopt;
    return header;
}

std::optional<Header> readHeader(const File& file) {
    bool unreadable = false;
    return readHeader(file, unreadable);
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

// Gives entries as they are stored the checksums that name another action.
void renumber(std::string& entries, std::uint64_t action) {
    for (std::size_t at = 0; at < entries.size();) {
        EntryStart start;
        std::memcpy(&start, entries.data() + at, sizeof start);
        const std::string_view name(entries.data() + at + sizeof start, start.nameLength);
        const std::string_view bytes(name.data() + name.size(), start.bytesLength);
        start.checksum = checksumOf(action, start, name, bytes);
        std::memcpy(entries.data() + at, &start, sizeof start);
        at += sizeof start + name.size() + bytes.size();
    }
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

// The journals whose void this program wrote without waiting for the disk, by their paths; never destroyed.
std::vector<std::string>& voidsOnTheirWay() {
    static auto* const all = new std::vector<std::string>;
    return *all;
}

using HeaderBytes = std::array<char, sizeof(Header)>;

HeaderBytes bytesOf(const Header& header) {
    HeaderBytes bytes;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

Header voidHeader(std::uint64_t action) {
    Header header{.action = action, .live = 0};
    header.checksum = checksumOf(header);
    return header;
}

// A run of this program's actions (rule 4), as its last seal left the journal.
struct Run {
    HeaderBytes header;              // as that seal wrote it
    std::int64_t end = 0;            // where the next action's batch goes
    std::vector<std::string> files;  // every file its actions changed, by path
};

// The runs by the path of their journal, never destroyed. A copy of the program made by fork() is another writer,
// and none of them is its own.
std::map<std::string, Run>& runs() {
    static auto* const all = new std::map<std::string, Run>;
    static int owner = platform::processId();
    if (owner != platform::processId()) {
        all->clear();
        owner = platform::processId();
    }
    return *all;
}

// Rule 4: the run's files on the disk, and then its void.
bool endRunOf(File& journal, const Run& run, std::uint64_t action) {
    std::vector<std::unique_ptr<File>> open;
    std::vector<File*> files;
    for (const std::string& path : run.files) {
        // A file that is gone since was taken away by an action that ended the run first.
        if (!platform::fileExists(path)) continue;
        open.push_back(std::make_unique<File>(path, Access::Read));
        if (!*open.back()) return false;
        files.push_back(open.back().get());
    }
    return File::flushTogether(files) && journal.write(0, bytesOfValue(voidHeader(action))) && journal.flush();
}

}  // namespace

bool endRunIn(std::string_view folder) {
    const std::string path = platform::joinPath(knownFullPath(folder), kJournalName);
    const auto run = runs().find(path);
    if (run == runs().end()) return true;
    if (!platform::fileExists(path)) {
        runs().erase(run);
        return true;
    }
    // A writer that holds the lock now found the run on the disk, and plays it back, or is an action of this program
    // that joined it.
    Journal journal(platform::parentFolder(path));
    if (!journal) return false;
    if (!journal.takeWriterLock()) return true;
    if (!journal.isOwnRun()) {
        runs().erase(path);
        return true;
    }
    const auto header = readHeader(journal.file());
    if (!endRunOf(journal.file(), run->second, header->action)) return false;
    runs().erase(path);
    return true;
}

bool endRuns() {
    bool ended = true;
    std::vector<std::string> folders;
    for (const auto& [path, run] : runs()) folders.push_back(platform::parentFolder(path));
    for (const std::string& folder : folders) ended = endRunIn(folder) && ended;
    for (const std::string& path : voidsOnTheirWay())
        if (File journal(path, Access::Read); journal) ended = journal.flush() && ended;
    voidsOnTheirWay().clear();
    return ended;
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
    : folder_(knownFullPath(folder)), file_(platform::joinPath(folder_, kJournalName), Access::Shared) {}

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

bool Journal::isOwnRun() const {
    const auto run = runs().find(platform::joinPath(folder_, kJournalName));
    const auto header = readHeader(file_);
    return run != runs().end() && header && header->live != 0 && bytesOf(*header) == run->second.header;
}

bool Journal::begin() {
    INVARIANT(holdsWriterLock_);
    bool unreadable = false;
    const auto last = readHeader(file_, unreadable);
    // A journal whose header could not be read may hold an action or a run that must not be written over.
    if (unreadable) return false;
    begun_ = true;
    notedPut_ = false;
    const std::string path = platform::joinPath(folder_, kJournalName);
    const bool joinsRun = isOwnRun();
    if (!joinsRun) runs().erase(path);
    action_ = joinsRun ? last->action : last ? last->action + 1 : std::random_device()();
    actionStart_ = joinsRun ? runs().find(path)->second.end : kHeaderSize;
    actionOnDisk_ = last ? std::optional(last->action) : std::nullopt;
    headerBefore_ = last ? bytesOf(*last) : HeaderBytes{};
    sealedSize_ = 0;
    unsealed_.clear();
    unsealedCount_ = 0;
    return true;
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
    notedPut_ = notedPut_ || kind == JournalEntry::Kind::Put;
}

// For rules 1 and 2: one flush puts the batch, its seal and the header on the disk together.
bool Journal::seal() {
    INVARIANT(holdsWriterLock_ && begun_ && unsealedCount_ > 0);
    const bool first = sealedSize_ == 0;
    if (first && !notedPut_ && actionStart_ > kHeaderSize && !endOwnRun()) return false;
    const std::int64_t certain = first ? actionStart_ : sealedSize_;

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
        // A batch that play-back would redo must not count once this failed.
        if (first && notedPut_) (void)forgetBatchAt(certain);
        (void)file_.write(0, first ? std::string_view(headerBefore_.data(), headerBefore_.size())
                                   : std::string_view(lastHeader_.data(), lastHeader_.size()));
        return false;
    }
    actionOnDisk_ = action_;
    std::memcpy(lastHeader_.data(), &header, sizeof header);
    sealedSize_ = certain + std::ssize(unsealed_);
    unsealed_.clear();
    unsealedCount_ = 0;
    return true;
}

// For the first seal of an action that is not to be redone. Its entries are the first of a journal that names the
// next action, so that none of the run's batches after them can pass for theirs.
bool Journal::endOwnRun() {
    const auto run = runs().find(platform::joinPath(folder_, kJournalName));
    if (run == runs().end() || !endRunOf(file_, run->second, action_)) return false;
    runs().erase(run);
    headerBefore_ = bytesOf(voidHeader(action_));
    actionOnDisk_ = action_++;
    actionStart_ = kHeaderSize;
    renumber(unsealed_, action_);
    return true;
}

void Journal::keepInRun(const std::vector<std::string>& files) {
    INVARIANT(holdsWriterLock_ && begun_ && notedPut_ && sealedSize_ > 0 && unsealedCount_ == 0);
    const std::string path = platform::joinPath(folder_, kJournalName);
    Run& run = runs()[path];
    std::memcpy(run.header.data(), lastHeader_.data(), lastHeader_.size());
    run.end = sealedSize_;
    for (const std::string& file : files)
        if (std::ranges::find(run.files, file) == run.files.end()) run.files.push_back(file);
    sealedSize_ = 0;
    // Should its end fail, the run stands, and is ended again later: its actions are done all the same.
    if (run.end > kLongestRun && endRunOf(file_, run, action_)) runs().erase(path);
}

// Spoils the first entry of a batch of this run that must not count, since the batches before it, as they are read,
// would lead on to it.
bool Journal::forgetBatchAt(std::int64_t offset) {
    return file_.write(offset, std::string(sizeof(EntryStart), '\0'));
}

bool Journal::backOut() {
    INVARIANT(holdsWriterLock_ && begun_);
    if (actionStart_ == kHeaderSize) return voidAction(true);
    unsealed_.clear();
    unsealedCount_ = 0;
    actionOnDisk_.reset();
    // The batch is spoilt on the disk before the header goes back, which alone would not stop a reading at it.
    if (!forgetBatchAt(actionStart_) || !file_.flush() ||
        !file_.write(0, {headerBefore_.data(), headerBefore_.size()}) || !file_.flush())
        return false;
    actionOnDisk_ = action_;
    sealedSize_ = 0;
    return true;
}

bool Journal::voidWithoutWaiting() {
    INVARIANT(holdsWriterLock_ && begun_ && notedPut_ && sealedSize_ > 0 && unsealedCount_ == 0);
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
        runs().erase(platform::joinPath(folder_, kJournalName));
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

namespace {

// Rule 2, for the batches from that offset on.
std::optional<std::vector<JournalEntry>> readSealedFrom(const Journal& journal, std::int64_t from, bool& damaged) {
    damaged = false;
    const File& file = const_cast<Journal&>(journal).file();
    Header header;
    bool whole = false;
    if (!readUpTo(file, 0, &header, sizeof header, whole)) return std::nullopt;
    if (!whole || header.magic != kMagic || header.checksum != checksumOf(header) || header.live == 0)
        return std::vector<JournalEntry>();

    std::vector<JournalEntry> sealed, batch;
    std::int64_t offset = from;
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

// Opens each file that play-back writes once, and has all it wrote flushed at the end.
class Writes {
public:
    explicit Writes(const FileOpener& opened) : opened_(opened) {}

    File* fileFor(const std::string& path) {
        File* file = opened_ ? opened_(path) : nullptr;
        if (!file) {
            auto& own = ownOpen_[path];
            if (!own) own = std::make_unique<File>(path, Access::Shared);
            file = *own ? own.get() : nullptr;
        }
        if (file && std::ranges::find(written_, file) == written_.end()) written_.push_back(file);
        return file;
    }

    // Before a name is given to another file, what was written to the one it named goes to the disk.
    bool letGo(const std::string& path) {
        const auto own = ownOpen_.find(path);
        if (own == ownOpen_.end()) return true;
        const bool flushed = std::erase(written_, own->second.get()) == 0 || own->second->flush();
        ownOpen_.erase(own);
        return flushed;
    }

    bool flush() { return File::flushTogether(written_); }

private:
    const FileOpener& opened_;
    std::map<std::string, std::unique_ptr<File>> ownOpen_;
    std::vector<File*> written_;
};

// Rule 6 for a run: each action was done, so its new bytes and lengths go in place again, in the order written.
bool redo(const Journal& journal, const std::vector<JournalEntry>& entries, Writes& writes) {
    return std::ranges::all_of(entries, [&](const JournalEntry& entry) {
        if (entry.kind != JournalEntry::Kind::Put && entry.kind != JournalEntry::Kind::Sized) return true;
        File* file = writes.fileFor(journal.pathOf(entry.file));
        return file && (entry.kind == JournalEntry::Kind::Put ? file->write(entry.offset, entry.bytes)
                                                              : file->resize(entry.offset));
    });
}

// Rule 6 for anything else: what the entries did away with goes back, last first.
bool undo(const Journal& journal, const std::vector<JournalEntry>& entries, Writes& writes) {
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
    const auto undoOne = [&](const JournalEntry& entry) {
        const std::string path = journal.pathOf(entry.file);
        if (skipped[static_cast<std::size_t>(&entry - entries.data())]) return true;
        switch (entry.kind) {
            case JournalEntry::Kind::Bytes:
            case JournalEntry::Kind::Length: {
                File* file = writes.fileFor(path);
                return file && (entry.kind == JournalEntry::Kind::Bytes ? file->write(entry.offset, entry.bytes)
                                                                        : file->resize(entry.offset));
            }
            case JournalEntry::Kind::Replaced: {
                // A former file that is gone was put back already.
                const std::string former = journal.pathOf(entry.bytes);
                if (!platform::fileExists(former)) return true;
                renamedIn.insert(platform::parentFolder(path));
                if (!writes.letGo(path)) return false;
                // Where the replacement never happened, both are names of one file, and renaming leaves both.
                return platform::renameFile(former, path) &&
                       (!platform::fileExists(former) || platform::removeFile(former));
            }
            case JournalEntry::Kind::Created:
                renamedIn.insert(platform::parentFolder(path));
                if (!writes.letGo(path)) return false;
                return !platform::fileExists(path) || platform::removeFile(path);
            case JournalEntry::Kind::Put:
            case JournalEntry::Kind::Sized:
            case JournalEntry::Kind::Seal: break;
        }
        return true;
    };
    return std::all_of(entries.rbegin(), entries.rend(), undoOne) && writes.flush() &&
           std::ranges::all_of(renamedIn, platform::flushFolder);
}

bool isRun(const std::vector<JournalEntry>& entries) {
    return std::ranges::any_of(entries,
                               [](const JournalEntry& entry) { return entry.kind == JournalEntry::Kind::Put; });
}

}  // namespace

std::optional<std::vector<JournalEntry>> readSealedEntries(const Journal& journal, bool& damaged) {
    return readSealedFrom(journal, kHeaderSize, damaged);
}

// Rule 6.
PlayBack playBack(Journal& journal, const FileOpener& opened) {
    INVARIANT(journal.holdsWriterLock());
    bool damaged = false;
    const auto read = readSealedEntries(journal, damaged);
    if (!read) return PlayBack::Failed;
    if (damaged) return PlayBack::Damaged;
    const std::vector<JournalEntry>& entries = *read;
    if (entries.empty()) {
        if (!journal.isLive()) return PlayBack::Nothing;
        return journal.begin() && journal.voidAction(true) ? PlayBack::Nothing : PlayBack::Failed;
    }
    Writes writes(opened);
    const bool done = isRun(entries);
    if (!(done ? redo(journal, entries, writes) && writes.flush() : undo(journal, entries, writes)))
        return PlayBack::Failed;
    if (!journal.begin() || !journal.voidAction(true)) return PlayBack::Failed;
    return done ? PlayBack::Finished : PlayBack::Undone;
}

bool undoAction(Journal& journal, const FileOpener& opened) {
    INVARIANT(journal.holdsWriterLock());
    bool damaged = false;
    const auto read = readSealedFrom(journal, journal.actionStart(), damaged);
    if (!read || damaged) return false;
    Writes writes(opened);
    return undo(journal, *read, writes) && journal.backOut();
}

}  // namespace recfile
