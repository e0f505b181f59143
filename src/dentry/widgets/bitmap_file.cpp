/*
 * Works out from a BMP file's headers how many bytes its parts need, and compares that with the
 * bytes at hand. isSoundBitmapFile reads the file header, then extentOf measures the picture that
 * follows it. An empty optional at any step means that the file is refused.
 */
#include "dentry/widgets/bitmap_file.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "kit/records/stored.h"

namespace dentry {
namespace {

using records::Stored;

struct FileHeader {
    char signature[2];
    Stored<std::uint32_t> length, reserved, pixelOffset;
};
// The headers are copied byte for byte from the file, so padding between the fields would shift
// what is read.
static_assert(sizeof(FileHeader) == 14);

struct ShortHeader {
    Stored<std::uint32_t> size;
    Stored<std::uint16_t> width, height, planes, bitsPerPixel;
};
static_assert(sizeof(ShortHeader) == 12);

struct LongHeader {
    Stored<std::uint32_t> size;
    Stored<std::int32_t> width, height;
    Stored<std::uint16_t> planes, bitsPerPixel;
    Stored<std::uint32_t> compression, pixelBytes, xResolution, yResolution, coloursUsed, coloursImportant;
};
static_assert(sizeof(LongHeader) == 40);

constexpr int kMostBitsWithPalette = 8;
constexpr int kMostBitsPerPixel = 32;
// At the limits a row takes 16384 * 32 / 8 = 65536 bytes and the picture 2^30, so the products
// cannot overflow.
constexpr std::int64_t kLongestSide = 16384;
constexpr std::uint32_t kRunLength8 = 1, kRunLength4 = 2;

// What a header promises; all in bytes.
struct Extent {
    // Wide enough to add up 32-bit counts from the header without wrapping round.
    std::int64_t header = 0, palette = 0, pixels = 0;
};

template <class Header>
std::optional<Header> readHeader(std::string_view bytes) {
    if (bytes.size() < sizeof(Header)) return {};
    Header header;
    std::memcpy(static_cast<void*>(&header), bytes.data(), sizeof header);
    return header;
}

std::int64_t paletteEntries(int bitsPerPixel) {
    // 4 bits give 16 entries and 24 bits none. extentOf checks the depth before it calls this.
    return bitsPerPixel <= kMostBitsWithPalette ? 1 << bitsPerPixel : 0;
}

// Each row fills a whole number of four-byte words.
std::optional<std::int64_t> plainPixelBytes(std::int64_t width, std::int64_t height, int bitsPerPixel) {
    // A negative height means that the rows are stored from the top down; the size is the same.
    // Three pixels of 24 bits are 72 bits, rounded up to 12 bytes a row.
    height = std::abs(height);
    if (width < 1 || width > kLongestSide || height < 1 || height > kLongestSide) return {};
    if (bitsPerPixel < 1 || bitsPerPixel > kMostBitsPerPixel) return {};
    return (width * bitsPerPixel + 31) / 32 * 4 * height;
}

std::optional<Extent> extentOf(std::string_view picture) {
    // The size field tells the two forms apart. The short form has three bytes for each palette
    // entry, the long one four.
    if (const auto old = readHeader<ShortHeader>(picture); old && old->size == sizeof(ShortHeader)) {
        const auto pixels = plainPixelBytes(old->width, old->height, old->bitsPerPixel);
        if (!pixels) return {};
        return Extent{old->size, 3 * paletteEntries(old->bitsPerPixel), *pixels};
    }
    const auto header = readHeader<LongHeader>(picture);
    // Longer headers are accepted too; they begin with these same fields, and their full size
    // counts in the extent.
    if (!header || header->size < sizeof(LongHeader)) return {};
    const auto pixels = plainPixelBytes(header->width, header->height, header->bitsPerPixel);
    if (!pixels) return {};
    const bool packed = header->compression == kRunLength8 || header->compression == kRunLength4;
    const std::int64_t used = header->coloursUsed;
    // A colour count of 0 stands for the full palette: 1024 bytes at 8 bits. The size of
    // run-length pixels cannot be computed from the sides, so the header's own figure is used.
    return Extent{header->size, 4 * (used != 0 ? used : paletteEntries(header->bitsPerPixel)),
                  packed ? std::int64_t{header->pixelBytes} : *pixels};
}

}  // namespace

bool isSoundBitmapFile(std::string_view bytes) {
    const auto file = readHeader<FileHeader>(bytes);
    if (!file || !bytes.starts_with("BM")) return false;
    const std::string_view picture = bytes.substr(sizeof(FileHeader));
    const auto extent = extentOf(picture);
    // The parts must fit one after another, and the pixels must also fit from the offset that the
    // file header gives, which may leave a gap before them.
    return extent && extent->header + extent->palette + extent->pixels <= std::ssize(picture) &&
           std::int64_t{file->pixelOffset} + extent->pixels <= std::ssize(bytes);
}

}  // namespace dentry
