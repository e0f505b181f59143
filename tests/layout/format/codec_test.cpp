/*
 * Checks that Write documents survive encoding and decoding, and that bad bytes are refused.
 * `varied` supplies a document rich enough to fill the tables, which is compared whole after a
 * round trip and then damaged byte by byte. One further file is put together by hand to show what
 * is assumed when tables are absent.
 */
#include "platform/writefile/codec.h"

#include <gtest/gtest.h>

#include "platform/base/byte_stream.h"

namespace writefile {
namespace {

// Enough fonts, runs and paragraphs for every table to need several pages.
Document varied() {
    Document document{.section = kA4};
    for (int i = 0; i < 80; ++i) {
        if (i % 30 == 29) document.startPage();
        // The remainders run through the four alignments, 0 to 12 tab stops and text lowered,
        // level and raised by 6.
        document.add("Line ", {.font = {"Face " + std::to_string(i), 0x20}, .halfPoints = 16 + i, .bold = i % 2 == 0});
        document.add("x\r\n", {.italic = true, .underline = i % 3 == 0, .raised = i % 3 * 6 - 6});
        document.endParagraph({.alignment = static_cast<Alignment>(i % 4),
                               .leftIndent = i % 5 * 100,
                               .tabs = std::vector<TabStop>(i % 13, {720})});
    }
    return document;
}

TEST(WriteFile, ComesBackAsItWasWritten) {
    for (const Document& document : {varied(), Document{}}) {
        const std::string bytes = encode(document).value();
        Document read;
        ASSERT_EQ(decode(bytes, read), Fault::None);
        EXPECT_TRUE(read == document);
        EXPECT_EQ(bytes.size() % 128, 0u);
    }
}

TEST(WriteFile, WithoutOptionalTablesIsOnePageOfLetterPaper) {
    std::string bytes;
    platform::ByteWriter out(bytes);
    // Each of the four blocks comes to 128 bytes. The text begins at 128 and its 4 characters end
    // at 132.
    out.u16(0xBE31).zeros(12).u32(132).u16(3).u16(4).u16(4).u16(4).u16(4).u16(4).zeros(66).u16(4).zeros(30);
    out.text("Hi\r\n", 128);
    out.u32(128).u32(132).u16(6).u8(3).u8(1).u8(0x03).u8(20).zeros(113).u8(1);
    // This end, 133, lies one past the text, yet the paragraph must come back as ending at 4.
    out.u32(128).u32(133).u16(0xFFFF).zeros(117).u8(1);

    Document read;
    ASSERT_EQ(decode(bytes, read), Fault::None);
    EXPECT_EQ(read.text, "Hi\r\n");
    EXPECT_EQ(read.runs, (std::vector<writefile::Run>{{0, 4, {.halfPoints = 20, .bold = true, .italic = true}}}));
    EXPECT_EQ(read.paragraphs, (std::vector<Paragraph>{{0, 4, {}}}));
    EXPECT_EQ(read.section.textWidth, 6 * kTwipsPerInch);
    EXPECT_EQ(read.pageCount(), 1);
}

TEST(WriteFile, DamageIsRefusedOrLeavesAWholeDocument) {
    const std::string good = encode(varied()).value();
    Document read;
    EXPECT_EQ(decode("not a document", read), Fault::Invalid);
    EXPECT_EQ(decode(good.substr(0, 1000), read), Fault::CutShort);
    for (std::size_t at = 0; at < good.size(); at += 7) {
        std::string damaged = good;
        damaged[at] = at % 2 ? '\xFF' : '\0';
        // Damage may go unnoticed, but then runs and paragraphs must still cover the text exactly.
        // Empty text is skipped because `back()` needs an element.
        if (decode(damaged, read) != Fault::None || read.text.empty()) continue;
        EXPECT_EQ(read.runs.back().end, read.text.size());
        EXPECT_EQ(read.paragraphs.back().end, read.text.size());
    }
}

TEST(WriteFile, RefusesMorePagesThanItCanNumber) {
    Document huge;
    // The text alone fills 65535 pages of 128 bytes, and with the header page the count no longer
    // fits in 16 bits.
    huge.add(std::string(65535 * 128, 'x'), {});
    huge.endParagraph({});
    EXPECT_FALSE(encode(huge));
}

}  // namespace
}  // namespace writefile
