// Reading and writing little-endian numbers and texts one after another, for formats whose parts vary in length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Reading past the end gives zeros and empty texts, and is remembered: read a whole structure, then ask `ok()`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::size_t position = 0) : bytes_(bytes) { seek(position); }

    bool ok() const { return ok_; }
    std::size_t position() const { return position_; }
    std::size_t left() const { return bytes_.size() - position_; }

    void seek(std::size_t position) {
        ok_ = ok_ && position <= bytes_.size();
        position_ = std::min(position, bytes_.size());
    }
    void skip(std::size_t count) { seek(position_ + count); }

    std::string_view bytes(std::size_t count) {
        const std::size_t start = position_;
        skip(count);
        return ok_ ? bytes_.substr(start, count) : std::string_view{};
    }

    // A field of fixed size whose text ends at its first zero, if it has one.
    std::string_view text(std::size_t size) {
        const std::string_view field = bytes(size);
        return field.substr(0, field.find('\0'));
    }
    std::string_view zeroEndedText() { return text(std::min(bytes_.find('\0', position_) - position_, left()) + 1); }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return number(4); }
    std::int16_t i16() { return static_cast<std::int16_t>(number(2)); }
    std::int32_t i32() { return static_cast<std::int32_t>(number(4)); }

private:
    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        int shift = 0;
        for (const char byte : bytes(size)) {
            value |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// Appends to a string. A number keeps only as many of its low bytes as its field has.
class ByteWriter {
public:
    explicit ByteWriter(std::string& bytes) : bytes_(bytes) {}

    ByteWriter& u8(std::integral auto value) { return number(static_cast<std::uint32_t>(value), 1); }
    ByteWriter& u16(std::integral auto value) { return number(static_cast<std::uint32_t>(value), 2); }
    ByteWriter& u32(std::integral auto value) { return number(static_cast<std::uint32_t>(value), 4); }

    ByteWriter& bytes(std::string_view more) {
        bytes_ += more;
        return *this;
    }
    ByteWriter& zeros(std::size_t count) {
        bytes_.append(count, '\0');
        return *this;
    }

    // A field of fixed size; the text is cut so that a zero always ends it.
    ByteWriter& text(std::string_view value, std::size_t size) {
        value = value.substr(0, size - 1);
        return bytes(value).zeros(size - value.size());
    }
    ByteWriter& zeroEndedText(std::string_view value) { return bytes(value).zeros(1); }

private:
    ByteWriter& number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i, value >>= 8) bytes_ += static_cast<char>(value & 0xFF);
        return *this;
    }

    std::string& bytes_;
};

}  // namespace platform
