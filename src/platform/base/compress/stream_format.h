// The bit stream that `implode` writes and `explode` reads.
//
// Two header bytes (plain literals; the dictionary bits) are followed by bits, lowest first. A 0 announces an 8-bit
// literal. A 1 announces a copy: a length code with its extra bits, then a distance code with the distance's low bits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace platform::compress {

constexpr unsigned kPlainLiterals = 0;
constexpr unsigned kFewestDictionaryBits = 4;
constexpr unsigned kMostDictionaryBits = 6;
constexpr std::size_t kDictionarySize = 4096;

constexpr unsigned kShortestCopy = 2;
constexpr unsigned kShortestCopyLowBits = 2;  // every longer copy has as many as the header says
constexpr unsigned kLongestCopy = 518;
constexpr unsigned kEndOfStream = 519;  // in place of a length
constexpr unsigned kLongestCode = 8;

// Bits in the order in which they are sent: the lowest first.
struct Code {
    unsigned bits = 0;
    unsigned size = 0;
};

// A canonical Huffman code, from the number of symbols that have a code of 1, 2, 3... bits.
// The stream holds each code top bit first, with every bit inverted.
template <std::size_t Symbols>
constexpr std::array<Code, Symbols> canonicalCode(std::initializer_list<unsigned> symbolsOfSize) {
    std::array<Code, Symbols> codes;
    std::size_t symbol = 0;
    unsigned size = 0;
    unsigned next = 0;
    for (const unsigned count : symbolsOfSize) {
        ++size;
        next <<= 1;
        for (unsigned i = 0; i < count; ++i, ++next) {
            unsigned sent = 0;
            for (unsigned bit = 0; bit < size; ++bit) sent = sent << 1 | (~next >> bit & 1);
            codes[symbol++] = {sent, size};
        }
    }
    return codes;
}

constexpr auto kLengthCodes = canonicalCode<16>({0, 1, 3, 3, 4, 3, 2});
constexpr auto kDistanceCodes = canonicalCode<64>({0, 1, 0, 2, 4, 15, 26, 16});

// The lengths that a length symbol stands for: `base` plus the value of its extra bits.
struct LengthRange {
    unsigned base;
    unsigned extraBits;
};

// clang-format off
constexpr std::array<LengthRange, kLengthCodes.size()> kLengthRanges = {{
    {3, 0},  {2, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},   {9, 0},
    {10, 1}, {12, 2}, {16, 3}, {24, 4}, {40, 5}, {72, 6}, {136, 7}, {264, 8},
}};
// clang-format on

}  // namespace platform::compress
