/*
 * Builds one document out of a copy of the layout for each record. The values overwrite the fields
 * in a copy of the text; runs, paragraphs and page starts are then appended, moved by the length
 * of what is already there.
 */
#include "layout/format/merged_document.h"

#include <algorithm>

namespace layout {
namespace {

std::string filledField(std::size_t length, const SpoolValue& value) {
    const std::string shown = value.shown();
    // For a text of 10 characters showing "Smith", spare is 5: centred it is indented by 2, on the
    // right by 5.
    const std::size_t spare = value.text.size() - shown.size();
    std::size_t indent = 0;
    if (value.justification == Justification::Centre) indent = spare / 2;
    if (value.justification == Justification::Right) indent = spare;
    std::string filled = std::string(indent, ' ') + shown;
    filled.resize(length, ' ');
    return filled;
}

// The break joins the last paragraph, unless that would make it part of a picture or a running head.
void addPageBreak(writefile::Document& merged) {
    merged.add({&writefile::kPageBreak, 1}, merged.runs.empty() ? writefile::CharFormat{} : merged.runs.back().format);
    if (merged.paragraphs.empty() || merged.paragraphs.back().format.flags != 0)
        merged.endParagraph({});
    else
        merged.paragraphs.back().end = merged.text.size();
}

}  // namespace

void addMergedCopy(writefile::Document& merged, const writefile::Document& layout, std::span<const Field> fields,
                   const SpoolRecord& values) {
    std::string text = layout.text;
    // Each replacement is as long as its field, so the offsets of later fields stay right. Fields
    // without a value keep their braces.
    for (std::size_t i = 0; i < std::min(fields.size(), values.size()); ++i) {
        const std::size_t length = fields[i].end - fields[i].begin;
        text.replace(fields[i].begin, length, filledField(length, values[i]));
    }

    // Taken before anything is added: with 501 characters present, a paragraph at 40 to 95 becomes
    // 541 to 596.
    const std::size_t start = merged.text.size();
    if (start == 0) merged.pageStarts.clear();
    merged.section = layout.section;
    merged.holdsObjects = layout.holdsObjects;
    for (const std::size_t pageStart : layout.pageStarts) merged.pageStarts.push_back(start + pageStart);
    for (const writefile::Run& run : layout.runs)
        merged.add(std::string_view(text).substr(run.begin, run.end - run.begin), run.format);
    for (const writefile::Paragraph& paragraph : layout.paragraphs)
        merged.paragraphs.push_back({start + paragraph.begin, start + paragraph.end, paragraph.format});
    // Comes last, since the break extends or follows the last paragraph added above.
    addPageBreak(merged);
}

}  // namespace layout
