// What stored records are made of. Both kinds of field have alignment 1, so a struct of them has no gaps and can be
// read from and written to a file as it is.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace records {

static_assert(std::endian::native == std::endian::little, "the data files hold their numbers low byte first");

// A record's place in its file, counted from 1; 0 means none. A posting's number is its record number.
using RecordNo = std::int32_t;

// Days since 31 December 1969; 0 means no date.
using DateNumber = int;

template <class T>
class Stored {
public:
    constexpr Stored() = default;
    constexpr Stored(T value) : bytes_(std::bit_cast<Bytes>(value)) {}

    constexpr T get() const { return std::bit_cast<T>(bytes_); }
    constexpr operator T() const { return get(); }

private:
    using Bytes = std::array<unsigned char, sizeof(T)>;
    Bytes bytes_{};
};

using Byte = std::uint8_t;
using Int16 = Stored<std::int16_t>;
using Int32 = Stored<std::int32_t>;
using Double = Stored<double>;
using Date = Stored<std::int16_t>;
using Link = Stored<RecordNo>;

// A text of Size - 1 characters and a zero. Assigning pads it with blanks, or cuts it. Reading never leaves the
// field, even when a damaged record lacks the zero.
template <std::size_t Size>
struct Text {
    static constexpr std::size_t kWidth = Size - 1;

    char bytes[Size]{};

    constexpr Text() = default;
    constexpr explicit Text(std::string_view text) { fill(text, ' '); }
    constexpr Text& operator=(std::string_view text) { return fill(text, ' '); }

    // For the few texts, such as paths, that are stored without blanks after them.
    constexpr void setUnpadded(std::string_view text) { fill(text, '\0'); }
    constexpr void pad() { fillFrom(view().size(), ' '); }

    // As stored, with its blanks.
    constexpr std::string_view view() const {
        const std::string_view all(bytes, kWidth);
        return all.substr(0, all.find('\0'));
    }
    constexpr operator std::string_view() const { return view(); }

    // Without the blanks after it.
    std::string str() const { return std::string(trim(view())); }
    constexpr bool blank() const { return trim(view()).empty(); }

    // Blanks at the end do not count.
    constexpr bool operator==(std::string_view other) const { return trim(view()) == trim(other); }
    template <std::size_t OtherSize>
    constexpr bool operator==(const Text<OtherSize>& other) const {
        return *this == other.view();
    }

private:
    static constexpr std::string_view trim(std::string_view text) {
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    constexpr Text& fill(std::string_view text, char filler) {
        const std::size_t kept = std::min(text.size(), kWidth);
        std::copy_n(text.data(), kept, bytes);
        return fillFrom(kept, filler);
    }

    constexpr Text& fillFrom(std::size_t kept, char filler) {
        std::fill(bytes + kept, bytes + kWidth, filler);
        bytes[kWidth] = '\0';
        return *this;
    }
};

using Code = Text<7>;   // an account's reference or a nominal code
using Name = Text<31>;  // a name, a line of an address, or details
using Address = std::array<Name, 5>;

// Bytes that the layout keeps and nothing reads.
template <std::size_t Size>
using Unused = std::array<Byte, Size>;

template <class Record>
concept StoredRecord = std::is_trivially_copyable_v<Record> && alignof(Record) == 1;

template <StoredRecord Record>
std::string_view bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace records
