#include "kit/recfile/keys.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "kit/recfile/rollback.h"
#include "kit/recfile/undo_log.h"
#include "platform/base/text.h"

namespace recfile {
namespace {

constexpr char kFreeLetter = 'z';                             // a free entry of a ledger has the key "zzzzzz"
constexpr std::size_t kBytesAfterKey = 1 + sizeof(RecordNo);  // its zero and the record number

// Once a search has come down to this many entries, one read of them all is cheaper than more probes.
constexpr RecordNo kEntriesReadAtOnce = 256;
// Room for that many entries of the usual keys, kept in the search itself.
constexpr std::size_t kLoadedInPlace = 8192;

Found failure() {
    return {.failed = true};
}

// A key file, held open and counted.
class KeyFile {
public:
    KeyFile(FileControlBlock& file, FileHandle handle) : file_(file), handle_(std::move(handle)) {
        if (handle_ && keyWidth(file) > 0) count_ = countRecords(file);
    }
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;

    explicit operator bool() const { return count_.has_value(); }
    RecordNo count() const { return *count_; }

    // Makes `entries` entries from `first` available to the functions below.
    [[nodiscard]] bool load(RecordNo first, RecordNo entries) {
        if (first >= first_ && first + entries <= first_ + loaded_) return true;
        first_ = first;
        const std::size_t size = static_cast<std::size_t>(entries) * length();
        // Within an action the entries are most often where it keeps what it read or wrote, and need no copy.
        if (UndoLog* const action = file_.undoLog; action && handle_) {
            bytes_ = action->view(file_, handle_, std::int64_t{first - 1} * file_.recordLength, size);
            loaded_ = bytes_ ? entries : 0;
            if (bytes_) return true;
        }
        // Every byte is read over, so the buffer is never cleared first, and a search's few entries need no other.
        if (size > capacity_) {
            allocated_ = std::make_unique_for_overwrite<char[]>(size);
            buffer_ = allocated_.get();
            capacity_ = size;
        }
        bytes_ = buffer_;
        loaded_ = readRecords(file_, first, entries, buffer_) ? entries : 0;
        return loaded_ == entries;
    }

    std::string_view bytes(RecordNo first, RecordNo entries) const {
        if (entries == 0) return {};
        return {bytes_ + static_cast<std::size_t>(first - first_) * length(),
                static_cast<std::size_t>(entries) * length()};
    }

    std::string_view key(RecordNo position) const {
        const std::string_view field = bytes(position, 1).substr(0, keyWidth(file_));
        return field.substr(0, field.find('\0'));
    }

    bool isFree(RecordNo position) const { return isFreeKey(key(position)); }

    bool isFreeKey(std::string_view text) const {
        return text.size() == keyWidth(file_) && text.find_first_not_of(kFreeLetter) == std::string_view::npos;
    }

    IndexEntry entry(RecordNo position) const {
        RecordNo record = 0;
        std::memcpy(&record, bytes(position, 1).data() + length() - sizeof record, sizeof record);
        return {std::string(key(position)), record, position};
    }

    Found liveEntry(RecordNo position) {
        if (position < 1 || position > count()) return {};
        if (!load(position, 1)) return failure();
        return isFree(position) ? Found{} : Found{entry(position)};
    }

    [[nodiscard]] bool write(RecordNo first, std::string_view entries) {
        loaded_ = 0;  // what was loaded may be gone, or changed
        Savepoint savepoint(file_);
        return savepoint &&
               writeRecords(file_, first, static_cast<RecordNo>(entries.size() / length()), entries.data()) &&
               savepoint.keep();
    }

private:
    std::size_t length() const { return static_cast<std::size_t>(file_.recordLength); }

