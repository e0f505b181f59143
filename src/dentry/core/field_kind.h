// The kinds of field: how each is stored, shown, read back and typed. Nothing here knows a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dentry {

enum class FieldKind : std::uint8_t {
    None = 0,
    Amount = 1,
    Text = 2,
    Integer = 3,
    Choice = 4,
    CheckMark = 5,
    Date = 6,
    ListBox = 7,
    ListView = 8,
    Heading = 9,      // a label in bold
    KeptChoice = 10,  // not emptied by RESETCTRLS
    Hundredths = 11,
    NoControl = 12,
    Long = 13,
    Caption = 14,
    Quantity = 15,  // in a grid, a tax code
    Code = 16,
    Digits = 17,
    ProductCode = 18,
    SignedAmount = 19,
    Grid = 20,
    YesNo = 21,
    FreeText = 22,
    Hours = 23,
    Balance = 24,  // with DR or CR
    Graph = 25,
    StoredAmount = 26,
    StoredText = 27,
    StoredInteger = 28,
    StoredLong = 29,
    RecordBuffer = 30,
};

// The type word of a field or column: its kind, its look-up and these flags.
struct FieldType {
    static constexpr std::uint16_t kDisplayOnly = 0x0020;
    static constexpr std::uint16_t kOwnStorage = 0x0800;  // the framework's, rather than a field of the client
    static constexpr std::uint16_t kMarked = 0x1000;      // means nothing to the framework
    static constexpr std::uint16_t kHidden = 0x2000;
    static constexpr std::uint16_t kArmed = 0x4000;      // the next change runs the change procedure
    static constexpr std::uint16_t kUnchecked = 0x8000;  // no check when the focus leaves

    static constexpr int kFiveBits = 0x1F;
    static constexpr int kPopupShift = 6;
    static constexpr int kNoPopup = 255;

    std::uint16_t word = 0;

    constexpr FieldKind kind() const { return static_cast<FieldKind>(word & kFiveBits); }
    constexpr int popupType() const { return kNoPopup + (word >> kPopupShift & kFiveBits); }
    constexpr bool has(std::uint16_t flag) const { return (word & flag) != 0; }
    constexpr void set(std::uint16_t flag, bool on = true) { word = on ? word | flag : word & ~flag; }
    // List views, grids and graphs are only recognised without any flag.
    constexpr bool isExactly(FieldKind plain) const { return word == static_cast<std::uint16_t>(plain); }
};

enum class Storage { None, Byte, Word, Long, Double, Text, Bytes };
enum class FieldControl { None, Edit, ComboBox, ListBox, Other };

// How a field is stored and shown.
struct FieldFormat {
    FieldKind kind = FieldKind::None;
    int width = 0;  // of a text, with its terminator; of a number, in characters; of a choice or buffer, in bytes
    int decimals = 2;
    bool blankWhenZero = false;
};

FieldControl controlOf(FieldKind kind);
Storage storageOf(const FieldFormat& format);
int storageSize(const FieldFormat& format);
// The most characters that may be typed; 0 for what is not typed.
int inputLimit(const FieldFormat& format);

// Values in storage, which may be unaligned. A number is converted to the storage's type, and a text is cut or padded
// to its width. The wrong sort of storage reads as nothing and is left alone.
double loadNumber(const void* data, Storage storage);
void storeNumber(void* data, Storage storage, double value);
std::string loadText(const void* data, const FieldFormat& format);  // without trailing blanks
void storeText(void* data, const FieldFormat& format, std::string_view text);

// What an edit field or caption shows for the stored value: plain while it is being edited.
std::string formatField(const void* data, const FieldFormat& format, bool focused);
// Stores what an edit field's text stands for.
void parseField(void* data, const FieldFormat& format, std::string_view text);
// Reads "1:30" or "1.5" as hours; nothing for more than 59 minutes.
std::optional<double> parseHours(std::string_view text);

// An edit control's text, and the part of it that the next character replaces.
struct Typing {
    std::string_view text;
    int selectionStart = 0;
    int selectionEnd = 0;
};
// The character to insert for the one typed, or 0 to refuse it. A money field takes whatever is typed, so that what
// it cannot read is seen and refused as a whole, rather than losing characters and keeping the digits between them.
char filterCharacter(FieldKind kind, bool inGrid, const Typing& typing, char character);

// Amounts, signed amounts and balances; a grid's amount columns are of the first two.
bool isMoneyKind(FieldKind kind);
// Whether a money field's text says a number: figures with one decimal point at most, with a minus sign before them
// where the kind may be negative, and DR or CR after a balance. Blanks around it are allowed, and so is no text.
bool readsAsNumber(FieldKind kind, std::string_view text);
// Whether the text says a number, but one below nought where the field takes none: a case of its own for the user.
bool readsAsNegative(FieldKind kind, std::string_view text);

}  // namespace dentry
