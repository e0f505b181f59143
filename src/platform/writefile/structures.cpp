/*
 * Converts the header, the formats and the section to and from their stored bytes. A whole form
 * with all its bytes is the basis of each format: writing drops the end that matches the default's
 * whole form, and reading lays the stored bytes over that same form. Both directions must
 * therefore keep the same field order and widths. A change to a whole form also changes what
 * shortened formats mean.
 */
#include "platform/writefile/structures.h"

#include "platform/base/byte_stream.h"

namespace writefile {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

constexpr std::uint16_t kToolMark = 0xAB00;
constexpr std::size_t kHeaderGap = 66;

constexpr int kBold = 0x01;
constexpr int kItalic = 0x02;
constexpr int kUnderline = 0x01;
constexpr int kFontShift = 2;
constexpr std::size_t kLowFonts = 64;  // the low six bits of a font's number share a byte with bold and italic
// Three high bits and six low ones number 512 fonts, which is kMaxFonts.
constexpr int kHighFontBits = 0x07;

// Two bits give 0 to 3, and each is an Alignment, so the cast on reading gives a named value.
constexpr int kAlignmentBits = 0x03;
constexpr std::size_t kStoredTabStops = 14;

// Font 70 in bold is stored as 6 << 2 | 1, or 25, in the second byte and as 1 in the fifth.
// Reading gives 1 * 64 + (25 >> 2), which is 70 again.
std::string wholeCharFormat(const CharFormat& format, std::size_t fontNumber) {
    std::string bytes;
    ByteWriter(bytes)
        .u8(1)
        .u8((format.bold ? kBold : 0) | (format.italic ? kItalic : 0) | fontNumber % kLowFonts << kFontShift)
        .u8(format.halfPoints)
        .u8(format.underline ? kUnderline : 0)
        .u8(fontNumber / kLowFonts)
        .u8(format.raised);
    return bytes;
}

std::string wholeParagraphFormat(const ParagraphFormat& format) {
    std::string bytes;
    ByteWriter out(bytes);
    out.u8(61).u8(static_cast<int>(format.alignment)).u16(30);  // the two numbers are fixed by the format
    out.u16(format.rightIndent).u16(format.leftIndent).u16(format.firstLineIndent).u16(format.lineSpacing);
    out.zeros(4).u8(format.flags).zeros(5);
    for (std::size_t i = 0; i < kStoredTabStops; ++i) {
        // Stops beyond the twelfth are dropped, and unused places are filled with zeros, which end
        // the list for the reader.
        const TabStop stop = i < std::min(format.tabs.size(), kMaxTabStops) ? format.tabs[i] : TabStop{};
        out.u16(stop.position).u16(stop.kind);
    }
    return bytes;
}

// Bytes missing from the stored form keep their default, and bytes beyond the whole form are
// ignored.
std::string overDefault(std::string_view stored, std::string whole) {
    stored.copy(whole.data(), whole.size());
    return whole;
}

// The standard must be at least as long as the whole. Bold text in font 0 shrinks from six bytes
// to two, as the other four match the default. A format equal to the default becomes empty, which
// FormatPages stores as kDefaultFormat.
std::string withoutDefaultEnd(std::string whole, std::string_view standard) {
    while (!whole.empty() && whole.back() == standard[whole.size() - 1]) whole.pop_back();
    return whole;
}

}  // namespace

Header readHeader(std::string_view bytes) {
    ByteReader in(bytes);
    Header header;
    header.magic = in.u16();
    in.skip(12);
    header.textEnd = in.u32();
    header.paragraphPage = in.u16();
    in.skip(2);  // the footnote table, which is always missing
    header.sectionPage = in.u16();
    header.sectionTablePage = in.u16();
    header.pageTablePage = in.u16();
    header.fontTablePage = in.u16();
    in.skip(kHeaderGap);
    header.pageCount = in.u16();
    // Also drops a magic that was read before the bytes ran out, so that decode rejects the file.
    return in.ok() ? header : Header{};
}

std::string headerBytes(const Header& header) {
    std::string bytes;
    ByteWriter out(bytes);
    out.u16(header.magic).zeros(2).u16(kToolMark).zeros(8).u32(header.textEnd);
    // The section's page is written twice. The first stands for the footnote table, which is
    // missing because it begins where the section does.
    out.u16(header.paragraphPage).u16(header.sectionPage).u16(header.sectionPage).u16(header.sectionTablePage);
    out.u16(header.pageTablePage).u16(header.fontTablePage).zeros(kHeaderGap).u16(header.pageCount);
    return bytes;
}

CharFormat readCharFormat(std::string_view stored, std::span<const Font> fonts) {
    const std::string whole = overDefault(stored, wholeCharFormat({}, 0));
    ByteReader in(whole, 1);
    CharFormat format;
    const std::size_t style = in.u8();
    format.bold = style & kBold;
    format.italic = style & kItalic;
    format.halfPoints = in.u8();
    format.underline = in.u8() & kUnderline;
    const std::size_t fontNumber = (in.u8() & kHighFontBits) * kLowFonts + (style >> kFontShift);
    // The sign has to be restored from the byte: 0xFA is -6, a subscript.
    format.raised = static_cast<std::int8_t>(in.u8());
    // The default form has font number 0, so an empty stored format takes the first font in the
    // table. A number outside the table leaves the default font.
    if (fontNumber < fonts.size()) format.font = fonts[fontNumber];
    return format;
}

std::string charFormatBytes(const CharFormat& format, std::size_t fontNumber) {
    return withoutDefaultEnd(wholeCharFormat(format, fontNumber), wholeCharFormat({}, 0));
}

ParagraphFormat readParagraphFormat(std::string_view stored) {
    const std::string whole = overDefault(stored, wholeParagraphFormat({}));
    ByteReader in(whole, 1);
    ParagraphFormat format;
    format.alignment = static_cast<Alignment>(in.u8() & kAlignmentBits);
    in.skip(2);
    format.rightIndent = in.i16();
    format.leftIndent = in.i16();
    format.firstLineIndent = in.i16();
    format.lineSpacing = in.i16();
    in.skip(4);
    format.flags = in.u8();
    in.skip(5);
    // A stop at position 0 ends the list, even if others follow it.
    while (format.tabs.size() < kMaxTabStops) {
        const TabStop stop{in.i16(), in.u16()};
        if (stop.position == 0) break;
        format.tabs.push_back(stop);
    }
    return format;
}

std::string paragraphFormatBytes(const ParagraphFormat& format) {
    return withoutDefaultEnd(wholeParagraphFormat(format), wholeParagraphFormat({}));
}

Section readSection(std::string_view stored) {
    const std::string whole = overDefault(stored, sectionBytes({}));
    ByteReader in(whole, 2);
    // The values in braces are read from left to right, so their order must match both Section's
    // fields and sectionBytes. Reading them as signed turns a stored 0xFFFF back into a first page
    // number of -1.
    return {in.i16(), in.i16(), in.i16(), in.i16(), in.i16(), in.i16(), in.i16()};
}

// Gives 16 bytes for any section; decode takes its limit for a stored section from this length.
std::string sectionBytes(const Section& section) {
    std::string bytes;
    ByteWriter out(bytes);
    out.zeros(2).u16(section.pageLength).u16(section.pageWidth).u16(section.firstPageNumber);
    out.u16(section.topMargin).u16(section.textHeight).u16(section.leftMargin).u16(section.textWidth);
    return bytes;
}

}  // namespace writefile
