/*
 * Unpacks a stream of literals and copies, pulling packed bytes from the source and pushing the
 * result to the sink in large pieces. `BitReader` turns bytes into bits and symbols, `Window`
 * holds recent output for copies to draw on, and `explode` drives both until the end code. Room
 * must be made in the window before each literal or copy, as neither checks for it. A damaged or
 * cut-off stream, or a sink that refuses, gives false, by which time part of the output may have
 * been passed on.
 */
#include <algorithm>
#include <vector>

#include "platform/base/compress/compress.h"
#include "platform/base/compress/stream_format.h"

namespace platform {
namespace {

using namespace compress;

constexpr std::size_t kBufferSize = 64 * 1024;

struct Decoded {
    std::uint8_t symbol = 0;
    std::uint8_t size = 0;
};

// The symbol that begins each possible run of `kLongestCode` bits.
using DecodingTable = std::array<Decoded, 1 << kLongestCode>;

// A code of `size` bits fills the entries whose low `size` bits equal it, whatever follows. The
// first distance code is binary 11, so entries 3, 7, 11 and on to 255 give symbol 0, size 2.
constexpr DecodingTable decodingTable(std::span<const Code> codes) {
    DecodingTable table;
    for (std::size_t symbol = 0; symbol < codes.size(); ++symbol) {
        const Code code = codes[symbol];
        for (std::size_t run = code.bits; run < table.size(); run += std::size_t{1} << code.size)
            table[run] = {static_cast<std::uint8_t>(symbol), static_cast<std::uint8_t>(code.size)};
    }
    return table;
}

constexpr DecodingTable kLengthSymbols = decodingTable(kLengthCodes);
constexpr DecodingTable kDistanceSymbols = decodingTable(kDistanceCodes);

// Takes bits from the source, never a byte sooner than it is needed. Past the end it gives zeros.
class BitReader {
public:
    explicit BitReader(const ByteSource& read) : read_(read) {}

    bool ranOut() const { return ranOut_; }

    unsigned take(unsigned count) {
        while (held_ < count) fetchByte();
        const unsigned value = bits_ & ((1U << count) - 1);
        bits_ >>= count;
        held_ -= count;
        return value;
    }

    // Bits not yet held read as zeros, so an entry counts once its size is within `held_`; a
    // larger size means that the code needs another byte.
    unsigned takeSymbol(const DecodingTable& table) {
        while (table[bits_ % table.size()].size > held_) fetchByte();
        const Decoded decoded = table[bits_ % table.size()];
        take(decoded.size);
        return decoded.symbol;
    }

private:
    void fetchByte() {
        if (next_ == filled_ && !ranOut_) {
            next_ = 0;
            filled_ = read_(buffer_);
            ranOut_ = filled_ == 0;
        }
        if (!ranOut_) bits_ |= unsigned{buffer_[next_++]} << held_;
        held_ += 8;
    }

    const ByteSource& read_;
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kBufferSize);
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    unsigned bits_ = 0;
    unsigned held_ = 0;
    bool ranOut_ = false;
};

// Collects the output, and keeps a dictionary's worth of what it has passed on.
class Window {
public:
    explicit Window(const ByteSink& write) : write_(write) {}

    void append(unsigned literal) { bytes_[end_++] = static_cast<std::uint8_t>(literal); }

    // False when the copy would begin before the stream did. A copy may overlap itself.
    bool repeat(std::size_t distance, std::size_t length) {
        if (distance > end_) return false;
        std::uint8_t* const to = bytes_.data() + end_;
        const std::uint8_t* const from = to - distance;
        // Byte by byte and forwards, so that distance 1 and length 5 give the last byte five times
        // over.
        for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
        end_ += length;
        return true;
    }

    bool makeRoom() {
        if (end_ + kLongestCopy <= bytes_.size()) return true;
        if (!flush()) return false;
        // Later copies may reach back 4096 bytes, so that many stay. They count as written, and
        // the next flush skips them.
        std::copy_n(bytes_.data() + end_ - kDictionarySize, kDictionarySize, bytes_.data());
        written_ = end_ = kDictionarySize;
        return true;
    }

    bool flush() { return written_ == end_ || write_({bytes_.data() + written_, end_ - written_}); }

private:
    const ByteSink& write_;
    std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(kBufferSize);
    std::size_t written_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

bool explode(const ByteSource& read, const ByteSink& write) {
    BitReader in(read);
    if (in.take(8) != kPlainLiterals) return false;
    const unsigned dictionaryBits = in.take(8);
    if (dictionaryBits < kFewestDictionaryBits || dictionaryBits > kMostDictionaryBits) return false;

    Window out(write);
    while (!in.ranOut() && out.makeRoom()) {
        if (in.take(1) == 0) {
            out.append(in.take(8));
            continue;
        }
        const LengthRange range = kLengthRanges[in.takeSymbol(kLengthSymbols)];
        const unsigned length = range.base + in.take(range.extraBits);
        // Had the reader run out, the end code would be partly made of its zeros.
        if (length == kEndOfStream) return !in.ranOut() && out.flush();

        // With 6 low bits the farthest copy is 63 * 64 + 63 + 1 = 4096 back, the whole dictionary;
        // a copy of 2 bytes reaches 256.
        const unsigned lowBits = length == kShortestCopy ? kShortestCopyLowBits : dictionaryBits;
        const unsigned high = in.takeSymbol(kDistanceSymbols) << lowBits;
        if (!out.repeat(high + in.take(lowBits) + 1, length)) return false;
    }
    return false;
}

}  // namespace platform
