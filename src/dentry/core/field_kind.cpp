/*
 * Converts field values between storage and text, and decides which characters may be typed, all
 * from a field's kind and format. One table gives the kinds their control, storage and permitted
 * characters, and the sizes, loads and stores are derived from it, so a buffer must be read with
 * the same format it was written with. formatField leads from storage to text and parseField back
 * again. Typing is judged twice over: filterCharacter looks at single characters, while money
 * fields let printable ones through and have their whole text judged by readsAsNumber.
 */
#include "dentry/core/field_kind.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "dentry/services.h"
#include "platform/base/text.h"

using namespace platform;

namespace dentry {

namespace {

constexpr int kDateWidth = 11;
// Fixed for quantities and hours read from text, whatever decimals the format names.
constexpr int kQuantityDecimals = 3;
constexpr int kMoneyDecimals = 2;
constexpr int kSideWidth = 3;  // " DR" or " CR"
constexpr int kMinutesInHour = 60;
constexpr int kLastMinute = kMinutesInHour - 1;  // above it, even by a fraction, typed minutes are refused

enum class Characters { Any, Digits, Alphanumeric };

struct KindRule {
    FieldKind kind;
    FieldControl control;
    Storage storage;
    Characters characters = Characters::Any;
    std::string_view others = {};  // that may be typed as well
    // Each character is counted on its own, so an Hours text may hold one point and one colon
    // together.
    std::string_view once = {};    // and those of which the text may hold only one
};

using enum FieldKind;
constexpr FieldControl kEdit = FieldControl::Edit;

constexpr KindRule kRules[] = {
    {Amount, kEdit, Storage::Double, Characters::Digits, "", "."},
    {Text, kEdit, Storage::Text},
    {Integer, kEdit, Storage::Word, Characters::Digits},
    {Choice, FieldControl::ComboBox, Storage::Word},
    {CheckMark, FieldControl::Other, Storage::Byte},
    {Date, kEdit, Storage::Text, Characters::Digits, "-/"},
    {ListBox, FieldControl::ListBox, Storage::None},
    {KeptChoice, FieldControl::ComboBox, Storage::Word},
    {Hundredths, kEdit, Storage::Word, Characters::Digits, "", "."},
    {NoControl, FieldControl::None, Storage::None},
    {Long, kEdit, Storage::Long, Characters::Digits},
    {Caption, FieldControl::Other, Storage::Text},
    {Quantity, kEdit, Storage::Double, Characters::Digits, "", ".:"},
    {Code, kEdit, Storage::Text, Characters::Alphanumeric},
    {Digits, kEdit, Storage::Text, Characters::Digits},
    {ProductCode, kEdit, Storage::Text, Characters::Alphanumeric, "./*-"},
    {SignedAmount, kEdit, Storage::Double, Characters::Digits, "", ".-"},
    {YesNo, FieldControl::None, Storage::None},
    {FreeText, kEdit, Storage::Text},
    {Hours, kEdit, Storage::Double, Characters::Digits, "", ".:"},
    {Balance, kEdit, Storage::Double, Characters::Digits, "", "."},
    {StoredAmount, FieldControl::None, Storage::Double},
    {StoredText, FieldControl::None, Storage::Text},
    {StoredInteger, FieldControl::None, Storage::Word},
    {StoredLong, FieldControl::None, Storage::Long},
    {RecordBuffer, FieldControl::None, Storage::Bytes},
};

// Kinds without a row, such as Grid or Heading, count as some other control with no storage. The
// rule is returned by value because that fallback is a temporary.
KindRule ruleOf(FieldKind kind) {
    const auto* found =
        std::find_if(std::begin(kRules), std::end(kRules), [&](auto& rule) { return rule.kind == kind; });
    return found != std::end(kRules) ? *found : KindRule{kind, FieldControl::Other, Storage::None};
}

template <class T>
T load(const void* data) {
    T value;
    // Copied byte by byte because the data may be unaligned, where reading through a cast pointer
    // would be undefined.
    std::memcpy(&value, data, sizeof value);
    return value;
}

template <class T>
void store(void* data, T value) {
    std::memcpy(data, &value, sizeof value);
}

bool contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

std::string formatFixed(double value, int decimals) {
    return format("%.*f", decimals, value);
}

// filterCharacter lets these control codes through before it asks any rule, so they work even in a
// field that takes only digits.
bool isEditingKey(char character) {
    return contains("\x01\x02\x03\x04\x08\x09\x0C\x0D\x10\x11\x12\x13\x14\x1B", character);
}

std::string rightAligned(std::string text, int width, int blanksPerPlace) {
    // A text already wider than the field is kept whole, not cut. "12.50" in width 8 lacks 3
    // places, which at 2 blanks each gives 6 blanks.
    const int missing = std::max(width - static_cast<int>(text.size()), 0);
    return text.insert(0, missing * blanksPerPlace, ' ');
}

// A digit is as wide as two blanks, and a minus sign about as wide as one.
std::string formatAmount(double value, const FieldFormat& format) {
    std::string text = rightAligned(formatFixed(value, format.decimals), format.width, 2);
    // The minus was counted as a full digit, worth two blanks, but takes about one, so one blank
    // is put back. -5.00 in width 8 gets 6 blanks and then a seventh.
    if (format.kind == SignedAmount && contains(text, '-')) text.insert(0, 1, ' ');
    return text;
}

// The side stands for the sign, so the figure itself is absolute. -12.5 in width 12 leaves 9
// places for "12.50", giving 8 blanks, the figure and " CR". A zero gets three blanks instead,
// which keep its place for the side.
std::string formatBalance(double value, int width) {
    const char* side = utils::isNegative(value) ? " CR" : utils::isPositive(value) ? " DR" : "   ";
    return rightAligned(formatFixed(std::abs(value), kMoneyDecimals), width - kSideWidth, 2) + side;
}

bool accepts(FieldKind kind, bool inGrid, const Typing& typing, char character) {
    // Clamped because substr throws for a start beyond the text. The selected part belongs to
    // neither half, as the character will replace it: with "12.5" and ".5" selected, a new point
    // is accepted.
    const std::size_t start = std::clamp<int>(typing.selectionStart, 0, typing.text.size());
    const std::size_t end = std::clamp<int>(typing.selectionEnd, start, typing.text.size());
    const std::string_view before = typing.text.substr(0, start);
    const std::string_view after = typing.text.substr(end);

    // Answers for the money kinds before the table is consulted.
    if (isMoneyKind(kind)) return static_cast<unsigned char>(character) >= ' ';
    if (kind == YesNo) return contains("YN", upperCase(character));
    if (kind == Quantity && inGrid) {
        // A tax code is a T followed by digits. Nothing but a T may be put at the front, and not
        // before another T. A small t passes here, and filterCharacter makes it a capital.
        if (before.empty()) return upperCase(character) == 'T' && !after.starts_with('T');
        return upperCase(before.front()) == 'T' && isDigit(character);
    }

    const KindRule rule = ruleOf(kind);
    if (contains(rule.once, character)) return !contains(before, character) && !contains(after, character);
    const bool letter = upperCase(character) >= 'A' && upperCase(character) <= 'Z';
    return rule.characters == Characters::Any || isDigit(character) || contains(rule.others, character) ||
           (letter && rule.characters == Characters::Alphanumeric);
}

}  // namespace

FieldControl controlOf(FieldKind kind) {
    return ruleOf(kind).control;
}

// A combo box field of width 1 keeps its choice in one byte, and of any other width in a Word.
Storage storageOf(const FieldFormat& format) {
    const KindRule rule = ruleOf(format.kind);
    return rule.control == FieldControl::ComboBox && format.width == 1 ? Storage::Byte : rule.storage;
}

int storageSize(const FieldFormat& format) {
    switch (storageOf(format)) {
        case Storage::None: return 0;
        case Storage::Byte: return sizeof(std::int8_t);
        case Storage::Word: return sizeof(std::int16_t);
        case Storage::Long: return sizeof(std::int32_t);
        case Storage::Double: return sizeof(double);
        // The size includes the terminator. It is at least 1, so that callers who subtract the
        // terminator never go below zero. A date ignores the format's width and takes 10
        // characters and a terminator.
        case Storage::Text: return format.kind == Date ? kDateWidth : std::max(format.width, 1);
        case Storage::Bytes: return format.width;
    }
    return 0;
}

int inputLimit(const FieldFormat& format) {
    if (controlOf(format.kind) != FieldControl::Edit) return 0;
    // A text of width 20 accepts 19 characters, leaving a byte for the terminator. A number's
    // width is already in characters.
    return storageOf(format) == Storage::Text ? storageSize(format) - 1 : format.width;
}

double loadNumber(const void* data, Storage storage) {
    switch (storage) {
        case Storage::Byte: return load<std::int8_t>(data);
        case Storage::Word: return load<std::int16_t>(data);
        case Storage::Long: return load<std::int32_t>(data);
        case Storage::Double: return load<double>(data);
        default: return 0;
    }
}

void storeNumber(void* data, Storage storage, double value) {
    // Whole-number storage takes the nearest value, with halves going away from zero: 2.5 is
    // stored as 3 and -2.5 as -3.
    const long long whole = std::llround(value);
    switch (storage) {
        case Storage::Byte: return store(data, static_cast<std::int8_t>(whole));
        case Storage::Word: return store(data, static_cast<std::int16_t>(whole));
        case Storage::Long: return store(data, static_cast<std::int32_t>(whole));
        case Storage::Double: return store(data, value);
        default: return;
    }
}

std::string loadText(const void* data, const FieldFormat& format) {
    if (storageOf(format) != Storage::Text) return {};
    const char* characters = static_cast<const char*>(data);
    // The search stops one short of the storage size, so a buffer without a terminator is not read
    // past its end.
    return std::string(trimmedRight({characters, std::find(characters, characters + storageSize(format) - 1, '\0')}));
}

void storeText(void* data, const FieldFormat& format, std::string_view text) {
    if (storageOf(format) != Storage::Text) return;
    // The whole storage is written each time: in width 6, "AB" becomes "AB", three blanks and the
    // terminator, and nothing of a longer earlier text remains.
    const std::string filled = padded(text, storageSize(format) - 1);
    std::memcpy(data, filled.c_str(), filled.size() + 1);
}

std::string formatField(const void* data, const FieldFormat& format, bool focused) {
    const Storage storage = storageOf(format);
    if (storage == Storage::Text) return loadText(data, format);

    double value = loadNumber(data, storage);
    // Rounded before the test for zero, so that -0.004 counts as zero and is not shown as a
    // credit.
    if (format.kind == Balance) value = ROUND(value, kMoneyDecimals);
    const bool zero = utils::isZero(value);
    if (zero) value = 0;  // never "-0.00"

    switch (format.kind) {
        case Integer:
        // Zero is blank for these kinds even when blankWhenZero is off.
        case Long: return zero ? "" : formatFixed(value, 0);
        // Stored as a count of hundredths: 150 is shown as "1.50".
        case Hundredths: return formatFixed(value * 0.01, kMoneyDecimals);
        case Quantity: return rightAligned(formatFixed(value, kQuantityDecimals), focused ? 0 : format.width, 1);
        default: break;
    }
    // While focused, a balance has no side and shows its sign instead, as in "-12.50". This comes
    // before the blankWhenZero test, so a focused zero is returned as figures, and takeFocus
    // blanks it itself.
    if (focused) return formatFixed(value, format.kind == Balance ? kMoneyDecimals : format.decimals);
    if (zero && format.blankWhenZero) return "";
    return format.kind == Balance ? formatBalance(value, format.width) : formatAmount(value, format);
}

void parseField(void* data, const FieldFormat& format, std::string_view text) {
    const Storage storage = storageOf(format);
    const auto keep = [&](double value) { storeNumber(data, storage, value); };
    switch (format.kind) {
        case Amount:
        case SignedAmount: return keep(ROUND(LATOF(text), format.decimals));
        case Quantity: return keep(ROUND(LATOF(text), kQuantityDecimals));
        case Integer:
        case Long: return keep(LATOL(text));
        // Rounded to the nearest hundredth, not cut: 0.29 is 28.999... hundredths as a double, and means 29.
        case Hundredths: return keep(LATOF(text) * 100);
        case Balance: {
            const bool credit = text.find("CR") != std::string_view::npos;
            return keep(ROUND(credit ? -LATOF(text) : LATOF(text), kMoneyDecimals));
        }
        case Hours:
            // When the minutes are refused nothing is stored, and the field keeps its earlier
            // value.
            if (const std::optional<double> hours = parseHours(text)) keep(*hours);
            return;
        // Kinds without text storage also arrive here, and storeText leaves their data alone.
        default: return storeText(data, format, text);
    }
}

// The minutes are rounded to hundredths of an hour before they are added: "1:30" gives 1.5, and
// "1:20" gives 1.33 rather than 1.333. Text without a colon is read as decimal hours.
std::optional<double> parseHours(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return ROUND(LATOF(text), kQuantityDecimals);

    const double minutes = LATOF(text.substr(colon + 1));
    if (minutes > kLastMinute) return std::nullopt;
    const double fraction = ROUND(minutes / kMinutesInHour, 2);
    return ROUND(LATOF(text.substr(0, colon)) + fraction, kQuantityDecimals);
}

bool isMoneyKind(FieldKind kind) {
    return kind == Amount || kind == SignedAmount || kind == Balance;
}

bool readsAsNumber(FieldKind kind, std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return true;
    // The length test keeps the subtraction in substr from wrapping round on a one-character text.
    if (kind == Balance && text.size() >= kSideWidth - 1) {
        const std::string side = upperCase(text.substr(text.size() - (kSideWidth - 1)));
        if (side == "DR" || side == "CR") text = trimmedRight(text.substr(0, text.size() - side.size()));
    }
    // One minus sign is removed, and a second fails the count below. An Amount keeps its minus and
    // so fails there too.
    if (kind != Amount && text.starts_with('-')) text.remove_prefix(1);

    const auto digits = std::count_if(text.begin(), text.end(), [](char each) { return isDigit(each); });
    const auto points = std::count(text.begin(), text.end(), '.');
    // Everything left must be a digit or the single point, with at least one digit: "12.5" passes,
    // while "1,5", "." and a bare "DR" do not.
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

bool readsAsNegative(FieldKind kind, std::string_view text) {
    // Judged as a SignedAmount because that kind allows the minus: "-5" is true here, "-5x" is
    // not. Kinds other than Amount give false, so the user gets the separate warning only where a
    // minus is the whole trouble.
    return kind == Amount && trimmed(text).starts_with('-') && readsAsNumber(SignedAmount, text);
}

char filterCharacter(FieldKind kind, bool inGrid, const Typing& typing, char character) {
    if (isEditingKey(character)) return character;
    if (!accepts(kind, inGrid, typing, character)) return 0;
    // Capitals are forced only in a grid. Outside one, a Code keeps the case in which it was
    // typed.
    const bool inCapitals = inGrid && (kind == Quantity || kind == Code || kind == ProductCode || kind == YesNo);
    return inCapitals ? upperCase(character) : character;
}

}  // namespace dentry
