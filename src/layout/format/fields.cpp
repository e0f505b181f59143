/*
 * Finds the fields in a layout's text and, the other way round, writes the text of a new one.
 * findFields() goes through the paragraphs in order and addFieldsOf() cuts each at its braces, so
 * a field lies within one paragraph. fieldText() writes the forms that parseField() reads.
 */
#include "layout/format/fields.h"

#include <algorithm>

namespace layout {
namespace {

constexpr std::size_t kMaxNameLength = 129;
constexpr std::size_t kMaxQuoted = 254;

Field parseField(std::string_view inside) {
    Field field;
    if (inside.starts_with('!') || inside.starts_with('*')) {
        field.justification = Justification::Left;
        field.keepsRoom = inside.front() == '!';
        inside.remove_prefix(1);
    }
    if (inside.ends_with('!')) {
        // A leading mark wins: {!NAME!} stays left.
        if (field.justification == Justification::Centre) field.justification = Justification::Right;
        inside.remove_suffix(1);
    }
    // NAME.... gives NAME. With dots alone find_last_not_of() returns npos, and npos + 1 is 0, so
    // the name is empty.
    field.name = inside.substr(0, std::min(inside.find_last_not_of('.') + 1, kMaxNameLength));
    return field;
}

void addFieldsOf(const writefile::Document& document, const writefile::Paragraph& paragraph, Fields& fields) {
    const std::string_view text = document.textOf(paragraph);
    for (std::size_t open = text.find('{'); open != text.npos;) {
        const std::size_t brace = text.find_first_of("{}", open + 1);
        if (brace == text.npos || text[brace] == '{') {
            // Only the first one in the document is kept, and Merge refuses to run while there is
            // one. The rest of the paragraph is left unread.
            if (fields.unclosed.empty()) fields.unclosed = text.substr(open, std::min(brace - open, kMaxQuoted));
            return;
        }
        Field& field = fields.all.emplace_back(parseField(text.substr(open + 1, brace - open - 1)));
        field.begin = paragraph.begin + open;
        field.end = paragraph.begin + brace + 1;
        field.page = document.pageOf(paragraph);
        open = text.find('{', brace);
    }
}

}  // namespace

Fields findFields(const writefile::Document& document) {
    Fields fields;
    for (const writefile::Paragraph& paragraph : document.paragraphs) {
        if (!paragraph.format.isPicture()) addFieldsOf(document, paragraph, fields);
    }
    return fields;
}

std::string fieldText(std::string_view name, int width, FieldStyle style) {
    std::string padded(name);
    // Width 10 pads NAME to 9 characters, which gives {!NAME.....} for Left. max() keeps a width
    // of 0 from turning into a huge size.
    padded.resize(std::max(width - 1, 0), '.');
    switch (style) {
        case FieldStyle::Left: return "{!" + padded + "}";
        case FieldStyle::Right: return "{" + padded + "!}";
        case FieldStyle::None: return "{*" + padded + "}";
        case FieldStyle::Centre: break;
    }
    return "{" + padded + "}";
}

}  // namespace layout
