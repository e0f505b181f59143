// Texts of fixed width, the codes of transaction types, and records as lines of separated values.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/records/posting.h"

namespace utils {

// Pads or cuts the text to fill a field of `size` bytes, one of which is its zero.
void FILLUP(std::string& text, int size);

// Removes the blanks at the end, and gives the length that the text had.
std::size_t CLEANUP(std::string& text);

[[nodiscard]] std::string STRINGCHAR(int count, char character);

// "SI" and back. Empty, and TransactionType::None, when there is no such type.
[[nodiscard]] std::string_view TRANTYPE(records::TransactionType type);
[[nodiscard]] records::TransactionType TYPETRAN(std::string_view code);

// A run of values of one type in a record.
struct FieldRun {
    enum class Type { Int16 = 1, Int32, Byte, Double, Text };

    Type type;
    int count;  // for a text being written out, the width of its field
};

// Each value is followed by the separator. Texts read back are packed one after another, each with its zero.
// Both fail on an unknown type and on a record too short for the layout.
[[nodiscard]] bool RECORDTOSTRING(char separator, std::span<const FieldRun> layout, std::string& text,
                                  std::string_view record);
[[nodiscard]] bool STRINGTORECORD(char separator, std::span<const FieldRun> layout, std::string_view text,
                                  std::span<char> record);

[[gnu::format(printf, 1, 2)]] void _DEBUG(const char* pattern, ...);

}  // namespace utils
