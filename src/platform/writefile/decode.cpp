/*
 * Turns the bytes of a stored file into a Document, and those of a picture paragraph into its size
 * and object. The header comes first, because its page numbers lead to the other parts. Each part
 * has a reader that goes to its page and gives back a Fault, and the first fault stops the rest.
 * Runs are read after the fonts, since a stored run names its font by number.
 */
#include <algorithm>

#include "platform/base/byte_stream.h"
#include "platform/writefile/codec.h"
#include "platform/writefile/structures.h"

namespace writefile {
namespace {

using platform::ByteReader;

// A font's size counts its family byte as well as its face, so the face takes size - 1 bytes. The
// table ends at its count or at a size of 0, whichever comes first.
Fault readFonts(std::string_view bytes, const Header& header, std::vector<Font>& fonts) {
    if (header.fontTablePage == header.pageCount) return Fault::None;
    ByteReader in(bytes, header.fontTablePage * kPageSize);
    const std::size_t count = std::min<std::size_t>(in.u16(), kMaxFonts);
    while (in.ok() && fonts.size() < count) {
        const std::size_t size = in.u16();
        if (size == 0) break;
        if (size == kFontOnNextPage) {
            // Rounding up leaves a position that is already on a page boundary alone: after a mark
            // in bytes 254 and 255 of the file, reading goes on at 256.
            in.seek(pagesFor(in.position()) * kPageSize);
            continue;
        }
        const std::uint8_t family = in.u8();
        fonts.push_back({std::string(in.text(size - 1).substr(0, kMaxFaceLength)), family});
    }
    return in.ok() ? Fault::None : Fault::FontsCutShort;
}

// Reads pages of formats until they cover the text. Calls `found` with the end of each stretch and its stored format.
Fault readStretches(std::string_view bytes, std::size_t firstPage, std::size_t textEnd, auto found) {
    ByteReader pages(bytes, firstPage * kPageSize);
    for (std::size_t position = kTextStart; position < textEnd;) {
        const std::string_view page = pages.bytes(kPageSize);
        if (!pages.ok()) return Fault::CutShort;
        const std::string_view room = page.substr(kFormatPageHead, kFormatPageRoom);
        ByteReader entries(room);
        // The room holds at most 20 entries of 6 bytes. A larger count runs out of entries and is
        // Invalid, unless the text is covered first.
        for (int count = static_cast<std::uint8_t>(page.back()); count > 0 && position < textEnd; --count) {
            const std::size_t end = std::min<std::size_t>(entries.u32(), textEnd);
            const std::size_t place = entries.u16();
            // Each stretch must end beyond the last one. This keeps the stretches in order and
            // without gaps.
            if (!entries.ok() || end <= position) return Fault::Invalid;
            // The place must lie inside the room because the byte there is read as the format's
            // length. A length that reaches past the room is cut by substr.
            if (place != kDefaultFormat && place >= room.size()) return Fault::Invalid;
            found(position - kTextStart, end - kTextStart,
                  place == kDefaultFormat ? "" : room.substr(place + 1, static_cast<std::uint8_t>(room[place])));
            position = end;
        }
    }
    return Fault::None;
}

Fault readSectionOf(std::string_view bytes, const Header& header, Section& section) {
    ByteReader in(bytes);
    // The table gives the section's file offset. Without a table the section's own page is used,
    // and without either the document keeps its default section.
    if (header.sectionTablePage != header.pageTablePage) {
        in.seek(header.sectionTablePage * kPageSize);
        in.skip(10);  // the count, and where the first section ends
        in.seek(in.u32());
    } else if (header.sectionTablePage != header.sectionPage) {
        in.seek(header.sectionPage * kPageSize);
    } else {
        return Fault::None;
    }
    // The stored length may be greater than the 16 bytes that have a meaning here; encode writes
    // 0x66. The rest is left unread.
    section = readSection(in.bytes(std::min<std::size_t>(in.u8(), sectionBytes({}).size())));
    return in.ok() ? Fault::None : Fault::CutShort;
}

Fault readPageStarts(std::string_view bytes, const Header& header, Document& document) {
    if (header.pageTablePage == header.fontTablePage) return Fault::None;
    ByteReader in(bytes, header.pageTablePage * kPageSize);
    const int count = in.u16();
    in.skip(2);
    // The first entry is read but not added, as pageStarts already holds 0. The clamp keeps the
    // starts in order and inside the text: 0, 500, 400 in a text of 900 bytes become 0, 500, 500.
    for (int page = 0; count > 1 && page < count && in.ok(); ++page) {
        in.skip(2);  // the page's number
        const std::size_t start = std::clamp<std::size_t>(in.u32(), document.pageStarts.back(), document.text.size());
        if (page > 0) document.pageStarts.push_back(start);
    }
    return in.ok() ? Fault::None : Fault::CutShort;
}

}  // namespace

Fault decode(std::string_view bytes, Document& document) {
    const Header header = readHeader(bytes);
    if (header.magic != kPlainMagic && header.magic != kObjectsMagic) return Fault::Invalid;
    // Without this check the length of the text, a difference of unsigned numbers, would wrap
    // round.
    if (header.textEnd < kTextStart) return Fault::Invalid;
    if (header.textEnd > bytes.size()) return Fault::CutShort;

    document = {};
    document.holdsObjects = header.magic == kObjectsMagic;
    document.text = bytes.substr(kTextStart, header.textEnd - kTextStart);

    std::vector<Font> fonts;
    const auto addParagraph = [&](std::size_t begin, std::size_t end, std::string_view stored) {
        document.paragraphs.push_back({begin, end, readParagraphFormat(stored)});
    };
    const auto addRun = [&](std::size_t begin, std::size_t end, std::string_view stored) {
        document.runs.push_back({begin, end, readCharFormat(stored, fonts)});
    };
    Fault fault = readStretches(bytes, header.paragraphPage, header.textEnd, addParagraph);
    if (fault == Fault::None) fault = readFonts(bytes, header, fonts);
    // The header has no field for the character formats. They begin on the first page after the
    // text: a text that ends at 300 puts them on page 3, at byte 384.
    if (fault == Fault::None) fault = readStretches(bytes, pagesFor(header.textEnd), header.textEnd, addRun);
    if (fault == Fault::None) fault = readSectionOf(bytes, header, document.section);
    if (fault == Fault::None) fault = readPageStarts(bytes, header, document);
    return fault;
}

std::optional<Picture> decodePicture(std::string_view bytes) {
    constexpr int kFullScale = 1000;
    ByteReader in(bytes, 8);
    // The braces fix the order of the reads: offset, width, height. The two scales follow 22 bytes
    // later, in thousandths, so a width of 2880 with a scale of 500 is shown as 1440.
    Picture picture{in.i16(), in.i16(), in.i16()};
    in.skip(22);
    picture.width = picture.width * in.i16() / kFullScale;
    picture.height = picture.height * in.i16() / kFullScale;
    picture.object = in.bytes(in.left());
    if (!in.ok()) return std::nullopt;
    return picture;
}

}  // namespace writefile
