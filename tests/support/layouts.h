// Small layouts for tests.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/base/byte_stream.h"
#include "platform/writefile/document.h"

namespace support {

inline void addParagraph(writefile::Document& document, std::string_view text,
                         const writefile::ParagraphFormat& format = {}) {
    document.add(text, {.font = {"Arial"}});
    if (!format.isPicture()) document.add(writefile::kParagraphEnd, {.font = {"Arial"}});
    document.endParagraph(format);
}

inline writefile::Document layoutOf(std::initializer_list<std::string_view> paragraphs) {
    writefile::Document document{.section = writefile::kA4};
    for (const std::string_view text : paragraphs) addParagraph(document, text);
    return document;
}

// The bytes of a picture paragraph, an inch square.
inline std::string embeddedPicture(std::string_view format, std::string_view data) {
    std::string bytes;
    platform::ByteWriter out(bytes);
    out.u16(0xE4).zeros(4).u16(2).u16(0).u16(1440).u16(1440).zeros(22).u16(1000).u16(1000);
    out.u32(0x501).u32(2).u32(5).zeroEndedText("Logo").u32(0).u32(0).u32(5).bytes("{own\n");
    out.u32(0x501).u32(5).u32(format.size() + 1).zeroEndedText(format).zeros(8).u32(data.size()).bytes(data);
    return bytes;
}

// The bytes of a picture paragraph, an inch square: an embedded object whose stored picture is a red rectangle.
inline std::string redSquare() {
    std::string metafile;
    platform::ByteWriter records(metafile);
    records.zeros(8 + 18);
    records.u32(5).u16(0x020C).u16(10).u16(10);                // the extent
    records.u32(7).u16(0x02FC).u16(0).u32(0x0000FF).u16(0);    // a brush
    records.u32(4).u16(0x012D).u16(0);                         // select it
    records.u32(7).u16(0x041B).u16(10).u16(10).u16(0).u16(0);  // the rectangle

    return embeddedPicture("METAFILEPICT", metafile);
}

}  // namespace support
