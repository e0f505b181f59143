// Reads and writes the bytes of a Write 3.0 file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/writefile/document.h"

namespace writefile {

enum class Fault {
    None,
    Invalid,        // not a Write file, or its tables contradict themselves
    CutShort,       // the file ends inside its text or a table
    FontsCutShort,  // the file ends inside the font table
};

// Nothing in the bytes is trusted. After a fault the document is of no use.
[[nodiscard]] Fault decode(std::string_view bytes, Document& document);

// Nothing when the document needs more pages or fonts than the format can number.
[[nodiscard]] std::optional<std::string> encode(const Document& document);

// The start of a picture paragraph's bytes.
struct Picture {
    int offset = 0;  // from the paragraph's indent
    int width = 0;   // as shown, so after scaling
    int height = 0;
    std::string_view object;  // the stored object that follows
};

// Nothing when the bytes are too few.
std::optional<Picture> decodePicture(std::string_view bytes);

}  // namespace writefile
