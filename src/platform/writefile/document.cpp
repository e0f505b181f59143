/*
 * Builds a document from the front and looks up the runs and the page of a paragraph. The lookups
 * are binary searches, so they need runs and pageStarts in ascending order.
 */
#include "platform/writefile/document.h"

#include <algorithm>

namespace writefile {

void Document::add(std::string_view more, const CharFormat& format) {
    if (more.empty()) return;
    // Text in the same format as the last run lengthens that run, so neighbouring runs made here
    // differ.
    if (runs.empty() || runs.back().format != format) runs.push_back({text.size(), text.size(), format});
    text += more;
    runs.back().end = text.size();
}

void Document::endParagraph(const ParagraphFormat& format) {
    const std::size_t begin = paragraphs.empty() ? 0 : paragraphs.back().end;
    // Ending a paragraph without new text adds nothing.
    if (begin < text.size()) paragraphs.push_back({begin, text.size(), format});
}

std::string_view Document::textOf(const Paragraph& paragraph) const {
    return std::string_view(text).substr(paragraph.begin, paragraph.end - paragraph.begin);
}

std::vector<Run> Document::runsOf(const Paragraph& paragraph) const {
    std::vector<Run> pieces;
    // Finds the first run that ends after the paragraph begins; one that ends exactly there is
    // left out.
    auto run = std::ranges::upper_bound(runs, paragraph.begin, {}, &Run::end);
    for (; run != runs.end() && run->begin < paragraph.end; ++run)
        pieces.push_back({std::max(run->begin, paragraph.begin), std::min(run->end, paragraph.end), run->format});
    return pieces;
}

int Document::pageOf(const Paragraph& paragraph) const {
    // With starts 0, 100, 200, a paragraph at 100 is on page 1.
    const auto later = std::upper_bound(pageStarts.begin() + 1, pageStarts.end(), paragraph.begin);
    return static_cast<int>(later - pageStarts.begin()) - 1;
}

}  // namespace writefile
