// The stored forms of a Write file's header and formats. Each is read and written side by side, so that they agree.
//
// The file is made of pages of 128 bytes: the header, the text, the character formats, the paragraph formats, the
// section and its table, the page table and the fonts. The header gives the first page of each, and a part is
// missing when it begins where the next one does.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/writefile/document.h"

namespace writefile {

constexpr std::size_t kPageSize = 128;
constexpr std::size_t kTextStart = kPageSize;

constexpr std::uint16_t kPlainMagic = 0xBE31;
constexpr std::uint16_t kObjectsMagic = 0xBE32;

// A page of formats: the file offset of its first character, entries growing up, formats growing down, and last the
// number of entries. An entry is the offset of the end of its stretch and the place of its format.
constexpr std::size_t kFormatPageHead = 4;
constexpr std::size_t kFormatEntrySize = 6;
constexpr std::size_t kFormatPageRoom = kPageSize - kFormatPageHead - 1;
constexpr std::uint16_t kDefaultFormat = 0xFFFF;

// In place of a font's size: it stands at the start of the next page.
constexpr std::uint16_t kFontOnNextPage = 0xFFFF;
constexpr std::size_t kMaxFonts = 512;
constexpr std::size_t kMaxFaceLength = 31;

constexpr std::size_t pagesFor(std::size_t bytes) {
    return (bytes + kPageSize - 1) / kPageSize;
}

struct Header {
    std::uint16_t magic = 0;
    std::size_t textEnd = 0;  // a file offset
    std::size_t paragraphPage = 0;
    std::size_t sectionPage = 0;
    std::size_t sectionTablePage = 0;
    std::size_t pageTablePage = 0;
    std::size_t fontTablePage = 0;
    std::size_t pageCount = 0;
};

// The magic is 0 when the bytes are too few.
Header readHeader(std::string_view bytes);
std::string headerBytes(const Header& header);

// A stored format leaves out as much of its end as equals the default.
CharFormat readCharFormat(std::string_view stored, std::span<const Font> fonts);
std::string charFormatBytes(const CharFormat& format, std::size_t fontNumber);

ParagraphFormat readParagraphFormat(std::string_view stored);
std::string paragraphFormatBytes(const ParagraphFormat& format);

Section readSection(std::string_view stored);
std::string sectionBytes(const Section& section);

}  // namespace writefile
