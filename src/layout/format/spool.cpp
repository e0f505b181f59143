/*
 * Encodes and decodes the header and the value blocks of a spool file. Braced initializers are
 * evaluated from left to right, so the decoders read the members in the order in which the
 * encoders write them, and that order is the file format.
 */
#include "layout/format/spool.h"

#include <algorithm>

#include "platform/base/byte_stream.h"
#include "platform/base/paths.h"

namespace layout {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

constexpr std::string_view kMagic = "VEMO";
constexpr std::size_t kPathSize = 144;
constexpr std::size_t kTitleSize = 32;

std::string_view storable(std::string_view path) {
    // A path of 143 characters is kept whole; from 144 on only the file name is stored.
    return path.size() < kPathSize ? path : platform::fileName(path);
}

}  // namespace

// The parts add up to kSpoolHeaderSize: 4 + 144 + 144 + 32 + 3 * 2 = 330. A change to one has to
// change that constant too.
std::string encodeSpoolHeader(const SpoolHeader& header) {
    std::string bytes;
    ByteWriter out(bytes);
    out.bytes(kMagic).text(storable(header.layoutPath), kPathSize).text(storable(header.saveName), kPathSize);
    out.text(header.title, kTitleSize).u16(static_cast<int>(header.kind));
    out.u16(header.recordCount).u16(header.blockSize);
    return bytes;
}

std::optional<SpoolHeader> decodeSpoolHeader(std::string_view bytes) {
    ByteReader in(bytes);
    if (in.bytes(kMagic.size()) != kMagic) return std::nullopt;
    SpoolHeader header{.layoutPath = std::string(in.text(kPathSize)),
                       .saveName = std::string(in.text(kPathSize)),
                       .title = std::string(in.text(kTitleSize)),
                       .kind = static_cast<SpoolKind>(in.i16()),
                       .recordCount = in.i16(),
                       .blockSize = in.i16()};
    // Counts above 32767 come back negative from i16() and are refused here.
    if (!in.ok() || header.recordCount < 0 || header.blockSize < 0) return std::nullopt;
    return header;
}

std::string SpoolValue::shown() const {
    std::string result = text;
    // Done before the trimming, so that tabs at the end go too.
    std::ranges::replace(result, '\t', ' ');
    while (result.size() > 1 && result.back() == ' ') result.pop_back();
    return result;
}

std::string encodeSpoolRecord(const SpoolRecord& record) {
    std::string block;
    ByteWriter out(block);
    // Each value takes 6 bytes and its text, so texts of 10 and 20 characters make a block of 42.
    // No count is stored; the decoder goes on to the end of the block.
    for (const SpoolValue& value : record)
        out.u16(value.page).u16(static_cast<int>(value.justification)).u16(value.text.size()).bytes(value.text);
    return block;
}

SpoolRecord decodeSpoolRecord(std::string_view block) {
    SpoolRecord record;
    for (ByteReader in(block); in.left() > 0;) {
        SpoolValue value{in.i16(), static_cast<Justification>(in.i16()), std::string(in.bytes(in.u16()))};
        if (in.ok()) record.push_back(std::move(value));
    }
    return record;
}

}  // namespace layout
