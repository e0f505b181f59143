// The spool file of a merged layout: a header, then one block of values for each record, all of one size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/format/fields.h"
#include "layout/format/job.h"

namespace layout {

constexpr std::size_t kSpoolHeaderSize = 330;

struct SpoolHeader {
    std::string layoutPath;
    std::string saveName;
    std::string title;
    SpoolKind kind = SpoolKind::Layout;
    int recordCount = 0;  // stays 0 until the merge has finished
    int blockSize = 0;
};

// A path that does not fit is stored as its file name alone.
std::string encodeSpoolHeader(const SpoolHeader& header);

// Nothing when the bytes are not those of a spool file.
std::optional<SpoolHeader> decodeSpoolHeader(std::string_view bytes);

struct SpoolValue {
    int page = 0;
    Justification justification = Justification::Left;
    std::string text;  // filled with blanks to the variable's width

    // The text without the filling, though never less than one character of it.
    std::string shown() const;
};

// A record's values, one for each field of the layout.
using SpoolRecord = std::vector<SpoolValue>;

std::string encodeSpoolRecord(const SpoolRecord& record);

// Gives the values that the block holds whole.
SpoolRecord decodeSpoolRecord(std::string_view block);

}  // namespace layout
