// The fonts of a layout, made and measured for one printer.
#pragma once

#include <deque>

#include "platform/draw/objects.h"
#include "platform/writefile/document.h"

namespace layout {

// Lengths are in printer units.
struct Typeface {
    writefile::CharFormat format;
    platform::Owned<platform::HFONT> font;
    int lineHeight = 0;
    int descent = 0;
    int digitWidth = 0;

    // The room that a line needs for it: raised and lowered text is half size, and stands out of the line.
    int runHeight() const { return format.raised == 0 ? lineHeight : lineHeight * 2 + lineHeight / 2; }
};

class Typefaces {
public:
    // Makes one for each distinct format of the document. False when a font cannot be made.
    [[nodiscard]] bool make(const writefile::Document& document, platform::HDC printer);

    // The format must be one of the document's.
    const Typeface& of(const writefile::CharFormat& format) const;

private:
    std::deque<Typeface> all_;
};

}  // namespace layout
