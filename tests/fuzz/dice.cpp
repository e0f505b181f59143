/*
 * Damages sound input in ways that a seed can repeat. The number of faults is drawn first, then
 * each fault gets a place, a length and a kind, and either overwrites bytes where they stand or
 * changes the length of the text. All choices draw from the one engine, so adding, dropping or
 * reordering a throw changes what every seed produces, and case numbers noted earlier no longer
 * repeat their failures.
 */
#include "fuzz/dice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "kit/records/stored.h"

namespace fuzz {
namespace {

constexpr int kMostDoublingsOfFaults = 6;
constexpr int kBytesForAFault = 40;  // with more, a small file would hardly ever get past its first check
constexpr int kLongestStretch = 300;

template <class T>
std::string stored(T value) {
    return std::string(records::bytesOf(records::Stored<T>(value)));
}

}  // namespace

// The values at which arithmetic overflows, tables end and parsers change their minds.
std::string Dice::awkwardBytes() {
    using Real = std::numeric_limits<double>;
    switch (below(6)) {
        case 0: return stored(pick<std::uint16_t>({0, 1, 100, 0x100, 0x7FFF, 0x8000, 0xFFFF}));
        case 1: return stored(pick<std::uint32_t>({0, 1, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF}));
        case 2: return stored(pick({Real::quiet_NaN(), Real::infinity(), Real::max(), Real::lowest(), 1e18, -1.0}));
        case 3:
            return pick<const char*>({",", "\"", "\n", "\t", "\f", "%s", "%n", "{", "}", "(", "-", "\\", "..", "="});
        case 4: return stored(static_cast<std::uint8_t>(below(20)));
        default: return stored(static_cast<std::uint8_t>(engine_()));
    }
}

// Replaces the rest of the first run of digits at or after the place. A place inside a number
// keeps its beginning: in "12345" from 2, only "345" goes. Without digits further on, nothing
// changes.
void Dice::changeNumberInText(std::string& bytes, std::size_t from) {
    constexpr const char* kDigits = "0123456789";
    const std::size_t start = bytes.find_first_of(kDigits, from);
    if (start == std::string::npos) return;
    bytes.replace(
        start, bytes.find_first_not_of(kDigits, start) - start,
        pick({"", "0", "-1", "13", "100", "32768", "2147483647", "-2147483648", "99999999999999999999", "1e308"}));
}

std::string Dice::damaged(std::string bytes) {
    const bool keepsItsShape = !oneIn(4);
    // The limit is a power of two from 1 to 64, held down by the size. A text of 200 bytes gets at
    // most 5 faults; one under 40 has a limit of 0 and still gets one.
    const std::size_t most =
        std::min<std::size_t>(1 << below(kMostDoublingsOfFaults + 1), bytes.size() / kBytesForAFault);
    for (int faults = 1 + below(most); faults > 0; --faults) {
        const std::size_t at = below(bytes.size());
        const std::size_t length = 1 + below(oneIn(2) ? 8 : kLongestStretch);
        const auto overwrite = [&](const std::string& with) {
            // Writes no further than the end, so the length stays the same: 8 bytes at place 98 of
            // 100 change only the last two.
            bytes.replace(at, with.size(), with, 0, bytes.size() - at);
        };
        const std::string stretch = bytes.substr(below(bytes.size()), length);

        // Kinds 0 to 7 keep the length, and 3 to 7 all write an awkward value. Kinds 8 to 12 cut,
        // insert or rewrite numbers, and come up only in the quarter of cases that may lose their
        // shape.
        switch (below(keepsItsShape ? 8 : 13)) {
            case 0: overwrite({static_cast<char>(bytes[at] ^ 1 << below(8))}); break;
            case 1: overwrite({static_cast<char>(bytes[at] + pick({-1, 1}))}); break;
            case 2: overwrite(oneIn(4) ? std::string(length, pick({'\0', '\xFF', 'A'})) : stretch.substr(0, 8)); break;
            case 8: bytes.erase(at, oneIn(3) ? std::string::npos : length); break;
            case 9: bytes.insert(at, stretch); break;
            case 10: bytes.insert(at, awkwardBytes()); break;
            case 11:
            case 12: changeNumberInText(bytes, at); break;
            default: overwrite(awkwardBytes());
        }
    }
    return bytes;
}

}  // namespace fuzz
