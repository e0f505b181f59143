/*
 * Packs a stream by replacing bytes that came up before with copies from the last 4096 bytes.
 * `implode` asks `Matcher` for a copy at the place reached, sends that or a single literal through
 * `BitWriter`, and advances the matcher by as many bytes as it sent. `atEnd` has to come first in
 * each round, since it refills the buffer that the other calls read. The search takes the best of
 * a few candidates and does not look ahead for a better one. A refusal by the sink ends the loop
 * and makes the result false.
 */
#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/base/compress/compress.h"
#include "platform/base/compress/stream_format.h"

namespace platform {
namespace {

using namespace compress;

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::size_t kHashedBytes = 3;  // so also the shortest copy that is looked for
constexpr unsigned kHashBits = 13;
constexpr int kCandidatesTried = 8;

// The code of every length, with its extra bits.
constexpr auto kLengthWords = [] {
    // Lengths 0 and 1 keep empty words, as no symbol stands for them. Symbol 8 has code 4 in 5
    // bits and one extra bit, so length 10 becomes {4, 6} and length 11 becomes {4 | 1 << 5, 6},
    // which is {36, 6}.
    std::array<Code, kEndOfStream + 1> words;
    for (std::size_t symbol = 0; symbol < kLengthRanges.size(); ++symbol) {
        const auto [base, extraBits] = kLengthRanges[symbol];
        const Code code = kLengthCodes[symbol];
        for (unsigned extra = 0; extra < 1U << extraBits; ++extra)
            words[base + extra] = {code.bits | extra << code.size, code.size + extraBits};
    }
    return words;
}();

class BitWriter {
public:
    explicit BitWriter(const ByteSink& write) : write_(write) {}

    bool refused() const { return refused_; }

    // `code.bits` must have nothing set above `code.size`, or it would spoil the next code. At
    // most 7 bits wait here between calls and the longest word has 15, so 32 bits are ample.
    void put(Code code) {
        bits_ |= code.bits << held_;
        for (held_ += code.size; held_ >= 8; held_ -= 8, bits_ >>= 8) {
            block_[filled_++] = static_cast<std::uint8_t>(bits_);
            if (filled_ == block_.size()) flush();
        }
    }

    bool finish() {
        if (held_ > 0) put({0, 8 - held_});
        flush();
        return !refused_;
    }

private:
    void flush() {
        if (filled_ > 0 && !refused_) refused_ = !write_({block_.data(), filled_});
        // Emptied even after a refusal, so that later bytes still have room and are dropped.
        filled_ = 0;
    }

    const ByteSink& write_;
    std::array<std::uint8_t, kImplodedBlockSize> block_{};
    std::size_t filled_ = 0;
    unsigned bits_ = 0;
    unsigned held_ = 0;
    bool refused_ = false;
};

// How many bytes at the start of both are the same, up to `most`. A word at a time, since the records of a company's
// files hold long runs of blanks and noughts.
std::size_t sameBytes(const std::uint8_t* here, const std::uint8_t* there, std::size_t most) {
    using Word = std::uint64_t;
    std::size_t length = 0;
    for (; length + sizeof(Word) <= most; length += sizeof(Word)) {
        Word ours = 0, theirs = 0;
        std::memcpy(&ours, here + length, sizeof(Word));
        std::memcpy(&theirs, there + length, sizeof(Word));
        if (const Word differing = ours ^ theirs; differing != 0) {
            // The first byte in memory is the lowest of the word on a little-endian machine and
            // the highest on a big-endian one. 19 equal bits mean 2 equal bytes.
            const int sameBits =
                std::endian::native == std::endian::little ? std::countr_zero(differing) : std::countl_zero(differing);
            return length + static_cast<std::size_t>(sameBits) / CHAR_BIT;
        }
    }
    while (length < most && here[length] == there[length]) ++length;
    return length;
}

struct Copy {
    std::size_t length = 0;
    std::size_t distance = 0;
};

// The input, seen through a buffer that holds a dictionary behind the place reached and a longest copy ahead of it.
// Places that begin with the same three bytes are chained, newest first. Places count from 1, so that 0 is none.
class Matcher {
public:
    explicit Matcher(const ByteSource& read) : read_(read) {}

