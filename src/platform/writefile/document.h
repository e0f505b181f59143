// A Write document in memory: its text, the formats that cover the text, and its pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace writefile {

// Every length in a document is in twips.
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;

constexpr std::string_view kParagraphEnd = "\r\n";
constexpr char kPageBreak = '\f';

struct Font {
    std::string face;  // empty: the default font
    std::uint8_t family = 0;

    bool operator==(const Font&) const = default;
};

struct CharFormat {
    Font font;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int raised = 0;  // above zero: superscript; below: subscript

    bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Both };

struct TabStop {
    int position = 0;
    std::uint16_t kind = 0;  // kept as read; every stop is drawn as a left stop

    bool operator==(const TabStop&) const = default;
};

constexpr int kSingleSpacing = 240;
constexpr std::size_t kMaxTabStops = 12;

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int rightIndent = 0;
    int leftIndent = 0;
    int firstLineIndent = 0;
    int lineSpacing = kSingleSpacing;
    std::uint8_t flags = 0;
    std::vector<TabStop> tabs;

    static constexpr std::uint8_t kRunningHead = 0x06;
    static constexpr std::uint8_t kPicture = 0x10;

    bool isRunningHead() const { return (flags & kRunningHead) != 0; }
    bool isPicture() const { return (flags & kPicture) != 0; }
    bool operator==(const ParagraphFormat&) const = default;
};

// A stretch of the text and its format. Stretches follow one another and cover the whole text.
template <class Format>
struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
    Format format;

    bool operator==(const Stretch&) const = default;
};
using Run = Stretch<CharFormat>;
using Paragraph = Stretch<ParagraphFormat>;

// The paper and the text's place on it. A document that names none has US letter paper.
struct Section {
    int pageLength = 15840;
    int pageWidth = 12240;
    int firstPageNumber = -1;
    int topMargin = 1440;
    int textHeight = 12960;
    int leftMargin = 1800;
    int textWidth = 8640;

    bool operator==(const Section&) const = default;
};

// A4 with margins of 20 mm.
constexpr Section kA4{.pageLength = 16838,
                      .pageWidth = 11906,
                      .topMargin = 1134,
                      .textHeight = 14570,
                      .leftMargin = 1134,
                      .textWidth = 9638};

struct Document {
    std::string text;  // a picture paragraph's text is the picture's bytes
    std::vector<Run> runs;
    std::vector<Paragraph> paragraphs;
    std::vector<std::size_t> pageStarts{0};  // never empty
    Section section;
    bool holdsObjects = false;

    // A document is built from the front: add a paragraph's text, then end it.
    void add(std::string_view more, const CharFormat& format);
    void endParagraph(const ParagraphFormat& format);
    void startPage() { pageStarts.push_back(text.size()); }

    std::string_view textOf(const Paragraph& paragraph) const;

    // The runs that cover a paragraph, cut to it.
    std::vector<Run> runsOf(const Paragraph& paragraph) const;

    int pageCount() const { return static_cast<int>(pageStarts.size()); }

    // The page, from 0, on which a paragraph starts.
    int pageOf(const Paragraph& paragraph) const;

    bool operator==(const Document&) const = default;
};

}  // namespace writefile
