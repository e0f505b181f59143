// Reading a layout, and the spool file that was merged from it.
#pragma once

#include <string_view>
#include <vector>

#include "layout/format/spool.h"

namespace layout {

Status readLayout(std::string_view path, writefile::Document& document);

// A file that is no spool file gives Invalid.
Status readSpoolHeader(std::string_view path, SpoolHeader& header);

// Reads `count` records, the first being number `first`, counted from 0.
Status readSpoolRecords(std::string_view path, const SpoolHeader& header, int first, int count,
                        std::vector<SpoolRecord>& records);

Status invalidSpool(std::string_view path);

}  // namespace layout
