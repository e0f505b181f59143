// Text above the platform layer is code page 1252, one byte a character. This compares, formats and converts it.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The order of key files: blank, punctuation, digits, letters ignoring case (the capital first on a tie), the rest.
[[nodiscard]] int lstrcmp(std::string_view left, std::string_view right);
[[nodiscard]] int lstrcmpi(std::string_view left, std::string_view right);
[[nodiscard]] bool equalIgnoringCase(std::string_view left, std::string_view right);

[[nodiscard]] char upperCase(char c);
[[nodiscard]] char lowerCase(char c);
[[nodiscard]] std::string upperCase(std::string_view text);
[[nodiscard]] std::string lowerCase(std::string_view text);

[[nodiscard]] constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] std::string_view trimmedRight(std::string_view text);
[[nodiscard]] std::string_view trimmed(std::string_view text);

// Exactly `width` characters: filled with blanks on the right, or cut.
[[nodiscard]] std::string padded(std::string_view text, std::size_t width);

// Every piece between separators, the empty ones too.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);

// The lines of a text file, whichever way they end.
[[nodiscard]] std::vector<std::string_view> splitLines(std::string_view text);

// The number that the text begins with, after any blanks; 0 when there is none.
[[nodiscard]] long long leadingInteger(std::string_view text);
[[nodiscard]] double leadingNumber(std::string_view text);

// printf into a string of any length, whatever the user's locale.
[[nodiscard, gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[nodiscard]] std::string vformat(const char* pattern, std::va_list values);

[[nodiscard]] char32_t toUnicode(char c);
[[nodiscard]] char fromUnicode(char32_t code, char otherwise = '?');
[[nodiscard]] std::string toUtf8(std::string_view text);
[[nodiscard]] std::string fromUtf8(std::string_view utf8);

// Paths stay in the system's own encoding. These turn one into text that a field or a box can show, and back without
// loss: a byte that the code page cannot show is written as "<D0>".
[[nodiscard]] std::string textFromPath(std::string_view path);
[[nodiscard]] std::string pathFromText(std::string_view text);

void OutputDebugString(std::string_view text);

}  // namespace platform
