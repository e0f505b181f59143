/*
 * Builds the bytes that ReportFile reads back: encodeReportStart() makes the start of the file,
 * and the other encoders lay out a payload and leave its framing to encodeRecord().
 */
#include "print/format/report_format.h"

#include "platform/base/paths.h"

namespace print {
namespace {

using records::bytesOf;

Word word(auto value) {
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string encodeReportStart(Paging paging, std::string_view name, std::string_view savePath,
                              std::span<const ReportColumn> columns, bool columnsInMm) {
    ReportHeader header;
    header.magic.setUnpadded(paging == Paging::KeepTogether ? kKeepTogetherMagic : kPlainMagic);
    header.name.setUnpadded(name);
    header.savePath.setUnpadded(savePath.size() <= header.savePath.kWidth ? savePath : platform::fileName(savePath));

    std::string bytes(bytesOf(header));
    // The count shares its word with the flag, so it must stay below 0x8000.
    bytes += bytesOf(word(columns.size() | (columnsInMm ? kColumnsInMm : 0)));
    for (const ReportColumn& column : columns) bytes += bytesOf(column);
    return bytes;
}

std::string encodeRecord(ReportRecordKind kind, std::string_view payload) {
    // One less than a word can hold, because the length counts the kind too. A payload of 3 bytes
    // has length 4 and takes 8 bytes in all.
    constexpr std::size_t kLongestPayload = 0xFFFE;
    payload = payload.substr(0, kLongestPayload);
    const Word length = word(payload.size() + sizeof kind);

    std::string bytes;
    bytes.reserve(length + 2 * sizeof length);
    bytes.append(bytesOf(length)).append(bytesOf(kind)).append(payload).append(bytesOf(length));
    return bytes;
}

// The row must be below 256, or ReportFile::read() refuses the record.
std::string encodeRow(ReportRecordKind kind, int row, Alignment alignment, std::string_view text) {
    return encodeRecord(kind, std::string(bytesOf(RowHead{word(row), word(alignment)})).append(text));
}

// At most 16381 pairs fit: 7 + 4 * 16381 = 65531 bytes. The stored count must match the pairs
// kept, or isSound() fails on reading.
std::string encodeRule(std::span<const ColumnPair> pairs, int penWidth, ReportRecordKind colourOf, int penStyle) {
    std::string payload(bytesOf(RuleHead{word(penStyle), colourOf, word(penWidth), word(pairs.size())}));
    for (const ColumnPair& pair : pairs) payload += bytesOf(pair);
    return encodeRecord(ReportRecordKind::Rule, payload);
}

std::string encodeLogo(Alignment placement, std::string_view path) {
    return encodeRecord(ReportRecordKind::Logo, std::string(bytesOf(word(placement))).append(path) + '\0');
}

}  // namespace print