    bool atEnd() {
        if (!ended_ && end_ - place_ < kLongestCopy) refill();
        return place_ == end_;
    }

    std::uint8_t current() const { return *at(place_); }

    Copy longestCopy() const {
        const std::size_t most = std::min<std::size_t>(end_ - place_, kLongestCopy);
        if (most < kHashedBytes) return {};
        Copy best;
        const std::uint8_t* const here = at(place_);
        std::size_t earlier = newest_[hash(here)];
        // A chain leads to ever older places, so the first one beyond the dictionary ends it. A
        // slot of `before_` is reused 4096 places on, when its old place is out of reach.
        for (int tries = kCandidatesTried; tries > 0 && inDictionary(earlier) && best.length < most; --tries) {
            const std::uint8_t* const there = at(earlier);
            // Only a match that agrees at this byte can beat the best so far. On a tie the nearer
            // place stays.
            if (there[best.length] == here[best.length]) {
                const std::size_t length = sameBytes(here, there, most);
                if (length > best.length) best = {length, place_ - earlier};
            }
            earlier = before_[earlier % kDictionarySize];
        }
        return best;
    }

    void advance(std::size_t count) {
        for (; count > 0; --count, ++place_) {
            if (end_ - place_ < kHashedBytes) continue;
            std::size_t& newest = newest_[hash(at(place_))];
            before_[place_ % kDictionarySize] = newest;
            newest = place_;
        }
    }

private:
    static std::size_t hash(const std::uint8_t* bytes) {
        constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
        return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) * kGoldenRatio >> (32 - kHashBits);
    }

    const std::uint8_t* at(std::size_t place) const { return bytes_.data() + (place - first_); }
    bool inDictionary(std::size_t place) const { return place != 0 && place_ - place <= kDictionarySize; }

    void refill() {
        if (place_ - first_ > kDictionarySize) {
            std::copy(at(place_ - kDictionarySize), at(end_), bytes_.data());
            first_ = place_ - kDictionarySize;
        }
        while (!ended_ && end_ - place_ < kLongestCopy) {
            // Fewer than 4096 + 518 bytes are in use here, so the span has room and a count of 0
            // means the end of the input.
            const std::size_t count = read_(std::span(bytes_).subspan(end_ - first_));
            end_ += count;
            ended_ = count == 0;
        }
    }

    const ByteSource& read_;
    std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(kBufferSize);
    std::vector<std::size_t> newest_ = std::vector<std::size_t>(1 << kHashBits);
    std::vector<std::size_t> before_ = std::vector<std::size_t>(kDictionarySize);
    std::size_t first_ = 1;  // the place of the buffer's first byte
    std::size_t place_ = 1;
    std::size_t end_ = 1;
    bool ended_ = false;
};

void putLength(BitWriter& out, std::size_t length) {
    out.put({1, 1});
    out.put(kLengthWords[length]);
}

// Distance 100 is sent as 99: symbol 1 and low bits 35, since 1 * 64 + 35 = 99. Copies here have 3
// bytes or more, so the short form for 2 is not needed.
void putCopy(BitWriter& out, Copy copy) {
    const auto back = static_cast<unsigned>(copy.distance - 1);
    putLength(out, copy.length);
    out.put(kDistanceCodes[back >> kMostDictionaryBits]);
    out.put({back % (1U << kMostDictionaryBits), kMostDictionaryBits});
}

}  // namespace

bool implode(const ByteSource& read, const ByteSink& write) {
    BitWriter out(write);
    out.put({kPlainLiterals, 8});
    out.put({kMostDictionaryBits, 8});

    Matcher in(read);
    while (!out.refused() && !in.atEnd()) {
        // Different bytes can share a hash, so a match may be shorter than three bytes; a literal
        // is sent then.
        if (const Copy copy = in.longestCopy(); copy.length >= kHashedBytes) {
            putCopy(out, copy);
            in.advance(copy.length);
        } else {
            out.put({unsigned{in.current()} << 1, 9});
            in.advance(1);
        }
    }
    putLength(out, kEndOfStream);
    return out.finish();
}

}  // namespace platform
