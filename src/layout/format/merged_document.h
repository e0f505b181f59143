// A layout with the values of its records written into the fields, as one Write document.
#pragma once

#include <span>

#include "layout/format/spool.h"
#include "platform/writefile/document.h"

namespace layout {

// Adds one record's copy of the layout and a page break. Every field keeps its length, and so every format its place.
void addMergedCopy(writefile::Document& merged, const writefile::Document& layout, std::span<const Field> fields,
                   const SpoolRecord& values);

}  // namespace layout
