// The bytes of a report file, and the functions that make them.
//
// A file is a header, a table of columns, and then records to its end. Positions are in characters or millimetres,
// so one file suits any printer. In the text of a line, each tab moves on to the next column.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/records/stored.h"

namespace print {

using Word = records::Stored<std::uint16_t>;

enum class Paging {
    ByHeight,
    KeepTogether,  // groups, and headings with their first lines, are not split between pages
};

constexpr std::string_view kPlainMagic = "KEST";
constexpr std::string_view kKeepTogetherMagic = "TSEK";

struct ReportHeader {
    records::Text<5> magic;
    records::Text<32> name;       // under which the report's printer, fonts and margins are remembered
    records::Text<128> savePath;  // where Save puts it
};
static_assert(sizeof(ReportHeader) == 165 && offsetof(ReportHeader, savePath) == 37);

// The word after the header: the number of columns, and this bit when they are placed in millimetres from the
// edge of the paper instead of in characters from the margin.
constexpr std::uint16_t kColumnsInMm = 0x8000;

constexpr std::uint16_t kCentred = 0x0001;
constexpr std::uint16_t kRightAligned = 0x0002;
constexpr std::uint16_t kNumericColumn = 0x2000;  // ruled on an underlined total line, and unquoted in CSV
constexpr std::uint16_t kTextColumn = 0x4000;     // never underlined on a total line
constexpr std::uint16_t kAmountColumn = kNumericColumn | kRightAligned;

// The last column has no width, and marks the right-hand end of the line.
struct ReportColumn {
    Word position;
    Word flags;
    Word width;  // for CSV, counting one for a separator; a first column without it rules CSV out
};
static_assert(sizeof(ReportColumn) == 6);

// A record is its length (which counts the kind and the payload), its kind, its payload, and its length again.
enum class ReportRecordKind : std::uint8_t {
    HeaderLine = 1,  // RowHead, text
    TitleLine,       // RowHead, text
    ColumnHeadingLine,
    GroupHeading,
    DetailLine,
    TotalLine,
    MessageLine,
    Rule,            // RuleHead, ColumnPairs
    HeadingShading,  // BoxesHead, the number of the column heading line from 1, ColumnPairs
    Bar,             // BoxesHead, ColumnPairs
    Logo,            // Alignment as a word, the path of a bitmap, a zero
    PageBreak,
    GroupBegin,
    GroupEnd,
    FieldAttributes,  // a count, FieldAttributeItems
};

enum class Alignment : std::uint16_t { Left, Centre, Right };

struct RowHead {
    Word row;  // of the page heading, from 0
    Word alignment;
};

struct RuleHead {
    Word penStyle;
    ReportRecordKind colourOf;  // the rule takes the colour of such lines
    Word penWidth;              // printer units
    Word count;
};
static_assert(sizeof(RuleHead) == 7);

enum class BoxShade : std::uint8_t { Black, LightGrey, DarkGrey };

struct BoxesHead {
    BoxShade shade;
    ReportRecordKind heightOf;
    Word count;
};

// From the position of one column to that of another.
struct ColumnPair {
    Word first;
    Word second;
};

enum class Style : std::uint8_t { Unchanged, Off, On };

// Restyles some columns of the next line.
struct FieldAttributeItem {
    Style bold;
    Style italic;
    Style strikeOut;
    Style underline;
    records::Byte takeColour;
    ReportRecordKind fontOf;  // 0 for none
    Word firstColumn;
    Word lastColumn;
};
static_assert(sizeof(FieldAttributeItem) == 10);

// Header and columns. A path that does not fit is stored as its file name alone, for which Save asks a folder.
std::string encodeReportStart(Paging paging, std::string_view name, std::string_view savePath,
                              std::span<const ReportColumn> columns, bool columnsInMm = false);

// A line of text, or a record without payload. What does not fit a record is cut.
std::string encodeRecord(ReportRecordKind kind, std::string_view payload = {});

// A HeaderLine or a TitleLine.
std::string encodeRow(ReportRecordKind kind, int row, Alignment alignment, std::string_view text);

std::string encodeRule(std::span<const ColumnPair> pairs, int penWidth = 1,
                       ReportRecordKind colourOf = ReportRecordKind::DetailLine, int penStyle = 0);

std::string encodeLogo(Alignment placement, std::string_view path);

}  // namespace print
