/*
 * Builds the bytes of a file from a Document. The parts are appended to one string, each from a
 * fresh page, and the header notes the page numbers as they become known. The header is therefore
 * written last, over a first page kept free for it. Writing the runs also numbers the fonts, which
 * the font table then lists in that order.
 */
#include <algorithm>
#include <limits>

#include "platform/base/byte_stream.h"
#include "platform/writefile/codec.h"
#include "platform/writefile/structures.h"

namespace writefile {
namespace {

using platform::ByteWriter;

constexpr std::size_t kMaxPages = std::numeric_limits<std::uint16_t>::max();

// The length of a section in full. Only its first 16 bytes mean anything; the rest of its page is zeros.
constexpr std::uint8_t kSectionLength = 0x66;

// Fills up the last page, and gives the number of the next.
std::size_t startPage(std::string& file) {
    // A file that already ends on a page boundary does not grow; one of 300 bytes grows to 384,
    // and the next page is 3.
    file.resize(pagesFor(file.size()) * kPageSize);
    return file.size() / kPageSize;
}

// Packs stretches into pages of formats. Stretches of one page that have the same format share it.
class FormatPages {
public:
    explicit FormatPages(std::string& file) : file_(file) {}

    // An empty format stands for the default and takes no room beyond its entry. The longest
    // format, a paragraph's 78 bytes, fits an empty page with its length byte and entry.
    void add(std::size_t end, std::string_view format) {
        const std::string counted = static_cast<char>(format.size()) + std::string(format);
        // Any place where these bytes occur will do, even across two formats, since a reader takes
        // just the length and that many bytes.
        const auto isHeld = [&] { return format.empty() || formats_.find(counted) != std::string::npos; };
        const std::size_t needed = kFormatEntrySize + (isHeld() ? 0 : counted.size());
        if (entries_.size() + formats_.size() + needed > kFormatPageRoom) finish();
        // Asked again because finish() may have emptied the page. New formats go in front, so the
        // earlier ones keep their distance from the page's end and their places stay right. A
        // first format of 3 bytes has place 120; after one of 4 bytes goes in at 116, it is still
        // at 120.
        if (!isHeld()) formats_.insert(0, counted);

        const std::size_t place = kFormatPageRoom - formats_.size() + formats_.find(counted);
        end_ = kTextStart + end;
        ByteWriter(entries_).u32(end_).u16(format.empty() ? kDefaultFormat : place);
    }

    // Writes exactly one page: 4 bytes of head, 123 of room and the count. The file must end on a
    // page boundary beforehand. The next page's first character is where this page's last stretch
    // ended.
    void finish() {
        ByteWriter out(file_);
        out.u32(first_).bytes(entries_).zeros(kFormatPageRoom - entries_.size() - formats_.size());
        out.bytes(formats_).u8(entries_.size() / kFormatEntrySize);
        first_ = end_;
        entries_.clear();
        formats_.clear();
    }

private:
    std::string& file_;
    std::size_t first_ = kTextStart;
    std::size_t end_ = kTextStart;
    std::string entries_;
    std::string formats_;
};

// Gives the distinct fonts, in the order of their numbers.
std::vector<Font> writeRuns(std::string& file, const std::vector<Run>& runs) {
    std::vector<Font> fonts;
    FormatPages pages(file);
    for (const Run& run : runs) {
        const std::size_t number = std::ranges::find(fonts, run.format.font) - fonts.begin();
        if (number == fonts.size()) fonts.push_back(run.format.font);
        pages.add(run.end, charFormatBytes(run.format, number));
    }
    // The last page is still in memory until this call.
    pages.finish();
    return fonts;
}

void writeParagraphs(std::string& file, const std::vector<Paragraph>& paragraphs) {
    FormatPages pages(file);
    for (const Paragraph& paragraph : paragraphs) pages.add(paragraph.end, paragraphFormatBytes(paragraph.format));
    pages.finish();
}

void writeSectionTable(std::string& file, std::size_t sectionPage) {
    ByteWriter out(file);
    out.u16(2).zeros(2);
    out.u32(kTextStart).zeros(2).u32(sectionPage * kPageSize);
    out.u32(kTextStart).zeros(2).u32(-1);
}

void writePageTable(std::string& file, const std::vector<std::size_t>& starts) {
    ByteWriter out(file);
    out.u16(starts.size()).zeros(2);
    // Pages are numbered from 1. Their starts count from the beginning of the text, unlike the
    // offsets in the format pages, which include the header.
    for (std::size_t page = 0; page < starts.size(); ++page) out.u16(page + 1).u32(starts[page]);
}

void writeFonts(std::string& file, const std::vector<Font>& fonts) {
    ByteWriter out(file);
    out.u16(fonts.size());
    for (const Font& font : fonts) {
        std::string entry;
        ByteWriter(entry).u8(font.family).zeroEndedText(font.face.substr(0, kMaxFaceLength));
        // The page must also have room for this entry's size and for the next one's.
        if (file.size() % kPageSize + entry.size() + 2 * sizeof(std::uint16_t) > kPageSize) {
            out.u16(kFontOnNextPage);
            startPage(file);
        }
        out.u16(entry.size()).bytes(entry);
    }
    out.u16(0);
}

}  // namespace

std::optional<std::string> encode(const Document& document) {
    std::string file(kTextStart, '\0');
    file += document.text;
    Header header{.magic = document.holdsObjects ? kObjectsMagic : kPlainMagic, .textEnd = file.size()};

    startPage(file);
    const std::vector<Font> fonts = writeRuns(file, document.runs);
    header.paragraphPage = startPage(file);
    writeParagraphs(file, document.paragraphs);
    header.sectionPage = startPage(file);
    ByteWriter(file).u8(kSectionLength).bytes(sectionBytes(document.section));
    header.sectionTablePage = startPage(file);
    writeSectionTable(file, header.sectionPage);
    header.pageTablePage = startPage(file);
    writePageTable(file, document.pageStarts);
    header.fontTablePage = startPage(file);
    writeFonts(file, fonts);
    header.pageCount = startPage(file);

    // Larger numbers do not fit their stored fields, so a file built with them is dropped here.
    if (header.pageCount > kMaxPages || document.pageStarts.size() > kMaxPages || fonts.size() > kMaxFonts)
        return std::nullopt;
    const std::string head = headerBytes(header);
    // The header is 98 bytes long, so it stays within its page and moves nothing.
    file.replace(0, head.size(), head);
    return file;
}

}  // namespace writefile