    FileControlBlock& file_;
    FileHandle handle_;
    std::optional<RecordNo> count_;
    std::array<char, kLoadedInPlace> inPlace_;
    std::unique_ptr<char[]> allocated_;
    char* buffer_ = inPlace_.data();
    const char* bytes_ = buffer_;  // the entries loaded: in the buffer, or where the action keeps them
    std::size_t capacity_ = inPlace_.size();
    RecordNo first_ = 1;
    RecordNo loaded_ = 0;
};

// The position of the first entry that is not less than the key, which may be one past the last; 0 on failure.
// Free entries count as greater than every key.
RecordNo _bsrch(KeyFile& file, std::string_view key) {
    if (!file) return 0;
    RecordNo low = 1;
    RecordNo end = file.count() + 1;
    while (low < end) {
        const RecordNo middle = low + (end - low) / 2;
        if (!(end - low <= kEntriesReadAtOnce ? file.load(low, end - low) : file.load(middle, 1))) return 0;
        const std::string_view probed = file.key(middle);
        // Few keys are less than a free one, so it is looked for only among them.
        if (platform::lstrcmp(probed, key) < 0 && !file.isFreeKey(probed))
            low = middle + 1;
        else
            end = middle;
    }
    return low;
}

// Never cut: a key that is too long must not find the account that its beginning names.
std::string withBlanks(const FileControlBlock& keys, std::string_view key) {
    key = platform::trimmedRight(key);
    return platform::padded(key, std::max(key.size(), keyWidth(keys)));
}

Found firstFrom(KeyFile& file, std::string_view key) {
    const RecordNo position = _bsrch(file, key);
    return position == 0 ? failure() : file.liveEntry(position);
}

Found exactly(KeyFile& file, std::string_view key) {
    const Found found = firstFrom(file, key);
    return found.failed || found.key == key ? found : Found{};
}

// Moves `entries` entries from `from` one place, up or down, to `to`, and puts `filler` in the place that they leave.
// It is all one write, so that a crash cannot leave a key in the file twice.
bool _FileBlockMove(KeyFile& file, RecordNo from, RecordNo to, RecordNo entries, const std::string& filler) {
    if (!file.load(from, entries)) return false;
    const std::string moved(file.bytes(from, entries));
    return to > from ? file.write(from, filler + moved) : file.write(to, moved + filler);
}

// Where the file ends in a free entry, that one is used up and the file does not grow.
bool _InsertRecord(KeyFile& file, RecordNo position, const std::string& entry) {
    RecordNo following = file.count() - position + 1;
    if (!file.load(position, following)) return false;
    if (following > 0 && file.isFree(file.count())) --following;
    return _FileBlockMove(file, position, position + 1, following, entry);
}

Found walkTo(FileControlBlock& keys, Found found) {
    if (found) keys.keyPosition = found.position;
    return found;
}

}  // namespace

Found FINDKEY(FileControlBlock& keys, std::string_view key) {
    KeyFile file(keys, holdForReading(keys));
    return exactly(file, withBlanks(keys, key));
}

Found SEARCHKEY(FileControlBlock& keys, std::string_view key) {
    KeyFile file(keys, holdForReading(keys));
    keys.keyPosition = file ? file.count() : 0;
    return walkTo(keys, firstFrom(file, key));
}

Found NEXTKEY(FileControlBlock& keys) {
    return walkTo(keys, keyAt(keys, keys.keyPosition + 1));
}

Found PREVKEY(FileControlBlock& keys) {
    return walkTo(keys, keyAt(keys, keys.keyPosition - 1));
}

Found keyAt(FileControlBlock& keys, RecordNo position) {
    KeyFile file(keys, holdForReading(keys));
    return file ? file.liveEntry(position) : failure();
}

std::optional<std::vector<IndexEntry>> readLiveKeys(FileControlBlock& keys) {
    auto entries = readEntries(keys);
    if (entries) std::erase_if(*entries, [free = freeKey(keys)](const IndexEntry& entry) { return entry.key == free; });
    return entries;
}

RecordNo ADDKEY(FileControlBlock& keys, std::string_view key, RecordNo record, Locking locking) {
    const std::string full = withBlanks(keys, key);
    if (record < 1 || full.size() > keyWidth(keys) || full == freeKey(keys)) return 0;

    KeyFile file(keys, holdForWriting(keys));
    // A whole-file lock that another station holds refuses the change: moving entries while that station moves them
    // too would leave the index with lost or doubled keys.
    const RecordLock lock(keys, RecordLock::kWholeFile, locking);
    const RecordNo position = lock ? _bsrch(file, full) : 0;
    if (position == 0) return 0;

    const Found next = file.liveEntry(position);
    if (next.failed || next.key == full) return 0;
    return _InsertRecord(file, position, encodeEntry(keys, full, record)) ? position : 0;
}

RecordNo DELETEKEY(FileControlBlock& keys, std::string_view key, Locking locking) {
    KeyFile file(keys, holdForWriting(keys));
    const RecordLock lock(keys, RecordLock::kWholeFile, locking);  // refused as for ADDKEY
    const Found found = lock ? exactly(file, withBlanks(keys, key)) : failure();
    if (!found) return 0;

    const RecordNo following = file.count() - found.position;
    const std::string freed = encodeEntry(keys, freeKey(keys), found.record);
    return _FileBlockMove(file, found.position + 1, found.position, following, freed) ? found.position : 0;
}

RecordNo _FindNewRecNo(FileControlBlock& keys) {
    KeyFile file(keys, holdForReading(keys));
    if (!file) return 0;
    if (file.count() == 0) return 1;
    if (!file.load(file.count(), 1)) return 0;
    return file.isFree(file.count()) ? file.entry(file.count()).record : file.count() + 1;
}

std::optional<std::vector<IndexEntry>> readEntries(FileControlBlock& keys) {
    KeyFile file(keys, holdForReading(keys));
    if (!file || !file.load(1, file.count())) return std::nullopt;

    std::vector<IndexEntry> entries;
    entries.reserve(static_cast<std::size_t>(file.count()));
    for (RecordNo position = 1; position <= file.count(); ++position) entries.push_back(file.entry(position));
    return entries;
}

std::string encodeEntry(const FileControlBlock& keys, std::string_view key, RecordNo record) {
    return platform::padded(key, keyWidth(keys)).append(1, '\0').append(records::bytesOf(records::Link(record)));
}

std::size_t keyWidth(const FileControlBlock& keys) {
    return std::max(static_cast<std::size_t>(keys.recordLength), kBytesAfterKey) - kBytesAfterKey;
}

std::string freeKey(const FileControlBlock& keys) {
    return std::string(keyWidth(keys), kFreeLetter);
}

}  // namespace recfile
