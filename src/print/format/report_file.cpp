/*
 * Decodes report files through one sliding buffer. open() has to succeed first: it takes the
 * header and the columns and leaves bodyStart_ on the first record, from where walk(), or a caller
 * holding an offset, alternates atEnd() and read(). read() copies a payload out and passes it only
 * when isSound() finds the counted entries within its length, so the accessors of ReportRecord can
 * decode it later without reporting errors. All reading shares the buffer, so a pointer from
 * bytesAt() lasts only until the next call.
 */
#include "print/format/report_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/text.h"

namespace print {
namespace {

using enum ReportRecordKind;

// No page has a heading of more rows. A row beyond is damage: kept, it would give every page and every text file that
// many heading lines.
constexpr int kMostRows = 256;

// Zeros when the payload is too short.
template <class T>
T partAt(std::string_view payload, std::size_t offset) {
    T part{};
    if (offset + sizeof part <= payload.size()) std::memcpy(static_cast<void*>(&part), &payload[offset], sizeof part);
    return part;
}

// Where the repeated entries of a payload lie.
struct Entries {
    std::size_t start = 0;
    std::size_t count = 0;
    std::size_t size = sizeof(ColumnPair);
};

// For the heading rows only the start matters, as the offset of their text; their count stays 0.
Entries entriesOf(const ReportRecord& record) {
    switch (record.kind) {
        case HeaderLine:
        case TitleLine: return {sizeof(RowHead)};
        case Rule: return {sizeof(RuleHead), record.rule().count};
        case HeadingShading: return {sizeof(BoxesHead) + sizeof(Word), record.boxes().count};
        case Bar: return {sizeof(BoxesHead), record.boxes().count};
        case FieldAttributes: return {sizeof(Word), partAt<Word>(record.payload, 0), sizeof(FieldAttributeItem)};
        default: return {};
    }
}

// T must be the entry type that entriesOf() measures for this kind, since the step here is
// sizeof(T), not entries.size.
template <class T>
std::vector<T> listOf(const ReportRecord& record) {
    const Entries entries = entriesOf(record);
    std::vector<T> list;
    for (std::size_t i = 0; i < entries.count; ++i) {
        list.push_back(partAt<T>(record.payload, entries.start + i * sizeof(T)));
    }
    return list;
}

// A Rule that counts 2 pairs needs 7 + 2 * 4 = 15 bytes and is refused with 14. Kinds that
// entriesOf() leaves to its default pass at any length.
bool isSound(const ReportRecord& record) {
    const Entries entries = entriesOf(record);
    if (entries.start + entries.count * entries.size > record.payload.size()) return false;
    return (record.kind != HeaderLine && record.kind != TitleLine) || record.row() < kMostRows;
}

}  // namespace

FontClass fontClassOf(ReportRecordKind kind) {
    switch (kind) {
        case HeaderLine: return FontClass::Header;
        case TitleLine:
        case ColumnHeadingLine:
        case GroupHeading: return FontClass::Title;
        case DetailLine: return FontClass::Text;
        case TotalLine: return FontClass::Total;
        default: return FontClass::Message;
    }
}

bool ReportRecord::isHeading() const {
    return kind == HeaderLine || kind == TitleLine || kind == ColumnHeadingLine || kind == HeadingShading ||
           kind == Logo;
}

// Rests on the order of the enum: the kinds from ColumnHeadingLine to MessageLine must stay
// consecutive. A ColumnHeadingLine counts both as text and as heading.
bool ReportRecord::isText() const {
    return kind >= ColumnHeadingLine && kind <= MessageLine;
}

std::string_view ReportRecord::text() const {
    const std::size_t start = kind == Logo ? sizeof(Word) : entriesOf(*this).start;
    // Without the clamp, substr() would throw for a payload shorter than its head.
    const std::string_view rest = std::string_view(payload).substr(std::min(start, payload.size()));
    return rest.substr(0, rest.find('\0'));
}

int ReportRecord::row() const {
    return partAt<RowHead>(payload, 0).row;
}

Alignment ReportRecord::alignment() const {
    const Alignment stored{kind == Logo ? partAt<Word>(payload, 0).get() : partAt<RowHead>(payload, 0).alignment.get()};
    if (stored <= Alignment::Right) return stored;
    return kind == Logo ? Alignment::Centre : Alignment::Left;
}

RuleHead ReportRecord::rule() const {
    return partAt<RuleHead>(payload, 0);
}

BoxesHead ReportRecord::boxes() const {
    return partAt<BoxesHead>(payload, 0);
}

int ReportRecord::shadedLine() const {
    return partAt<Word>(payload, sizeof(BoxesHead));
}

std::vector<ColumnPair> ReportRecord::pairs(std::size_t columnCount) const {
    std::vector<ColumnPair> list = listOf<ColumnPair>(*this);
    // With 3 columns a pair (1, 3) is dropped, so what is left can index the table.
    std::erase_if(list, [=](ColumnPair pair) { return pair.first >= columnCount || pair.second >= columnCount; });
    return list;
}

std::vector<FieldAttributeItem> ReportRecord::attributes() const {
    return listOf<FieldAttributeItem>(*this);
}

// A range not wholly in the buffer refills it from `at`, with 64 KiB or `count` if that is more. A
// failed read leaves the buffer empty, and so gives null just as the end of the file does.
const char* ReportFile::bytesAt(Offset at, std::size_t count) {
    constexpr std::size_t kChunk = 1 << 16;
    const Offset end = at + static_cast<Offset>(count);
    if (at < bufferStart_ || end > bufferStart_ + std::ssize(buffer_)) {
        buffer_.resize(std::max(count, kChunk));
        buffer_.resize(file_.read(at, buffer_.data(), buffer_.size()).value_or(0));
        bufferStart_ = at;
    }
    return end <= bufferStart_ + std::ssize(buffer_) ? buffer_.data() + (at - bufferStart_) : nullptr;
}

// `at` moves on only when the whole value was there.
template <class T>
bool ReportFile::take(Offset& at, T& value) {
    const char* bytes = bytesAt(at, sizeof value);
    if (!bytes) return false;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof value);
    at += sizeof value;
    return true;
}

