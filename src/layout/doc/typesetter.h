// Works out where the text of a layout's paragraph goes, with a record's values in place of its fields.
// Everything is measured on the printer and given in its units, so that the screen shows what will be printed.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "layout/doc/typefaces.h"
#include "layout/format/spool.h"

namespace layout {

// What the paragraphs of one record are set from.
struct Copy {
    const writefile::Document& document;
    const Typefaces& typefaces;
    std::span<const Field> fields;
    const SpoolRecord& values;
    platform::HDC printer;
    int width = 0;
};

// Its place is counted from the left margin and the top of the paragraph.
struct PlacedText {
    platform::POINT at;
    std::string text;
    platform::HFONT font;
};

struct SetParagraph {
    std::vector<PlacedText> texts;
    int height = 0;
};

SetParagraph typeset(const Copy& copy, const writefile::Paragraph& paragraph);

int twipsAcross(platform::HDC printer, int twips);
int twipsDown(platform::HDC printer, int twips);

}  // namespace layout
