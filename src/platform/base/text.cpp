/*
 * Orders, folds, cuts, parses and formats strings of one byte a character, and converts them to
 * and from UTF-8. Ordering rests on a rank table built at compile time; case mapping rests on two
 * parallel strings for the irregular letters and a fixed distance for the others. Conversion goes
 * by way of Unicode codes: a byte is looked up to get its code, and a character taken off UTF-8 is
 * looked up the other way. The path functions add escapes on top of these steps. The one object
 * kept between calls is the locale used for formatting.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

// The one stretch of the code page that differs from Unicode's first 256 characters.
constexpr unsigned kFirstSpecial = 0x80;
// Indexed by the byte less 0x80, so the order and the full 32 entries matter. The five bytes
// without a character here stand for their own value.
constexpr std::u32string_view kSpecials = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

// Accented letters outside the regular block, each capital above its small letter.
constexpr std::string_view kOddCapitals = "\x8A\x8C\x8E\x9F";
// Position links the two strings: the letter found at one index in either is answered by the same
// index in the other. The last pair, 9F and FF, is not the usual 0x20 or even 0x10 apart.
constexpr std::string_view kOddSmalls = "\x9A\x9C\x9E\xFF";
constexpr int kCaseDistance = 'a' - 'A';

// Takes an int because upperCase passes a byte less 0x20, which may be negative. Leaving out 0xD7,
// the multiplication sign, also keeps 0xF7, the division sign, from being changed.
constexpr bool isRegularCapital(int byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}

// Each character's place in the order of key files. A letter's two cases share one.
constexpr std::array<short, 256> kRank = [] {
    // Bands lie 256 apart, so adding a byte can't carry a character into the next one. 'a' and 'A'
    // both get 512 + 65 = 577, and '0' gets 256 + 48 = 304.
    enum Band : short { Punctuation = 0, Digit = 256, Letter = 512, Rest = 768 };
    std::array<short, 256> rank{};
    for (int c = 0; c < 256; ++c) {
        const int capital = c >= 'a' && c <= 'z' ? c - kCaseDistance : c;
        Band band = c >= ' ' && c <= '~' ? Punctuation : Rest;
        if (c >= '0' && c <= '9') band = Digit;
        if (capital >= 'A' && capital <= 'Z') band = Letter;
        rank[c] = static_cast<short>(band + capital);
    }
    return rank;
}();

int compareRanks(std::string_view left, std::string_view right) {
    for (std::size_t i = 0; i < left.size() && i < right.size(); ++i)
        if (const int difference = kRank[byteOf(left[i])] - kRank[byteOf(right[i])]) return difference;
    // With no difference in the shared length, the shorter text comes first.
    return (left.size() > right.size()) - (left.size() < right.size());
}

std::string_view numberPart(std::string_view text) {
    // In text of blanks alone the search gives npos, which min turns into the whole length. The
    // plus sign goes next because from_chars does not accept one.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

// Takes one character off the front of UTF-8 text. Of a malformed one it takes a single byte and gives nothing.
std::optional<char32_t> takeCharacter(std::string_view& utf8) {
    // The text must not be empty.
    const unsigned lead = byteOf(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;

    // Leads from 0x80 to 0xC1 get 0 here: they are continuation bytes or could only begin an
    // overlong form.
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (following == 0 || following > utf8.size()) return std::nullopt;
    // Keeps the lead's own bits, fewer as more bytes follow. For E2 82 AC, E2 leaves 2, then 82
    // makes 0x82 and AC makes 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char c : utf8.substr(0, following)) {
        if ((byteOf(c) & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byteOf(c) & 0x3F);
    }
    // The continuation bytes go only once they have all been checked, so after a failure the next
    // call begins right behind the lead.
    utf8.remove_prefix(following);
    return code;
}

constexpr std::size_t kEscapeLength = std::string_view("<D0>").size();

std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < kEscapeLength || text[0] != '<' || text[3] != '>') return std::nullopt;
    unsigned char byte = 0;
    // Both digits must be used up, so "<4G>" is not an escape.
    if (std::from_chars(&text[1], &text[3], byte, 16).ptr != &text[3]) return std::nullopt;
    if (byte < 0x80 && byte != '<') return std::nullopt;  // so that no escape can hide a separator
    return static_cast<char>(byte);
}

}  // namespace

int lstrcmp(std::string_view left, std::string_view right) {
    const int order = compareRanks(left, right);
    // Texts of equal rank are told apart by their bytes, so "ABC" comes before "abc" and 0 means
    // identical.
    return order != 0 ? order : left.compare(right);
}

int lstrcmpi(std::string_view left, std::string_view right) {
    // The table joins only the cases of a to z, so accented letters have to be folded before
    // ranking.
    return compareRanks(upperCase(left), upperCase(right));
}

bool equalIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) { return upperCase(a) == upperCase(b); });
}

char upperCase(char c) {
    if (const auto at = kOddSmalls.find(c); at != std::string_view::npos) return kOddCapitals[at];
    return isRegularCapital(byteOf(c) - kCaseDistance) ? static_cast<char>(c - kCaseDistance) : c;
}

char lowerCase(char c) {
    if (const auto at = kOddCapitals.find(c); at != std::string_view::npos) return kOddSmalls[at];
    return isRegularCapital(byteOf(c)) ? static_cast<char>(c + kCaseDistance) : c;
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upperCase(c);
    return result;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = lowerCase(c);
    return result;
}

std::string_view trimmedRight(std::string_view text) {
    // For blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return trimmedRight(text);
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

// The pieces point into the caller's text, which must outlive them. Empty text gives one empty
// piece, so the result always has a last element.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    auto lines = split(text, '\n');
    // A final line break ends the last line and does not begin another; empty text has no lines.
    if (lines.back().empty()) lines.pop_back();
    for (auto& line : lines)
        if (line.ends_with('\r')) line.remove_suffix(1);
    return lines;
}

long long leadingInteger(std::string_view text) {
    text = numberPart(text);
    long long value = 0;
    // from_chars leaves the value alone when it finds no number or one out of range, so both give
    // 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double leadingNumber(std::string_view text) {
    text = numberPart(text);
    text = text.substr(0, text.find_first_not_of("-.0123456789"));  // "inf", "nan" and "1e9" are not amounts
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string format(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    std::string text = vformat(pattern, values);
    va_end(values);
    return text;
}

std::string vformat(const char* pattern, std::va_list values) {
    // The user's locale could change the decimal point. uselocale affects this thread only, and
    // the earlier locale is put back before returning.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t usersLocale = uselocale(plain);

    std::array<char, 256> room{};
    std::va_list again;
    // The first vsnprintf uses up the argument list, so a second pass needs its own copy.
    va_copy(again, values);
    const auto length =
        static_cast<std::size_t>(std::max(std::vsnprintf(room.data(), room.size(), pattern, values), 0));
    std::string text(room.data(), std::min(length, room.size()));
    // The length leaves out the closing zero: 255 characters fit the room, 256 need the second
    // pass.
    if (length >= room.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, pattern, again);
    }
    va_end(again);

    uselocale(usersLocale);
    return text;
}

char32_t toUnicode(char c) {
    // Below 0x80 the unsigned subtraction wraps to a huge number, so one comparison rejects bytes
    // on both sides of the stretch.
    const unsigned special = byteOf(c) - kFirstSpecial;
    return special < kSpecials.size() ? kSpecials[special] : byteOf(c);
}

char fromUnicode(char32_t code, char otherwise) {
    // Codes equal to their own byte pass straight through. U+0080 does not, as byte 0x80 means
    // U+20AC, so it ends as `otherwise`.
    if (code <= 0xFF && toUnicode(static_cast<char>(code)) == code) return static_cast<char>(code);
    const auto at = kSpecials.find(code);
    return at == std::u32string_view::npos ? otherwise : static_cast<char>(kFirstSpecial + at);
}

std::string toUtf8(std::string_view text) {
    std::string utf8;
    const auto put = [&](char32_t byte) { utf8 += static_cast<char>(byte); };
    for (const char c : text) {
        const char32_t code = toUnicode(c);
        if (code >= 0x800) {
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
        } else if (code >= 0x80) {
            put(0xC0 | code >> 6);
        }
        put(code < 0x80 ? code : 0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) text += fromUnicode(takeCharacter(utf8).value_or('?'));
    return text;
}

std::string textFromPath(std::string_view path) {
    std::string text;
    while (!path.empty()) {
        const std::string_view rest = path;
        // A malformed character and one the code page lacks both come out as 0, and both are
        // escaped.
        const char shown = fromUnicode(takeCharacter(path).value_or(0), 0);
        // Text that already looks like an escape has its bracket escaped: "<D0>" becomes
        // "<3C>D0>".
        if (shown != 0 && !escapedByte(rest)) {
            text += shown;
            continue;
        }
        for (const char byte : rest.substr(0, rest.size() - path.size())) text += format("<%02X>", byteOf(byte));
    }
    return text;
}

std::string pathFromText(std::string_view text) {
    std::string path;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        path += byte ? std::string(1, *byte) : toUtf8(text.substr(0, 1));
        text.remove_prefix(byte ? kEscapeLength : 1);
    }
    return path;
}

void OutputDebugString(std::string_view text) {
    std::fputs(toUtf8(text).c_str(), stderr);
}

}  // namespace platform
