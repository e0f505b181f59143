// Amounts in English words, as they are written on a cheque.
#pragma once

#include <string>

namespace app {

// 0 to 19 are those numbers, and 20 to 27 are twenty to ninety. A blank follows, or a hyphen after one of the tens.
[[nodiscard]] std::string NumberWord(int index, bool hyphen = false);

// Taken from the value's first eight decimals, so that 2.9999999999 counts as 3.
[[nodiscard]] double WholePart(double value);

// Appends one group of three digits: 0 is the units, 1 the thousands and 2 the millions. `remainder` is what the
// groups after it hold.
void AppendGroupWords(int group, int highestGroup, int value, double remainder, std::string& text);

// "One hundred twenty Pounds and 50p"; empty for nothing.
[[nodiscard]] std::string amountInWords(double amount);

}  // namespace app
