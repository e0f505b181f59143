/*
 * Reads layouts and spool files and turns failures into a Status for the user. A layout is read
 * whole and decoded; a spool file is read in parts, the header first, since its blockSize is
 * needed to find the records.
 */
#include "layout/format/layout_files.h"

#include "platform/base/files.h"
#include "platform/writefile/codec.h"

namespace layout {
namespace {

// Fills `bytes` to the size it already has, so the caller sizes it beforehand to say how much to
// read.
Status readPart(std::string_view path, std::int64_t offset, std::string& bytes) {
    const platform::File file(path, platform::Access::Read);
    if (!file) return openFailed(path);
    return file.readExactly(offset, bytes.data(), bytes.size()) ? Status{} : readFailed(path);
}

}  // namespace

Status readLayout(std::string_view path, writefile::Document& document) {
    const std::optional<std::string> bytes = platform::readFile(path);
    if (!bytes) return openFailed(path);
    switch (writefile::decode(*bytes, document)) {
        case writefile::Fault::None: return {};
        case writefile::Fault::CutShort: return readFailed(path);
        case writefile::Fault::FontsCutShort: return {Result::ReadFailed, "Error reading from file"};
        case writefile::Fault::Invalid: break;
    }
    return fileFailure(Result::Invalid, "Invalid Write file", path);
}

Status readSpoolHeader(std::string_view path, SpoolHeader& header) {
    std::string bytes(kSpoolHeaderSize, '\0');
    if (Status read = readPart(path, 0, bytes); !read) return read;
    const std::optional<SpoolHeader> decoded = decodeSpoolHeader(bytes);
    if (!decoded) return invalidSpool(path);
    // Set only on success, so a failed read leaves the caller's header as it was.
    header = *decoded;
    return {};
}

Status readSpoolRecords(std::string_view path, const SpoolHeader& header, int first, int count,
                        std::vector<SpoolRecord>& records) {
    const std::size_t size = header.blockSize;
    // Records are found by arithmetic: with blocks of 40 bytes, record 3 starts at 330 + 40 * 3 =
    // 450. `first` and `count` must not be negative, as the sums are unsigned.
    std::string blocks(size * count, '\0');
    if (Status read = readPart(path, static_cast<std::int64_t>(kSpoolHeaderSize + size * first), blocks); !read)
        return read;
    records.clear();
    for (int i = 0; i < count; ++i)
        records.push_back(decodeSpoolRecord(std::string_view(blocks).substr(size * i, size)));
    return {};
}

Status invalidSpool(std::string_view path) {
    return fileFailure(Result::Invalid, "Invalid report file", path);
}

}  // namespace layout
