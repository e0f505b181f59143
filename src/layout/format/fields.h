// The variable fields in a layout's text: {!NAME....} left, {*NAME....} left with no room kept for the value,
// {NAME....} centred and {NAME....!} right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/writefile/document.h"

namespace layout {

enum class Justification { Left = 0, Centre = 1, Right = 2 };

struct Field {
    std::size_t begin = 0;  // at the opening brace
    std::size_t end = 0;    // just after the closing one
    std::string name;
    Justification justification = Justification::Centre;
    bool keepsRoom = true;  // otherwise the text goes on straight after the value
    int page = 0;
};

struct Fields {
    std::vector<Field> all;  // in the order of the text, which is the order of a record's values
    std::string unclosed;    // the text from the first brace that is not closed in its paragraph
};

// Pictures hold no fields. Those of running heads are counted, although they are never drawn.
Fields findFields(const writefile::Document& document);

// The choices that the variable list offers.
enum class FieldStyle { Left, Centre, Right, None };

// The field to put into a layout for a variable.
std::string fieldText(std::string_view name, int width, FieldStyle style);

}  // namespace layout