Status ReportFile::invalid() const {
    return fileFailure(Result::Invalid, "Invalid report file", path_);
}

Status ReportFile::open(std::string_view path) {
    // A fresh object drops the columns, offsets and buffer of a report opened before; old bytes
    // would otherwise be served for the new file, and bodyStart_ has to count from 0.
    ReportFile fresh;
    fresh.path_ = path;
    *this = std::move(fresh);
    file_ = platform::File(path_, platform::Access::Read);
    if (!file_) return openFailed(path_);
    const std::optional<Offset> size = file_.size();
    if (!size) return readFailed(path_);
    size_ = *size;

    if (!take(bodyStart_, header_)) return readFailed(path_);
    const bool terminated = header_.magic.bytes[header_.magic.kWidth] == '\0';
    paging_ = platform::equalIgnoringCase(header_.magic, kKeepTogetherMagic) ? Paging::KeepTogether : Paging::ByHeight;
    if (!terminated || (paging_ == Paging::ByHeight && !platform::equalIgnoringCase(header_.magic, kPlainMagic))) {
        return invalid();
    }
    Word columnWord;
    if (!take(bodyStart_, columnWord)) return readFailed(path_);
    columnsInMm_ = columnWord & kColumnsInMm;
    // 0x8003 means 3 columns placed in millimetres; the body then starts at 165 + 2 + 3 * 6 = 185.
    columns_.resize(columnWord & ~kColumnsInMm);
    for (ReportColumn& column : columns_) {
        if (!take(bodyStart_, column)) return readFailed(path_);
    }
    return {};
}

// A record cut short by the end of the file ends the body before it, so that every reader shows what came before.
bool ReportFile::atEnd(Offset at) {
    // A record at 185 with length 5 ends at 187 + 5 + 2 = 194, so in a file of 193 bytes the body
    // ends at 185.
    Word length;
    if (!take(at, length)) return true;
    return at + Offset{length} + Offset{sizeof length} > size_;
}

int ReportFile::percentAt(Offset at) const {
    return size_ > 0 ? static_cast<int>(std::min(at, size_) * 100 / size_) : 0;
}

// After a failure `at` and `record` may already have changed, so a caller that needs the old
// offset keeps a copy.
Status ReportFile::read(Offset& at, ReportRecord& record) {
    Word length;
    if (!take(at, length) || !take(at, record.kind)) return readFailed(path_);
    // Must come before the subtraction, which would wrap round to a huge size. atEnd() does not
    // stop at a zero length.
    if (length == 0) return invalid();
    const std::size_t size = length - sizeof record.kind;
    const char* payload = bytesAt(at, size);
    if (!payload) return readFailed(path_);
    // Copied before the trailer is taken, as that may refill the buffer under `payload`.
    record.payload.assign(payload, size);
    at += static_cast<Offset>(size);

    // The trailing length lets a reader walk backwards. Nothing here does, so it is stepped over unread.
    Word trailer;
    if (!take(at, trailer)) return readFailed(path_);
    return isSound(record) ? Status{} : invalid();
}

// Progress is asked before the first record and then every 512. A failure from `visit` ends the
// walk and is returned. One record is reused throughout, so `visit` must copy what it keeps.
Status ReportFile::walk(const Progress& progress, const std::function<Status(const ReportRecord&, Offset)>& visit) {
    constexpr int kRecordsPerReport = 512;
    ReportRecord record;
    Offset next = bodyStart_;
    for (std::int64_t count = 0; !atEnd(next); ++count) {
        if (progress && count % kRecordsPerReport == 0 && !progress(percentAt(next))) return {Result::Cancelled};
        const Offset at = next;
        if (Status status = read(next, record); !status) return status;
        if (Status status = visit(record, at); !status) return status;
    }
    return {};
}

// Halves go up on either side of zero: 2.345 becomes 2.35, and -2.345 becomes -2.34.
double roundedToHundredths(double value) {
    return std::trunc(value * 100 + (value > 0 ? 0.51 : -0.49)) / 100;
}

// Rounds twice, and the order affects the last digit: 25 mm at 96 units per inch gives 240.00,
// then 94.488 and so 94.49.
double unitsFromMillimetres(int millimetres, int unitsPerInch) {
    constexpr double kInchesPerCentimetre = 0.3937007;
    return roundedToHundredths(roundedToHundredths(millimetres * 0.1 * unitsPerInch) * kInchesPerCentimetre);
}

}  // namespace print
