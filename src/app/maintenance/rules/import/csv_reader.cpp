/*
 * Reads a file block by block and hands on its lines, then splits a line into fields, quoted or
 * plain. The splitter consumes the line from the front, so each call to next() goes on where the
 * last one stopped, even after a fault.
 */
#include "app/maintenance/rules/import/csv_reader.h"

#include <algorithm>

#include "app/res/texts/import.h"

namespace app::importing {
namespace {

constexpr std::size_t kLongestLine = 2047;
constexpr std::size_t kLongestField = 31;
constexpr std::size_t kBlockSize = 64 * 1024;

constexpr bool isControlCharacter(unsigned char c) {
    return c < ' ' || c == '\x7F';
}

}  // namespace

Fault forEachLine(const platform::File& file, const std::function<void(int, std::string_view)>& visit) {
    std::string block(kBlockSize, '\0');
    std::string line;
    int number = 1;
    for (std::int64_t offset = 0;; offset += kBlockSize) {
        const auto count = file.read(offset, block.data(), block.size());
        if (!count) return msg::ImportDiskError;

        // The line is kept outside the block loop, so one that crosses a block boundary is put
        // together whole.
        for (const char c : std::string_view(block).substr(0, *count)) {
            if (!isControlCharacter(c)) line += c;
            if (line.size() > kLongestLine) return msg::ImportLineTooLong;
            if (c != '\n') continue;
            if (!line.empty()) visit(number, line);
            line.clear();
            // Empty lines are counted though not visited, so the numbers match the file.
            ++number;
        }
        if (*count < block.size()) break;
    }
    if (!line.empty()) visit(number, line);
    return {};
}

Fault FieldSplitter::next(std::string_view& field) {
    afterComma_ = false;
    const bool quoted = rest_.starts_with('"');
    if (quoted) rest_.remove_prefix(1);

    const std::size_t end = std::min(rest_.find_first_of(quoted ? "\"" : "\","), rest_.size());
    if (end > kLongestField) return stopAt(kLongestField + 1, msg::ImportFieldTooLong);
    field = rest_.substr(0, end);
    rest_.remove_prefix(end);

    if (quoted && rest_.empty()) return msg::ImportIncomplete;
    // In ab"cd the quote is dropped with what precedes it, and cd is read as the next field.
    if (!quoted && rest_.starts_with('"')) return stopAt(1, msg::ImportStrayQuote);
    if (quoted) rest_.remove_prefix(1);
    if (rest_.empty()) return {};
    if (!rest_.starts_with(',')) return msg::ImportMissingComma;
    rest_.remove_prefix(1);
    // Makes "a," two fields: the rest is empty, but atEnd() stays false for one more call.
    afterComma_ = true;
    return {};
}

Fault FieldSplitter::stopAt(std::size_t place, Msg fault) {
    rest_.remove_prefix(place);
    return fault;
}

}  // namespace app::importing
